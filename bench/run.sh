#!/usr/bin/env bash
# Builds the benchmarks, starts a throw-away database server, runs them and removes
# the server again.   bench/run.sh [build folder]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-${KOLMARX_BUILD_DIR:-$top/build}}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target bench_dataset bench_savepoints bench_prehlad bench_report bench_doklad bench_stavy bench_numbering bench_zoznam_dph bench_kurzy bench_posting bench_vat_doklady bench_prevzatie bench_uprava_dennika bench_closing >/dev/null
server=$build/bench-server
trap '"$top/scripts/test-server.sh" stop "$server" >/dev/null' EXIT
"$top/scripts/test-server.sh" start "$server"
# The statement counts of the posting bench come from pg_stat_statements: loaded at
# the server's start, its view made in the database "postgres".
cluster=$(cat "$server/cluster")
if ls /usr/share/postgresql/*/extension/pg_stat_statements.control >/dev/null 2>&1; then
  echo "shared_preload_libraries = 'pg_stat_statements'" >> "$cluster/pgdata/postgresql.auto.conf"
  "$top/scripts/local-server.sh" --data "$cluster/pgdata" --home "$server/home" stop >/dev/null
  "$top/scripts/local-server.sh" --data "$cluster/pgdata" --home "$server/home" start >/dev/null
  port=$(sed -n 's/^port = \([0-9]*\).*/\1/p' "$cluster/pgdata/postgresql.auto.conf" | tail -n 1)
  sed -i "s/^port=.*/port=$port/" "$server/server.env"
  owner=postgres; [ "$(id -u)" -eq 0 ] || owner=$(id -un)
  runas() { if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }
  pgbin=$(ls -d /usr/lib/postgresql/15/bin 2>/dev/null || dirname "$(command -v pg_ctl)")
  runas "$pgbin/psql" -X -q -h "$cluster/pgdata" -p "$port" -U "$owner" -d postgres \
    -c "CREATE EXTENSION IF NOT EXISTS pg_stat_statements" -c "GRANT pg_read_all_stats TO tester" >/dev/null
fi
export KOLMARX_TEST_SERVER=$server
# The benches with widgets need a display: unless one is chosen they draw offscreen,
# so that the script also runs on a machine without a screen.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
"$build/bench/bin/bench_dataset"
"$build/bench/bin/bench_savepoints"
"$build/bench/bin/bench_prehlad"
"$build/bench/bin/bench_report"
"$build/bench/bin/bench_doklad"
"$build/bench/bin/bench_stavy"
"$build/bench/bin/bench_numbering"
"$build/bench/bin/bench_zoznam_dph"
"$build/bench/bin/bench_kurzy"
"$build/bench/bin/bench_posting"
"$build/bench/bin/bench_vat_doklady"
"$build/bench/bin/bench_prevzatie"
"$build/bench/bin/bench_uprava_dennika"
"$build/bench/bin/bench_closing"
