#!/usr/bin/env bash
# Installs what building and testing Nolvane needs on Debian 12, then fetches
# PDFium. Safe to run again: it installs only what is missing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

wanted_packages() {
  local list
  for list in "$here"/packages/*.txt; do
    grep -v -E '^\s*(#|$)' "$list"
  done | sort -u
}

missing_packages() {
  local pkg
  for pkg in $(wanted_packages); do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
  done
}

missing=$(missing_packages)
if [[ -n "$missing" ]]; then
  echo "setup: installing $(echo $missing | wc -w) Debian packages"
  as_root apt-get update -qq
  # shellcheck disable=SC2086
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

"$here/fetch-pdfium.sh"
