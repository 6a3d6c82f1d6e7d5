#!/usr/bin/env bash
# Builds Nolvane for 32-bit Windows into build-windows/ (or
# $NOLVANE_WINDOWS_BUILD_DIR), cross-compiled on Debian 12: installs the
# mingw-w64 compiler and Wine when missing, fetches the pinned pdfium.dll,
# and builds bin/Nolvane.dll, bin/pdfium.dll, bin/nolvane.exe, bin/Vexbed.exe,
# lib/libNolvane.dll.a, lib/Nolvane.lib and lib/Nolvane.def, and the release
# Nolvane-<version>-win32.zip. Extra arguments go to CMake's configure step.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${NOLVANE_WINDOWS_BUILD_DIR:-$root/build-windows}"

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

missing_packages() {
  local pkg
  for pkg in $(grep -v -E '^\s*(#|$)' "$root/scripts/packages-windows.txt"); do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
  done
}

# wine32 comes from the i386 architecture.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  as_root dpkg --add-architecture i386
fi
missing=$(missing_packages)
if [[ -n "$missing" ]]; then
  echo "build-windows: installing $(echo $missing | wc -w) Debian packages"
  as_root apt-get update -qq
  # shellcheck disable=SC2086
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

"$root/scripts/fetch-pdfium.sh" win32
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows/mingw-i686.cmake" "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
