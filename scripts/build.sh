#!/usr/bin/env bash
# Configures and builds everything into build/ (or $NOLVANE_BUILD_DIR), then
# the Debian package nolvane_<version>_amd64.deb in build-deb/ (or
# $NOLVANE_DEB_BUILD_DIR): the same sources configured for the /usr prefix,
# without tests and benchmarks, packed by CPack. Extra arguments go to the
# first configure step.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${NOLVANE_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
deb_build="${NOLVANE_DEB_BUILD_DIR:-$root/build-deb}"
cmake -S "$root" -B "$deb_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DNOLVANE_BUILD_TESTS=OFF -DNOLVANE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$deb_build" --parallel "$(nproc)"
(cd "$deb_build" && cpack -G DEB)
