#!/usr/bin/env bash
# The main job: sets up, builds, makes the sample set in a fresh demo folder
# and starts the Vexbed test bed there. Without a display it takes the tour
# instead, under a virtual X server, and saves a picture of every window and
# message into the demo folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${NOLVANE_BUILD_DIR:-$root/build}"
demo="${1:-$build/demo}"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" >/dev/null
rm -rf "$demo"
"$build/bin/vexbed" --make-samples "$demo"
cd "$demo"
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$build/bin/vexbed"
fi
exec xvfb-run --auto-servernum --server-args="-screen 0 1600x1000x24" "$build/bin/vexbed" --tour "$demo"
