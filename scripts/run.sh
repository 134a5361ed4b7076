#!/usr/bin/env bash
# Installs what the program needs, builds it, sets up and starts the local server
# with one sample client firm, and starts the program from the build's program folder.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Compile jobs at once; a shared machine sets fewer.
jobs=${KOLMARX_JOBS:-$(nproc)}
case $jobs in
  '' | *[!0-9]* | 0) echo "KOLMARX_JOBS must be a whole number above 0, not '$jobs'" >&2; exit 2 ;;
esac
bash "$top/scripts/install-deps.sh"
build=${KOLMARX_BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$jobs" --target kolmarx kolmarx-setup kolmarsql
export KOLMARX_HOME=${KOLMARX_HOME:-$build/bin}
server="$top/scripts/local-server.sh"
bash "$server" --home "$KOLMARX_HOME" init
# One sample client firm with a few records in each module, so that the first login
# lands in a working client.
"$KOLMARX_HOME/kolmarx-setup" --login spravca --password-file "$(bash "$server" password-file)" \
  --client "Vzorová firma s.r.o." --database vzorova_firma --firm "$top/scripts/sample-firm.ini" --sample
exec "$KOLMARX_HOME/kolmarx" "$@"
