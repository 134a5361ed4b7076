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
# Every test program links the whole accounting library: with its debug info each is
# ~150 MB and the suite's programs fill 21 GB, more than a small CI disk has. The
# objects keep theirs; the programs are linked without it (4 GB in all).
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_EXE_LINKER_FLAGS=-Wl,-S >/dev/null
cmake --build "$build" --parallel "$jobs"
cd "$build"
ctest --output-on-failure --parallel "$jobs" --timeout 600
