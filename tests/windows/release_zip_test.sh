#!/usr/bin/env bash
# The Windows release zip alone is enough: unpacked into a fresh folder, its
# nolvane.exe runs, and a C caller built from its include/ and lib/ alone
# (clang for the MSVC target, lld-link against lib/Nolvane.lib and kernel32's
# import library, no C runtime, its own entry point) imports exactly what
# its Nolvane.dll exports and calls all 21 exports from its bin/ under Wine.
# Run by scripts/test-windows.sh in its Wine prefix.
# Usage: release_zip_test.sh ZIP PDF
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
zip="$1" pdf="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake -E chdir "$work" cmake -E tar xf "$zip"
release=("$work"/Nolvane-*-win32)
[[ ${#release[@]} -eq 1 && -d "${release[0]}" ]] || { echo "release-zip: not one folder inside $zip"; exit 1; }
release="${release[0]}"
expected=(README.txt THIRD-PARTY-NOTICES.txt bin/Nolvane.dll bin/pdfium.dll bin/nolvane.exe
          debug/Nolvane.dll.debug include/nolvane.h lib/Nolvane.def lib/libNolvane.dll.a
          lib/Nolvane.lib clarion/Nolvane.inc clarion/README.txt licenses/Nolvane.txt
          licenses/pdfium/pdfium.txt licenses/gcc-runtime/RUNTIME-LIBRARY-EXCEPTION-3.1.txt)
for file in "${expected[@]}"; do
  [[ -s "$release/$file" ]] || { echo "release-zip: $file is missing"; exit 1; }
done

cd "$work"
version=$(wine "$release/bin/nolvane.exe" version | tr -d '\r')
grep -q 12345 <<<"$version" || { echo "release-zip: nolvane.exe version said: $version"; exit 1; }

llvm-dlltool -m i386 -k -d "$here/kernel32.def" -l kernel32.lib
for source in outside_calls msvc_caller; do
  clang --target=i686-pc-windows-msvc -O2 -Wall -Wextra -Werror -I "$release/include" \
    -c "$here/$source.c" -o "$source.obj"
done
lld-link /nologo /nodefaultlib /entry:Start /subsystem:console /machine:x86 \
  /out:"$release/bin/msvc_caller.exe" msvc_caller.obj outside_calls.obj \
  "$release/lib/Nolvane.lib" kernel32.lib

reader="$root/cmake/windows/pe_tables.py"
imported=$(python3 "$reader" imports "$release/bin/msvc_caller.exe" | sed -n 's/^Nolvane\.dll\t//p' | sort)
exported=$(python3 "$reader" exports "$release/bin/Nolvane.dll" | cut -f2 | sort)
if [[ "$imported" != "$exported" || $(wc -l <<<"$exported") -ne 21 ]]; then
  echo "release-zip: the caller imports"; echo "$imported"; echo "but Nolvane.dll exports"; echo "$exported"
  exit 1
fi
cp "$pdf" document.pdf
wine "$release/bin/msvc_caller.exe" document.pdf
echo "release-zip: $(basename "$zip") unpacked alone runs nolvane.exe and the MSVC-linked caller"
