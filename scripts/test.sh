#!/usr/bin/env bash
# Installs what the build needs, builds, and runs every test (each database test on
# the throw-away server that CTest starts and removes), as many jobs at once as the
# machine has processors.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Compile jobs and tests run at once; a shared machine sets fewer.
jobs=${KOLMARX_JOBS:-$(nproc)}
case $jobs in
  '' | *[!0-9]* | 0) echo "KOLMARX_JOBS must be a whole number above 0, not '$jobs'" >&2; exit 2 ;;
esac
bash "$top/scripts/install-deps.sh"
build=${KOLMARX_BUILD_DIR:-$top/build}
# Without debug info unless KOLMARX_DEBUG=1: the same optimised code, compiled
# faster into objects a fraction of the size. Every test program links the whole
# library; the programs are linked without debug info either way (with it the
# suite's programs would fill more than a small CI disk has).
debug_info=OFF
[ "${KOLMARX_DEBUG:-0}" = 1 ] && debug_info=ON
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLMARX_DEBUG_INFO=$debug_info \
  -DCMAKE_EXE_LINKER_FLAGS=-Wl,-S >/dev/null
cmake --build "$build" --parallel "$jobs"
cd "$build"
ctest --output-on-failure --parallel "$jobs" --timeout 600
