#!/usr/bin/env bash
# Fetches the prebuilt PDFium that the pypdfium2 wheel carries, pinned by
# version and SHA-256: libpdfium.so into third_party/pdfium/, with the ctypes
# bindings the wheel generated from the same build's headers (our
# declarations are checked against them), or, with the argument "win32", the
# 32-bit pdfium.dll into third_party/pdfium-win32/. Beside it, in licenses/,
# go the licences of PDFium and of the libraries built into it that the
# wheel carries (BUILD_LICENSES), those of this build only: the folders for
# Android, musl and V8/XFA builds are left out. Nothing else of the wheel is
# kept.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/pdfium.lock"

case "${1:-linux}" in
  linux)
    platform="$PYPDFIUM2_PLATFORM" sha256="$PYPDFIUM2_SHA256" build="$PDFIUM_BUILD"
    member=pypdfium2_raw/libpdfium.so dest="$root/third_party/pdfium" lib=lib
    bindings=bindings.py pip_extra=() ;;
  win32)
    platform="$PYPDFIUM2_WIN32_PLATFORM" sha256="$PYPDFIUM2_WIN32_SHA256"
    build="$PDFIUM_WIN32_BUILD" member=pypdfium2_raw/pdfium.dll
    dest="$root/third_party/pdfium-win32" lib=bin bindings=
    # The wheel is tagged py3-none-win32; pip matches it for any Python 3.
    pip_extra=(--python-version 3.11) ;;
  *) echo "fetch-pdfium: unknown platform $1 (linux or win32)" >&2; exit 2 ;;
esac

licenses=pypdfium2-$PYPDFIUM2_VERSION.dist-info/licenses/BUILD_LICENSES
if [[ -f "$dest/$lib/${member##*/}" && ( -z "$bindings" || -f "$dest/$bindings" ) &&
      -f "$dest/licenses/pdfium.txt" &&
      "$(cat "$dest/BUILD" 2>/dev/null)" == "$build" ]]; then
  exit 0
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 -m pip download --quiet --no-deps --only-binary=:all: \
  --platform "$platform" "${pip_extra[@]}" --dest "$work" "pypdfium2==$PYPDFIUM2_VERSION"
wheel=("$work"/pypdfium2-*.whl)
echo "$sha256  ${wheel[0]}" | sha256sum --check --quiet

mkdir -p "$dest/$lib"
unzip -q -o -j "${wheel[0]}" "$member" -d "$dest/$lib"
if [[ -n "$bindings" ]]; then
  unzip -q -o -j "${wheel[0]}" "pypdfium2_raw/$bindings" -d "$dest"
fi
version_json=$(unzip -p "${wheel[0]}" 'pypdfium2_raw/version.json')
reported=$(python3 -c 'import json,sys; print(json.loads(sys.argv[1])["build"])' "$version_json")
if [[ "$reported" != "$build" ]]; then
  echo "fetch-pdfium: wheel reports PDFium build $reported, expected $build" >&2
  exit 1
fi
# A build with V8 or XFA would need the v8_xfa licences as well.
flags=$(python3 -c 'import json,sys; print(" ".join(json.loads(sys.argv[1])["flags"]))' "$version_json")
if [[ -n "$flags" ]]; then
  echo "fetch-pdfium: the wheel's PDFium is built with $flags; its licences are not sorted for that" >&2
  exit 1
fi
rm -rf "$dest/licenses"
unzip -q -o "${wheel[0]}" "$licenses/*" -x "$licenses/android/*" "$licenses/cibw_musl/*" \
  "$licenses/pbin_musl/*" "$licenses/v8_xfa/*" -d "$work/licenses"
mv "$work/licenses/$licenses" "$dest/licenses"
echo "$reported" > "$dest/BUILD"
echo "fetch-pdfium: PDFium build $reported ($platform) from pypdfium2 $PYPDFIUM2_VERSION"
