#!/usr/bin/env bash
# Installs what the program needs, builds it, sets up and starts the local server
# and starts the program from the build's program folder.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$top/scripts/install-deps.sh"
build=${KOLMARX_BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target kolmarx
export KOLMARX_HOME=${KOLMARX_HOME:-$build/bin}
bash "$top/scripts/local-server.sh" --home "$KOLMARX_HOME" init
exec "$KOLMARX_HOME/kolmarx" "$@"
