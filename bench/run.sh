#!/usr/bin/env bash
# Builds the benchmarks, starts a throw-away database server, runs them and removes
# the server again.   bench/run.sh [build folder]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-${KOLMARX_BUILD_DIR:-$top/build}}
# The build's packages and GnuCash, the peer some figures are compared with.
bash "$top/scripts/install-deps.sh" --bench
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# One program holds every benchmark; bench/bin/bench_<name> are its names.
cmake --build "$build" --target kolmarx-bench >/dev/null
server=$build/bench-server
trap '"$top/scripts/test-server.sh" stop "$server" >/dev/null' EXIT
"$top/scripts/test-server.sh" start "$server"
export KOLMARX_TEST_SERVER=$server
# The benches with widgets need a display: unless one is chosen they draw offscreen,
# so that the script also runs on a machine without a screen.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# A proxy of the benches' own on 127.0.0.1 that delays each packet by
# KOLMARX_BENCH_DELAY_MS each way: the working session of the VAT-document and
# posting benches goes through it in a second run, where each round trip costs what
# it costs on a network.
export KOLMARX_BENCH_DELAY_MS=${KOLMARX_BENCH_DELAY_MS:-10}
proxy_port_file=$server/proxy.port
rm -f "$proxy_port_file"
python3 "$top/bench/delay_proxy.py" "$(sed -n 's/^port=//p' "$server/server.env")" "$proxy_port_file" &
proxy=$!
trap 'kill "$proxy" 2>/dev/null || true; "$top/scripts/test-server.sh" stop "$server" >/dev/null' EXIT
for _ in $(seq 100); do [ -s "$proxy_port_file" ] && break; sleep 0.1; done
through_proxy() { KOLMARX_BENCH_PROXY=127.0.0.1:$(cat "$proxy_port_file") "$@"; }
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
"$build/bench/bin/bench_interne"
# The same transactions recorded by GnuCash's SQL backend on the same server, beside
# bench_interne's, where Debian's python3-gnucash (with the gnucash package's engine
# and libdbd-pgsql, scripts/install-deps.sh --bench) is installed.
if /usr/bin/python3 -c 'import gnucash' 2>/dev/null; then
  /usr/bin/python3 "$top/bench/peer/side_by_side.py" "$build" "$server" 1000 5000
fi
"$build/bench/bin/bench_vat_doklady"
"$build/bench/bin/bench_faktury"
"$build/bench/bin/bench_faktury_tlac"
"$build/bench/bin/bench_pasky"
"$build/bench/bin/bench_mzdovy_list"
"$build/bench/bin/bench_rocna_uzavierka"
"$build/bench/bin/bench_faktury_uctovanie"
"$build/bench/bin/bench_prijate_faktury"
"$build/bench/bin/bench_ine_doklady"
"$build/bench/bin/bench_prevzatie"
"$build/bench/bin/bench_uprava_dennika"
"$build/bench/bin/bench_closing"
"$build/bench/bin/bench_statement_engine"
"$build/bench/bin/bench_prikazy"
"$build/bench/bin/bench_bankove_vypisy"
"$build/bench/bin/bench_ledger_reports"
"$build/bench/bin/bench_ageing"
"$build/bench/bin/bench_vat_procedures"
"$build/bench/bin/bench_vysporiadanie"
"$build/bench/bin/bench_precislovanie"
"$build/bench/bin/bench_pokladnicne_doklady"
"$build/bench/bin/bench_cestovne_prikazy"
"$build/bench/bin/bench_vat_closing"
"$build/bench/bin/bench_kv_dph"
"$build/bench/bin/bench_kv_dph_export"
"$build/bench/bin/bench_pracovny_fond"
"$build/bench/bin/bench_zamestnanci"
"$build/bench/bin/bench_klient"
"$build/bench/bin/bench_zaloha"
"$build/bench/bin/bench_vypocet_miezd"
"$build/bench/bin/bench_prehlad_mesacny"
"$build/bench/bin/bench_prehlad_stvrtrocny"
"$build/bench/bin/bench_pohyby_miezd"
"$build/bench/bin/bench_uzavierka_mesiaca"
"$build/bench/bin/bench_hlasenie_rocne"
"$build/bench/bin/bench_potvrdenie"
"$build/bench/bin/bench_mzdove_vstupy"
"$build/bench/bin/bench_sklad_dotazy"
"$build/bench/bin/bench_uzivatelia"
"$build/bench/bin/bench_upomienky"
"$build/bench/bin/bench_vymena"
"$build/bench/bin/bench_skladove_doklady"
"$build/bench/bin/bench_skladove_uctovanie"
# Lines typed into the document forms by keys, codes typed (to 10 000 lines) and
# picked from the look-up lists.
"$build/bench/bin/bench_typing"
"$build/bench/bin/bench_typing" 100 vyber
# Few documents through the proxy: each trip there costs 2 x the delay.
through_proxy "$build/bench/bin/bench_vat_doklady" 20 0
through_proxy "$build/bench/bin/bench_posting" 200 0
through_proxy "$build/bench/bin/bench_faktury_uctovanie" 200 0 0
through_proxy "$build/bench/bin/bench_prijate_faktury" 200 0 0
through_proxy "$build/bench/bin/bench_ine_doklady" 200 0 0
# A bank statement's lines typed by keys into its form (the table's first kind).
through_proxy "$build/bench/bin/bench_typing" 100 formular 1
"$build/bench/bin/bench_ec_sales_list"
"$build/bench/bin/bench_premium_report"
"$build/bench/bin/bench_vpp_report"
"$build/bench/bin/bench_health_batch"
"$build/bench/bin/bench_health_annual"
"$build/bench/bin/bench_health_change"
"$build/bench/bin/bench_eldp"
"$build/bench/bin/bench_registration_list"
"$build/bench/bin/bench_template_fill"
"$build/bench/bin/bench_older_statements"
"$build/bench/bin/bench_kv_kontrola"
"$build/bench/bin/bench_vat_return"
"$build/bench/bin/bench_vat_return_2025"
"$build/bench/bin/bench_dpfo_b"
"$build/bench/bin/bench_ju_interne"
"$build/bench/bin/bench_dokumenty_zamestnancov"
