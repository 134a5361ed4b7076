#!/usr/bin/env bash
# Builds the benchmarks, starts a throw-away database server, runs them and removes
# the server again.   bench/run.sh [build folder]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-${KOLMARX_BUILD_DIR:-$top/build}}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target bench_dataset bench_savepoints bench_prehlad bench_report bench_doklad bench_stavy bench_numbering bench_zoznam_dph bench_kurzy >/dev/null
server=$build/bench-server
trap '"$top/scripts/test-server.sh" stop "$server" >/dev/null' EXIT
"$top/scripts/test-server.sh" start "$server"
export KOLMARX_TEST_SERVER=$server
"$build/bin/bench_dataset"
"$build/bin/bench_savepoints"
"$build/bin/bench_prehlad"
"$build/bin/bench_report"
"$build/bin/bench_doklad"
"$build/bin/bench_stavy"
"$build/bin/bench_numbering"
"$build/bin/bench_zoznam_dph"
"$build/bin/bench_kurzy"
