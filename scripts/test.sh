#!/usr/bin/env bash
# Installs what the build needs, builds, and runs every test (each database test on
# the throw-away server that CTest starts and removes).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Compile jobs and tests run at once; a shared machine sets fewer.
jobs=${KOLMARX_JOBS:-$(nproc)}
case $jobs in
  '' | *[!0-9]* | 0) echo "KOLMARX_JOBS must be a whole number above 0, not '$jobs'" >&2; exit 2 ;;
esac
bash "$top/scripts/install-deps.sh"
build=${KOLMARX_BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$jobs"
cd "$build"
ctest --output-on-failure --parallel "$jobs" --timeout 600
