#!/usr/bin/env bash
# The throw-away database server of the tests.
#   test-server.sh start DIR   starts a fresh cluster on a free port and writes DIR/server.env
#   test-server.sh stop DIR    stops it and removes its files
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cmd=${1:?start or stop}; dir=${2:?folder}
mkdir -p "$dir"

stop() {
  [ -f "$dir/cluster" ] || return 0
  local cluster; cluster=$(cat "$dir/cluster")
  "$here/local-server.sh" --data "$cluster/pgdata" --home "$dir/home" stop >/dev/null || true
  rm -rf "$cluster" "$dir/cluster" "$dir/server.env" "$dir/home"
}

case "$cmd" in
  start)
    stop
    # Outside the build tree: the cluster's owner must reach it whatever the checkout's rights.
    # In memory where the machine has room for it: every test copies a client database of
    # some thousand files and drops it again, which on a disk's file system cost the
    # server a quarter more time. KOLMARX_TEST_TMP names another folder.
    base=${KOLMARX_TEST_TMP:-}
    if [ -z "$base" ]; then
      base=/tmp
      shm_free=$(df -Pk /dev/shm 2>/dev/null | awk 'NR == 2 { print $4 }')
      if [ -w /dev/shm ] && [ "${shm_free:-0}" -ge 2097152 ]; then base=/dev/shm; fi
    fi
    cluster=$(mktemp -d "$base/kolmarx-test.XXXXXX")
    chmod 755 "$cluster"
    echo "$cluster" > "$dir/cluster"
    "$here/local-server.sh" --data "$cluster/pgdata" --home "$dir/home" --login tester init >/dev/null
    port=$(sed -n 's/^port = \([0-9]*\).*/\1/p' "$cluster/pgdata/postgresql.auto.conf" | tail -n 1)
    # A test that checks that no statement shows a password in the server's log
    # has its own session log every statement: on this server any session may. The
    # write-ahead log stays small, as the cluster may live in memory.
    as=(); owner=$(id -un)
    if [ "$(id -u)" -eq 0 ]; then as=(runuser -u postgres --); owner=postgres; fi
    pgbin=${PGBIN:-$(ls -d /usr/lib/postgresql/15/bin 2>/dev/null || dirname "$(command -v pg_ctl)")}
    "${as[@]}" "$pgbin/psql" -X -q -v ON_ERROR_STOP=1 -h "$cluster/pgdata" -p "$port" -U "$owner" -d postgres \
      -c "GRANT SET ON PARAMETER log_statement TO PUBLIC" \
      -c "ALTER SYSTEM SET max_wal_size = '256MB'" -c "SELECT pg_reload_conf()" >/dev/null
    cat > "$dir/server.env" <<ENV
host=127.0.0.1
port=$port
login=tester
passwordfile=$cluster/admin-password
log=$cluster/server.log
ENV
    echo "test server on 127.0.0.1:$port" ;;
  stop) stop; echo "test server removed" ;;
  *) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
