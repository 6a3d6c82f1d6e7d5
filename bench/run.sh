#!/usr/bin/env bash
# Builds what the benchmarks need and runs them: bench/run.sh [--runs N] [WORKLOAD...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${NOLVANE_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" >/dev/null
exec "$build/bin/nolvane-bench" "$@"
