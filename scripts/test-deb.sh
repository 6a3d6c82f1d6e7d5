#!/usr/bin/env bash
# Tests the Debian package that scripts/build.sh makes: lintian finds no
# error in it; installed with apt-get, it serves the README's C example
# built against /usr with pkg-config and with find_package(Nolvane), and
# `nolvane version` and `vexbed --help` run from PATH; purged again, it
# leaves none of its files behind. Needs root (or sudo); refuses to run
# where a nolvane package is installed already, and removes its own on any
# way out.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${NOLVANE_BUILD_DIR:-$root/build}"
deb_build="${NOLVANE_DEB_BUILD_DIR:-$root/build-deb}"

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}
installed() {
  dpkg-query -W -f='${Status}' nolvane 2>/dev/null | grep -q 'install ok installed'
}
apt() {
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o DPkg::Lock::Timeout=900 "$@" >/dev/null
}

"$root/scripts/setup.sh"
"$root/scripts/build.sh" >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$deb_build/CMakeCache.txt")
deb="$deb_build/nolvane_${version}_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || { echo "test-deb: $deb was not made"; exit 1; }

# Depends as dpkg-shlibdeps read them from the binaries: the C library and,
# for the test bed, Qt.
depends=$(dpkg-deb -f "$deb" Depends)
[[ "$depends" == *libc6* && "$depends" == *libqt6widgets6* ]] ||
  { echo "test-deb: Depends lacks what the binaries load: $depends"; exit 1; }
lintian --fail-on error "$deb" 2> >(grep -v 'running with root privileges' >&2)

if installed; then
  echo "test-deb: a nolvane package is installed already; not touching it" >&2
  exit 1
fi
trap 'if installed; then apt purge nolvane; fi' EXIT
apt install --no-install-recommends "$deb"
before=$(dpkg -L nolvane)

bash "$root/tests/interface/installed_package_test.sh" --system "$root/README.md" \
  "$build/bin/nolvane-make-pdf"
cd "$(mktemp -d)"
[[ "$(command -v nolvane)" == /usr/bin/nolvane && "$(command -v vexbed)" == /usr/bin/vexbed ]] ||
  { echo "test-deb: nolvane and vexbed are not the installed ones on PATH"; exit 1; }
nolvane version | grep -q 12345 || { echo "test-deb: nolvane version failed"; exit 1; }
QT_QPA_PLATFORM=offscreen vexbed --help 2>/dev/null | grep -q -- --make-samples ||
  { echo "test-deb: vexbed --help failed"; exit 1; }

apt purge nolvane
if dpkg -L nolvane >/dev/null 2>&1; then
  echo "test-deb: dpkg still lists files of nolvane after its removal"; exit 1
fi
# Every file and every folder of the package's own is gone; the shared
# system folders (/usr/bin, ...) stay.
left=""
while IFS= read -r path; do
  if [[ -L "$path" || -f "$path" || ( -d "$path" && "$path" == *[Nn]olvane* ) ]]; then
    left+="$path"$'\n'
  fi
done <<<"$before"
[[ -z "$left" ]] || { echo "test-deb: left behind after the removal:"; echo "$left"; exit 1; }
echo "test-deb: $(basename "$deb") installed, used from /usr and PATH, and removed without a trace" \
  "($(wc -l <<<"$before") paths)"
