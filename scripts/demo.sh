#!/usr/bin/env bash
# Sets up, builds, and runs the toolkit on a PDF it generates itself.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${NOLVANE_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/bin/nolvane-make-pdf" --pages 12 "$work/sample.pdf"
nolvane="$build/bin/nolvane"
"$nolvane" version
"$nolvane" check "$work/sample.pdf"
"$nolvane" pages "$work/sample.pdf"
