#!/usr/bin/env bash
# Builds the library and its tests with AddressSanitizer + UndefinedBehavior-
# Sanitizer and runs the whole suite, then with ThreadSanitizer and runs the
# whole core suite (every test of the library's own binary, in one process:
# the split's write-back and sync threads run in tests whose names say
# nothing of threads). Usage: scripts/sanitize.sh [asan|tsan]...
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kinds=("$@")
[[ ${#kinds[@]} -eq 0 ]] && kinds=(asan tsan)

for kind in "${kinds[@]}"; do
  case "$kind" in
    asan) flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined" ;;
    tsan) flags="-fsanitize=thread" ;;
    *) echo "sanitize: unknown kind $kind" >&2; exit 2 ;;
  esac
  build="$root/build-$kind"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNOLVANE_BUILD_TESTBED=OFF -DNOLVANE_WITH_TCMALLOC=OFF \
    -DCMAKE_C_FLAGS="$flags -fno-omit-frame-pointer" \
    -DCMAKE_CXX_FLAGS="$flags -fno-omit-frame-pointer" >/dev/null
  # ThreadSanitizer runs only the core suite, so it needs only its binary.
  targets=()
  [[ $kind == tsan ]] && targets=(--target nolvane_tests)
  cmake --build "$build" --parallel "$(nproc)" "${targets[@]}" >/dev/null
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export LSAN_OPTIONS="suppressions=$root/scripts/sanitizers/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export TSAN_OPTIONS="halt_on_error=1:suppressions=$root/scripts/sanitizers/tsan.supp"
  echo "sanitize: running the $kind build's tests"
  if [[ $kind == tsan ]]; then
    (cd "$build/tests" && "$build/bin/nolvane_tests" --gtest_brief=1)
  else
    (cd "$build" && ctest --output-on-failure --parallel "$(nproc)")
  fi
done
