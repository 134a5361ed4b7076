#!/usr/bin/env bash
# While local-server.sh init creates a throw-away cluster, every process's argument
# vector (/proc/PID/cmdline, readable by any local user) is sampled over and over;
# none of them may contain the generated administrator password.
# The sampler uses builtins only, so it starts no process of its own between sweeps.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Outside the build tree: the cluster's owner must reach it whatever the checkout's rights.
work=$(mktemp -d /tmp/kolmarx-secrets.XXXXXX)
chmod 755 "$work"
cleanup() {
  "$top/scripts/local-server.sh" --data "$work/pgdata" --home "$work/home" stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

"$top/scripts/local-server.sh" --data "$work/pgdata" --home "$work/home" --login tajny init \
  >"$work/init.log" 2>&1 &
init=$!

declare -A seen=()
samples=0
while kill -0 "$init" 2>/dev/null; do
  for f in /proc/[0-9]*/cmdline; do
    args=()
    mapfile -d "" -t args 2>/dev/null <"$f" || continue
    [ ${#args[@]} -gt 0 ] || continue
    seen["${args[*]}"]=1
  done
  samples=$((samples + 1))
done
if ! wait "$init"; then
  echo "FAIL: local-server.sh init failed:"; cat "$work/init.log"; exit 1
fi

password=$(head -n 1 "$work/admin-password")
[ ${#password} -ge 16 ] || { echo "FAIL: no generated password in $work/admin-password"; exit 1; }

leaks=0 psql=0 postgres=0
for c in "${!seen[@]}"; do
  if [[ $c == *"$password"* ]]; then
    echo "FAIL: the password stood on a command line: ${c//$password/<password>}"
    leaks=$((leaks + 1))
  fi
  [[ $c == *psql* ]] && psql=$((psql + 1))
  [[ $c == postgres* || $c == */postgres\ * ]] && postgres=$((postgres + 1))
done
echo "$samples sweeps of /proc, ${#seen[@]} distinct command lines: $psql with psql, $postgres of postgres"
# Sampling nothing of the server would prove nothing.
[ $((psql + postgres)) -gt 0 ] || { echo "FAIL: the sampler saw neither psql nor postgres"; exit 1; }
[ "$leaks" -eq 0 ] || exit 1
echo "PASS: the password stood on no command line"
