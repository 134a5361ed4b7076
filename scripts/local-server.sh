#!/usr/bin/env bash
# The workstation's private PostgreSQL server.
#
#   local-server.sh [--data DIR] [--home DIR] [--port N] [--login NAME] init|start|stop|status|password-file
#
# --data   the cluster's folder (default: $KOLMARX_PGDATA, else /var/lib/kolmarx/pgdata for
#          root and ~/.local/share/kolmarx/pgdata for others)
# --home   the program folder whose kolmarx.ini gets [System] Server
#          (default: $KOLMARX_HOME, else build/bin of this checkout)
# --port   the port on 127.0.0.1 (default: the first free one from 54320)
# --login  the workstation's administrator login (default: spravca)
#
# init creates the cluster (ICU locale sk-SK, 127.0.0.1 only, scram-sha-256), the roles
# ksz, app, app_read (read-only sessions) and kolmar_admin and the administrator login, whose generated password is
# shown once and kept in DATA/../admin-password (mode 0600; password-file prints its
# path); it then starts the server and writes [System] Server, and [System] LastLogin as the
# login the program proposes. A second init keeps the existing cluster, password and LastLogin.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [ "$(id -u)" -eq 0 ]; then DEFAULT_DATA=/var/lib/kolmarx/pgdata
else DEFAULT_DATA=${XDG_DATA_HOME:-$HOME/.local/share}/kolmarx/pgdata; fi
DATA=${KOLMARX_PGDATA:-$DEFAULT_DATA}
HOME_DIR=${KOLMARX_HOME:-$here/../build/bin}
PORT=""
LOGIN=spravca
CMD=""

while [ $# -gt 0 ]; do
  case "$1" in
    --data) DATA=$2; shift 2 ;;
    --home) HOME_DIR=$2; shift 2 ;;
    --port) PORT=$2; shift 2 ;;
    --login) LOGIN=$2; shift 2 ;;
    init|start|stop|status|password-file) CMD=$1; shift ;;
    *) echo "usage: $0 [--data DIR] [--home DIR] [--port N] [--login NAME] init|start|stop|status|password-file" >&2; exit 2 ;;
  esac
done
[ -n "$CMD" ] || { echo "usage: $0 [options] init|start|stop|status|password-file" >&2; exit 2; }
[[ "$LOGIN" =~ ^[a-z_][a-z0-9_]*$ ]] || { echo "invalid login name: $LOGIN" >&2; exit 2; }

PGBIN=${PGBIN:-$(ls -d /usr/lib/postgresql/15/bin 2>/dev/null || dirname "$(command -v pg_ctl)")}
mkdir -p "$(dirname "$DATA")"
DATA=$(cd "$(dirname "$DATA")" && pwd)/$(basename "$DATA")
STATE=$(dirname "$DATA")
PASSFILE=$STATE/admin-password
LOG=$STATE/server.log

# The cluster runs as "postgres" when we are root, else as ourselves.
if [ "$(id -u)" -eq 0 ]; then OWNER=postgres; else OWNER=$(id -un); fi
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u "$OWNER" -- "$@"; else "$@"; fi
}

port_in_use() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
# The first port from $1 (54320) that nothing answers on.
free_port() {
  local p
  for p in $(seq "${1:-54320}" 54999); do
    port_in_use "$p" || { echo "$p"; return 0; }
  done
  echo "no free port between 54320 and 54999" >&2; return 1
}
cluster_port() { sed -n "s/^port = \([0-9]*\).*/\1/p" "$DATA/postgresql.auto.conf" | tail -n 1; }
running() { as_owner "$PGBIN/pg_ctl" -D "$DATA" status >/dev/null 2>&1; }
psql_super() {
  as_owner "$PGBIN/psql" -X -q -v ON_ERROR_STOP=1 -h "$DATA" -p "$(cluster_port)" -U "$OWNER" -d postgres "$@"
}

# Sets the key $1 of [System] in HOME_DIR/kolmarx.ini to $2, keeping every other line.
write_system_key() {
  local ini=$HOME_DIR/kolmarx.ini key=$1 value=$2 tmp
  mkdir -p "$HOME_DIR"
  touch "$ini"
  tmp=$(mktemp "$ini.XXXXXX")
  awk -v key="$key" -v value="$value" '
    function flush() { if (insys && !done) { print key "=" value; done = 1 } }
    /^\[.*\][ \t\r]*$/ { flush(); insys = (tolower($0) ~ /^\[system\]/); print; next }
    insys && tolower($0) ~ "^[ \t]*" tolower(key) "[ \t]*=" { if (!done) { print key "=" value; done = 1 } ; next }
    { print }
    END { flush(); if (!done) { print "[System]"; print key "=" value } }
  ' "$ini" > "$tmp"
  mv "$tmp" "$ini"
}
write_server_key() { write_system_key Server "127.0.0.1:$(cluster_port)"; }

start_server() {
  if running; then return 0; fi
  local tries=0
  while :; do
    as_owner "$PGBIN/pg_ctl" -D "$DATA" -l "$LOG" -w -t 60 start >/dev/null && return 0
    tries=$((tries + 1))
    # The port may have been taken since init (by a server that is still starting,
    # or one that holds it only for a moment, or a closed client connection whose
    # local port it was, which no connect sees): move past it and try again.
    if [ $tries -ge 5 ] || ! { port_in_use "$(cluster_port)" || grep -q "already in use" "$LOG" 2>/dev/null; }; then
      echo "the server did not start; see $LOG" >&2; return 1
    fi
    echo "port = $(free_port $(($(cluster_port) + 1)))" | as_owner tee -a "$DATA/postgresql.auto.conf" >/dev/null
  done
}

