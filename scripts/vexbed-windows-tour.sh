#!/usr/bin/env bash
# The Windows test bed's tour in one command: builds the Windows targets
# (scripts/build-windows.sh), makes the sample set with the Linux build's
# `vexbed --make-samples` in a fresh tour folder (build-windows/tour, or the
# first argument), and runs `Vexbed.exe --tour` there under Wine on a
# virtual X display. The pictures are saved in the tour folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
linux_build="${NOLVANE_BUILD_DIR:-$root/build}"
build="${NOLVANE_WINDOWS_BUILD_DIR:-$root/build-windows}"
tour="$(realpath -m "${1:-$build/tour}")"

"$root/scripts/setup.sh" >/dev/null
"$root/scripts/build-windows.sh" >/dev/null
if [[ ! -f "$linux_build/build.ninja" ]]; then
  cmake -S "$root" -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$linux_build" --parallel "$(nproc)" --target vexbed >/dev/null
rm -rf "$tour"
"$linux_build/bin/vexbed" --make-samples "$tour" >/dev/null

export WINEPREFIX="${WINEPREFIX:-$build/wine-prefix-tour}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8 LC_ALL=C.UTF-8
[[ -d "$WINEPREFIX" ]] || wineboot --init >/dev/null 2>&1
# The virtual display runs no window manager: Wine draws the top-level
# windows' title bars itself, and closes them without waiting on one.
# The tour's Wine processes must find no others of the prefix running on
# another display.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
wineserver --wait
xvfb-run --auto-servernum --server-args="-screen 0 1280x900x24" \
  bash -c 'wine "$1" --tour "$(winepath -w "$2")"; status=$?; wineserver --wait; exit $status' \
  tour "$build/bin/Vexbed.exe" "$tour"
echo "vexbed-windows-tour: the pictures are in $tour"
