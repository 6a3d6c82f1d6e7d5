#!/usr/bin/env bash
# Vexbed.exe --tour in a fresh copy of the sample set: it ends on its own
# with status 0, and every picture the tour plan names is a PNG file whose
# header reads back with a size a window can have, not an empty or black
# copy. Run by scripts/test-windows.sh in its Wine prefix on its X display.
# Usage: tour_pictures_test.sh VEXBED_EXE SAMPLE_SET
set -euo pipefail
vexbed="$1" samples="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$samples" "$work/tour"
wine "$vexbed" --tour "$(winepath -w "$work/tour")" >"$work/tour.log" 2>&1 ||
  { echo "tour-pictures: the tour failed:"; cat "$work/tour.log"; exit 1; }

python3 - "$work/tour" <<'PYTHON'
import pathlib, struct, sys

folder = pathlib.Path(sys.argv[1])
windows = ["frame", "testbed-overview", "testbed-retrieve", "testbed-extraction", "testbed-batch",
           "testbed-viewer", "viewer-fit-page", "viewer-zoom-in", "viewer-find", "viewer-bookmarks",
           "about", "frame-tiled"]
# The first button of each tab the tour presses answers with a message.
messages = ["message-button1-1", "message-button1-3-1", "message-button1-7-1"]
faults = []


def check(name):
    path = folder / (name + ".png")
    if not path.is_file():
        faults.append(f"{path.name} is missing")
        return
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        faults.append(f"{path.name} is not a PNG file")
        return
    width, height = struct.unpack(">II", data[16:24])
    if not (60 <= width <= 4000 and 40 <= height <= 4000):
        faults.append(f"{path.name} is {width}x{height}")
    # A picture of a window compresses less than a blank one.
    if len(data) < 500:
        faults.append(f"{path.name} holds only {len(data)} bytes")


for name in windows + messages:
    check(name)
if faults:
    sys.exit("tour-pictures: " + "; ".join(faults))
print(f"tour-pictures: {len(list(folder.glob('*.png')))} pictures checked")
PYTHON