# The names of the client databases are no business of a login outside the
# program: the databases every cluster has open to every login (postgres, which
# the program connects to for its administrative work, and template1) are closed
# to PUBLIC, and postgres is opened by name to the program's logins, those that are
# members of one of its four roles (NOINHERIT logins hold CONNECT themselves, as
# the server checks it before any SET ROLE). The administrators may pass it on to
# the logins made later. Runs again on every init, so an older cluster is closed too.
close_login_database() {
  psql_super <<'SQL'
REVOKE CONNECT ON DATABASE postgres FROM PUBLIC;
REVOKE CONNECT ON DATABASE template1 FROM PUBLIC;
GRANT CONNECT ON DATABASE postgres TO kolmar_admin WITH GRANT OPTION;
DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT rolname FROM pg_roles WHERE rolcanlogin AND NOT rolsuper
             AND (pg_has_role(oid, 'ksz', 'MEMBER') OR pg_has_role(oid, 'app', 'MEMBER')
                  OR pg_has_role(oid, 'app_read', 'MEMBER') OR pg_has_role(oid, 'kolmar_admin', 'MEMBER')) LOOP
    EXECUTE format('GRANT CONNECT ON DATABASE postgres TO %I', r.rolname);
  END LOOP;
END
$$;
SQL
}

# The settings the program's work needs, also added to a cluster made before them:
# no JIT compilation, which spent most of a year's journal query compiling it
# (659 of 669 ms) and gains nothing on queries of a client database's size.
server_settings() {
  grep -q "^jit = " "$DATA/postgresql.auto.conf" ||
    echo "jit = off" | as_owner tee -a "$DATA/postgresql.auto.conf" >/dev/null
}

do_init() {
  if [ -f "$DATA/PG_VERSION" ]; then
    echo "The server in $DATA exists already; its data and password are kept."
    server_settings
    if running; then as_owner "$PGBIN/pg_ctl" -D "$DATA" reload >/dev/null; fi
    start_server
    close_login_database
    write_server_key
    return 0
  fi
  [ -n "$PORT" ] || PORT=$(free_port)
  mkdir -p "$DATA"
  if [ "$(id -u)" -eq 0 ]; then chown "$OWNER" "$DATA" "$STATE"; fi
  chmod 700 "$DATA"
  as_owner "$PGBIN/initdb" -D "$DATA" -U "$OWNER" --encoding=UTF8 --locale=C.UTF-8 \
    --locale-provider=icu --icu-locale=sk-SK \
    --auth-local=peer --auth-host=scram-sha-256 >/dev/null
  as_owner tee -a "$DATA/postgresql.auto.conf" >/dev/null <<CONF
listen_addresses = '127.0.0.1'
unix_socket_directories = '$DATA'
password_encryption = 'scram-sha-256'
port = $PORT
CONF
  server_settings
  # Only 127.0.0.1 over TCP with a password, and the owner's own socket.
  as_owner tee "$DATA/pg_hba.conf" >/dev/null <<HBA
local all $OWNER peer
host  all all 127.0.0.1/32 scram-sha-256
HBA
  start_server

  local password
  password=$(head -c 24 /dev/urandom | base64 | tr -d '/+=' | cut -c1-24)
  # The password reaches psql on its standard input (printf is a builtin, so it never
  # stands in any process's argument vector, which every local user can read).
  {
    printf '\\set login %s\n\\set password %s\n' "$LOGIN" "$password"
    cat <<'SQL'
CREATE ROLE ksz NOLOGIN;
CREATE ROLE app NOLOGIN;
CREATE ROLE app_read NOLOGIN;
CREATE ROLE kolmar_admin NOLOGIN CREATEDB CREATEROLE;
CREATE ROLE :"login" LOGIN NOINHERIT PASSWORD :'password';
GRANT ksz, app, app_read, kolmar_admin TO :"login";
SQL
  } | psql_super
  close_login_database
  ( umask 077; printf '%s\n' "$password" > "$PASSFILE" )
  [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && chown "$SUDO_USER" "$PASSFILE" || true
  write_server_key
  # The login window proposes it until the first login.
  write_system_key LastLogin "$LOGIN"
  echo "Local server initialised in $DATA on 127.0.0.1:$(cluster_port)."
  echo "Administrator login: $LOGIN"
  echo "Password (shown only now, kept in $PASSFILE): $password"
}

case "$CMD" in
  init) do_init ;;
  start)
    [ -f "$DATA/PG_VERSION" ] || { echo "no server in $DATA: run init first" >&2; exit 1; }
    start_server
    write_server_key
    echo "running on 127.0.0.1:$(cluster_port)" ;;
  stop)
    if [ -f "$DATA/PG_VERSION" ] && running; then
      as_owner "$PGBIN/pg_ctl" -D "$DATA" -m fast -w stop >/dev/null
    fi
    echo "stopped" ;;
  password-file) echo "$PASSFILE" ;;
  status)
    if [ -f "$DATA/PG_VERSION" ] && running; then
      echo "running on 127.0.0.1:$(cluster_port) ($DATA)"
    elif [ -f "$DATA/PG_VERSION" ]; then
      echo "stopped ($DATA)"; exit 3
    else
      echo "not initialised ($DATA)"; exit 4
    fi ;;
esac
