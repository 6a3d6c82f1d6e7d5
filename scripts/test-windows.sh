#!/usr/bin/env bash
# Builds Nolvane for Windows (scripts/build-windows.sh) and runs its tests
# under Wine: the Windows test binary, an outside C caller of every export,
# the release zip unpacked on its own, the same commands through nolvane on
# Linux and nolvane.exe compared, and Vexbed.exe driven by its test driver.
# The fixture files that need libjpeg, libpng or libtiff are made by the
# Linux build (build/, or $NOLVANE_BUILD_DIR) first, since Debian has no
# mingw builds of those libraries: the Windows tests' own set, and the image
# files the portable tests make, recorded by their Linux run. The print
# tests print through Wine's print system onto the CUPS queue of
# scripts/start-print-spooler.sh, with the print dialog on a virtual X
# display; without one they skip.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
linux_build="${NOLVANE_BUILD_DIR:-$root/build}"
build="${NOLVANE_WINDOWS_BUILD_DIR:-$root/build-windows}"

"$root/scripts/setup.sh"
"$root/scripts/build-windows.sh"
"$root/scripts/start-print-spooler.sh"
if [[ ! -f "$linux_build/build.ninja" ]]; then
  cmake -S "$root" -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$linux_build" --parallel "$(nproc)" --target make_windows_fixtures nolvane_cli \
  nolvane_portable_tests vexbed
fixtures="$build/fixtures"
rm -rf "$fixtures"
"$linux_build/bin/make_windows_fixtures" "$fixtures"
export NOLVANE_SAMPLE_RECORDS="$build/sample-records"
rm -rf "$NOLVANE_SAMPLE_RECORDS"
"$linux_build/bin/nolvane_portable_tests" --gtest_brief=1

# Xvfb picks a free display and writes its number once it accepts clients;
# it writes nothing when it cannot start.
start_virtual_display() {
  local numbers="$build/xvfb-display"
  rm -f "$numbers"
  mkfifo "$numbers"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$numbers" 2>/dev/null &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
  local number=""
  read -r number <"$numbers" || true
  rm -f "$numbers"
  if [[ -n "$number" ]]; then
    export DISPLAY=":$number"
  else
    unset DISPLAY
    echo "test-windows: no virtual X server could start; the print tests skip"
  fi
}
start_virtual_display

# A fresh prefix every run; no Mono or Gecko install may stop its creation.
# The C.UTF-8 locale lets Wine map every Unicode file name onto the Unix
# file system, and gives the ANSI code page Windows-1252.
export WINEPREFIX="$build/wine-prefix"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8 LC_ALL=C.UTF-8
rm -rf "$WINEPREFIX"
wineboot --init >/dev/null 2>&1
# Xvfb runs no window manager: Wine draws the top-level windows' title bars
# itself, and closes them without waiting on one (about two seconds each).
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1

export NOLVANE_WINDOWS_FIXTURES="$fixtures"
# Where cups-pdf writes this user's printed PDFs, as Wine names the folder.
print_out="${NOLVANE_TEST_PRINT_OUT:-/var/spool/nolvane-print}/$(id -un)"
NOLVANE_WINDOWS_PRINT_OUT="$(winepath -w "$print_out")"
export NOLVANE_WINDOWS_PRINT_OUT
wine "$build/bin/nolvane_windows_tests.exe" --gtest_filter=-WithoutImagingFactory.*
# A system without the imaging factory, as Wine answers with its
# windowscodecs.dll disabled.
WINEDLLOVERRIDES="$WINEDLLOVERRIDES;windowscodecs=" wine "$build/bin/nolvane_windows_tests.exe" \
  --gtest_filter=WithoutImagingFactory.*
# The portable part of the main suite (Linux-only rows skip themselves),
# less the tests that meet a difference of Windows or Wine:
# - TextSearch.CountMatchesOnPageOfAnOpenDocument: the Windows pdfium.dll's
#   case-insensitive search does not match "CAF\u00C9" to "caf\u00E9"
#   (ASCII letters it matches in any case);
# - JpegExport.QualityChangesTheEncoding: Wine's JPEG encoder ignores the
#   "ImageQuality" option (every quality gives the same bytes);
# - ImageJobs.OversizedPngFramesReachTheLimit: Wine's PNG decoder decodes
#   the whole image when the file is opened, so a PNG whose header alone
#   announces an oversized frame is refused (-3) before its size is asked.
windows_differences=TextSearch.CountMatchesOnPageOfAnOpenDocument
windows_differences+=:JpegExport.QualityChangesTheEncoding
windows_differences+=:ImageJobs.OversizedPngFramesReachTheLimit
wine "$build/bin/nolvane_portable_tests.exe" --gtest_brief=1 \
  --gtest_filter="-$windows_differences:*WithoutImagingFactory*"
# The core's own rows for a system without the imaging factory.
WINEDLLOVERRIDES="$WINEDLLOVERRIDES;windowscodecs=" wine "$build/bin/nolvane_portable_tests.exe" \
  --gtest_brief=1 --gtest_filter="*WithoutImagingFactory*"
wine "$build/bin/nolvane_outside_caller.exe" "$fixtures/numbered.pdf"
# The release zip, unpacked alone, with a caller linked the MSVC way.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
bash "$root/tests/windows/release_zip_test.sh" "$build/Nolvane-$version-win32.zip" \
  "$fixtures/numbered.pdf"
bash "$root/tests/windows/cross_platform_check.sh" "$linux_build/bin/nolvane" \
  "$build/bin/nolvane.exe" "$fixtures" "$build/cross-check"
# Vexbed.exe driven by its test driver on the virtual display, in fresh
# copies of the sample set the Linux test bed writes, and its tour.
if [[ -n "${DISPLAY:-}" ]]; then
  rm -rf "$build/sample-set"
  "$linux_build/bin/vexbed" --make-samples "$build/sample-set" >/dev/null
  VEXBED_SAMPLE_SET="$(winepath -w "$build/sample-set")" wine "$build/bin/vexbed_driver.exe" --gtest_brief=1
  bash "$root/tests/windows/tour_pictures_test.sh" "$build/bin/Vexbed.exe" "$build/sample-set"
else
  echo "test-windows: no virtual X server; the Vexbed.exe driver skips"
fi
wineserver --wait
