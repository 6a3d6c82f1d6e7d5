#!/usr/bin/env bash
# The same inputs through nolvane on Linux and nolvane.exe under Wine must
# give the same page counts, texts, bookmarks, metadata, search results,
# split, merge and extract page counts, JPEG sizes, decoded JPEG pixels
# within a tolerance (the two JPEG encoders write different bytes: a mean
# difference of at most 3 per sample), and byte-identical image PDFs for
# JPEG-only jobs, which copy the JPEG data unchanged.
#   cross_platform_check.sh LINUX_NOLVANE WINDOWS_NOLVANE_EXE FIXTURES WORK
set -euo pipefail
linux_cli="$(realpath "$1")" windows_cli="$(realpath "$2")" fixtures="$(realpath "$3")" work="$4"
rm -rf "$work"
mkdir -p "$work"
cp "$fixtures"/numbered.pdf "$fixtures"/titles.pdf "$fixtures"/photo.jpg \
   "$fixtures"/pages.tiff "$fixtures"/translucent.png "$work"/
cd "$work"
failures=0

linux() { "$linux_cli" "$@"; }
windows() { wine "$windows_cli" "$@"; }

same() {
  local what="$1"
  shift
  local on_linux on_windows
  on_linux=$(linux "$@" 2>&1) || true
  on_windows=$(windows "$@" 2>&1) || true
  if [[ "$on_linux" != "$on_windows" ]]; then
    echo "cross-check: $what differs" >&2
    diff <(echo "$on_linux") <(echo "$on_windows") >&2 || true
    failures=$((failures + 1))
  fi
}

pages_of() { linux pages "$1" | sed 's/.*: \([0-9]*\) pages/\1/'; }

same_pages() {
  local what="$1" linux_out="$2" windows_out="$3"
  if [[ "$(pages_of "$linux_out")" != "$(pages_of "$windows_out")" ]]; then
    echo "cross-check: $what gives different page counts" >&2
    failures=$((failures + 1))
  fi
}

same "page count" pages numbered.pdf
same "check" check titles.pdf
for page in 1 2 3 4; do same "text of page $page" text numbered.pdf "$page"; done
same "bookmarks" bookmarks titles.pdf --raw
same "metadata" meta titles.pdf
same "search" search numbered.pdf 2 page
same "find" find numbered.pdf "Page 3"

linux extract numbered.pdf 1,3-4 linux-extract.pdf >/dev/null
windows extract numbered.pdf 1,3-4 windows-extract.pdf >/dev/null
same_pages "extract" linux-extract.pdf windows-extract.pdf
linux merge linux-merge.pdf numbered.pdf titles.pdf >/dev/null
windows merge windows-merge.pdf numbered.pdf titles.pdf >/dev/null
same_pages "merge" linux-merge.pdf windows-merge.pdf
linux rotate numbered.pdf 90 linux-rotate.pdf >/dev/null
windows rotate numbered.pdf 90 windows-rotate.pdf >/dev/null
same_pages "rotate" linux-rotate.pdf windows-rotate.pdf
linux split numbered.pdf linux-split >/dev/null
windows split numbered.pdf windows-split >/dev/null
if [[ "$(ls linux-split)" != "$(ls windows-split)" ]]; then
  echo "cross-check: split writes different files" >&2
  failures=$((failures + 1))
fi

linux images2pdf --jpeg-only linux-jpeg.pdf photo.jpg photo.jpg >/dev/null
windows images2pdf --jpeg-only windows-jpeg.pdf photo.jpg photo.jpg >/dev/null
if ! cmp -s linux-jpeg.pdf windows-jpeg.pdf; then
  echo "cross-check: the JPEG-only image PDFs differ" >&2
  failures=$((failures + 1))
fi
linux images2pdf linux-images.pdf translucent.png pages.tiff >/dev/null
windows images2pdf windows-images.pdf translucent.png pages.tiff >/dev/null
same_pages "image PDF" linux-images.pdf windows-images.pdf

linux render numbered.pdf 2 linux.jpg --width 500 --quality 90 >/dev/null
windows render numbered.pdf 2 windows.jpg --width 500 --quality 90 >/dev/null
djpeg -pnm linux.jpg > linux.ppm
djpeg -pnm windows.jpg > windows.ppm
if ! python3 - linux.ppm windows.ppm <<'PY'
import sys
def read(name):
    data = open(name, "rb").read()
    fields, at = [], 0
    while len(fields) < 4:  # magic, width, height, maximum
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    return (int(fields[1]), int(fields[2])), data[at + 1:]
(size_a, a), (size_b, b) = read(sys.argv[1]), read(sys.argv[2])
if size_a != size_b:
    sys.exit("JPEG sizes differ: %s and %s" % (size_a, size_b))
mean = sum(abs(x - y) for x, y in zip(a, b)) / len(a)
print("cross-check: %dx%d JPEGs, mean sample difference %.2f" % (size_a + (mean,)))
sys.exit(0 if mean <= 3.0 else "decoded JPEG pixels differ by %.2f on average" % mean)
PY
then
  failures=$((failures + 1))
fi

if [[ $failures -ne 0 ]]; then
  echo "cross-check: $failures differences between Linux and Windows" >&2
  exit 1
fi
echo "cross-check: Linux and Windows agree"
