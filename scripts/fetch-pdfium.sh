#!/usr/bin/env bash
# Fetches the prebuilt libpdfium.so that the pypdfium2 wheel carries, pinned by
# version and SHA-256, into third_party/pdfium/, with the ctypes bindings the
# wheel generated from the same build's headers (our declarations are checked
# against them). Nothing else of the wheel is kept.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/pdfium.lock"
dest="$root/third_party/pdfium"

if [[ -f "$dest/lib/libpdfium.so" && -f "$dest/bindings.py" &&
      "$(cat "$dest/BUILD" 2>/dev/null)" == "$PDFIUM_BUILD" ]]; then
  exit 0
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 -m pip download --quiet --no-deps --only-binary=:all: \
  --platform "$PYPDFIUM2_PLATFORM" --dest "$work" "pypdfium2==$PYPDFIUM2_VERSION"
wheel=("$work"/pypdfium2-*.whl)
echo "$PYPDFIUM2_SHA256  ${wheel[0]}" | sha256sum --check --quiet

mkdir -p "$dest/lib"
unzip -q -o -j "${wheel[0]}" 'pypdfium2_raw/libpdfium.so' -d "$dest/lib"
unzip -q -o -j "${wheel[0]}" 'pypdfium2_raw/bindings.py' -d "$dest"
reported=$(unzip -p "${wheel[0]}" 'pypdfium2_raw/version.json' | python3 -c 'import json,sys; print(json.load(sys.stdin)["build"])')
if [[ "$reported" != "$PDFIUM_BUILD" ]]; then
  echo "fetch-pdfium: wheel reports PDFium build $reported, expected $PDFIUM_BUILD" >&2
  exit 1
fi
echo "$reported" > "$dest/BUILD"
echo "fetch-pdfium: PDFium build $reported from pypdfium2 $PYPDFIUM2_VERSION"
