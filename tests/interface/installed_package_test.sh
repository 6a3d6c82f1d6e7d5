#!/usr/bin/env bash
# Installs the build into a temporary prefix and builds the README's C example
# against it twice, through pkg-config and through find_package(Nolvane), then
# runs both on a generated document, which must load the installed PDFium.
# (The RUNPATH entries themselves are checked by check_runpaths.cmake.)
# The example is compiled with the build's own C flags, so that a sanitizer
# build's runtime comes first in the example too.
# With BUILD_DIR given as --system, nothing is installed: the example is
# built against what the system's own search paths find (the installed
# Debian package).
# Usage: installed_package_test.sh BUILD_DIR|--system README MAKE_PDF [C_FLAGS]
set -euo pipefail
build="$1" readme="$2" make_pdf="$3" c_flags="${4:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if [[ "$build" == --system ]]; then
  where="the system"
  unset PKG_CONFIG_PATH CMAKE_PREFIX_PATH
  cmake_prefix=()
else
  prefix="$work/prefix"
  cmake --install "$build" --prefix "$prefix" >/dev/null
  export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
  where="$prefix"
  cmake_prefix=(-DCMAKE_PREFIX_PATH="$prefix")
fi

# The example is the README's own: the first C block.
mkdir "$work/example"
sed -n '/^```c$/,/^```$/{/^```/d;p}' "$readme" > "$work/example/example.c"
grep -q NV_SavePDFPages "$work/example/example.c"

cd "$work/example"
libdir="$(pkg-config --variable=libdir nolvane)"
cc $c_flags example.c $(pkg-config --cflags --libs nolvane) -Wl,-rpath,"$libdir" -o example-pkg-config

cat > CMakeLists.txt <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(NolvaneExample LANGUAGES C)
find_package(Nolvane 1 REQUIRED)
add_executable(example-cmake example.c)
target_link_libraries(example-cmake PRIVATE Nolvane::nolvane)
CMAKE
cmake -S . -B cmake-build "${cmake_prefix[@]}" -DCMAKE_C_FLAGS="$c_flags" >/dev/null
cmake --build cmake-build >/dev/null

for program in ./example-pkg-config ./cmake-build/example-cmake; do
  rm -f report.pdf summary.pdf ld-trace.*
  "$make_pdf" --pages 6 report.pdf >/dev/null
  # The loader's trace shows which PDFium it took: the installed private one.
  answer=$(LD_DEBUG=libs LD_DEBUG_OUTPUT=ld-trace "$program")
  [[ "$answer" == "6 pages, extract returned 0" ]] || { echo "$program said: $answer"; exit 1; }
  [[ -s summary.pdf ]] || { echo "$program wrote no summary.pdf"; exit 1; }
  loaded=$(sed -n 's/.*calling init: \(.*libpdfium.so\)$/\1/p' ld-trace.*)
  [[ -n "$loaded" && "$(realpath "$loaded")" == "$(realpath "$libdir/nolvane/libpdfium.so")" ]] ||
    { echo "$program loaded PDFium from '$loaded', not from the installed private folder"; exit 1; }
done
echo "installed-package: pkg-config and CMake builds of the README example ran against $where"
