#!/usr/bin/env bash
# Builds Nolvane for Windows (scripts/build-windows.sh) and runs its tests
# under Wine: the Windows test binary, an outside C caller of every export,
# and the same commands through nolvane on Linux and nolvane.exe compared.
# The fixture files that need libjpeg, libpng or libtiff are made by the
# Linux build (build/, or $NOLVANE_BUILD_DIR) first, since Debian has no
# mingw builds of those libraries.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
linux_build="${NOLVANE_BUILD_DIR:-$root/build}"
build="${NOLVANE_WINDOWS_BUILD_DIR:-$root/build-windows}"

"$root/scripts/build-windows.sh"
if [[ ! -f "$linux_build/build.ninja" ]]; then
  cmake -S "$root" -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$linux_build" --parallel "$(nproc)" --target make_windows_fixtures nolvane_cli
fixtures="$build/fixtures"
rm -rf "$fixtures"
"$linux_build/bin/make_windows_fixtures" "$fixtures"

# A fresh prefix every run; no Mono or Gecko install may stop its creation.
# The C.UTF-8 locale lets Wine map every Unicode file name onto the Unix
# file system, and gives the ANSI code page Windows-1252.
export WINEPREFIX="$build/wine-prefix"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8 LC_ALL=C.UTF-8
rm -rf "$WINEPREFIX"
wineboot --init >/dev/null 2>&1

export NOLVANE_WINDOWS_FIXTURES="$fixtures"
wine "$build/bin/nolvane_windows_tests.exe"
# The portable part of the main suite, less one row: under Wine the Windows
# pdfium.dll's case-insensitive search does not match "CAF\u00C9" to
# "caf\u00E9" (ASCII letters it matches in any case).
wine "$build/bin/nolvane_portable_tests.exe" \
  --gtest_filter=-TextSearch.CountMatchesOnPageOfAnOpenDocument
wine "$build/bin/nolvane_outside_caller.exe" "$fixtures/numbered.pdf"
bash "$root/tests/windows/cross_platform_check.sh" "$linux_build/bin/nolvane" \
  "$build/bin/nolvane.exe" "$fixtures" "$build/cross-check"
wineserver --wait
