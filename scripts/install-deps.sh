#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the program need.
# LibreOffice (libreoffice-writer-nogui) is for the tests alone: they open the
# DOCX and RTF exports in it; without it those tests are skipped. xmllint
# (libxml2-utils) checks the statutory XML against its published schemas in the
# tests; the program itself validates through libxml2 (libxml2-dev) and fills the
# official PDF forms through Poppler's Qt 6 binding (libpoppler-qt6-dev).
# mold links the test programs (each holds the whole library) many times faster
# than the default linker; ccache keeps compiled objects between builds.
# With --bench also GnuCash (gnucash with python3-gnucash, its SQL backend's
# PostgreSQL driver libdbd-pgsql), for the benchmarks alone: bench/run.sh asks for
# it, and bench/peer/gnucash_peer.py records the same transactions as bench_interne
# through it, for comparison. The build and the tests do without it, so a machine
# that only builds and tests does not download GnuCash's desktop libraries.
# Safe to run again: packages already present are left as they are.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ ccache mold pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libqt6sql6-psql
  postgresql libpq-dev
  libquazip1-qt6-dev liblzma-dev libqrencode-dev libxlsxwriter-dev libxml2-dev libpoppler-qt6-dev
  poppler-utils zbar-tools libxml2-utils
  libreoffice-writer-nogui
  libgtest-dev python3
  xvfb x11-apps fonts-liberation fonts-dejavu-core
  locales
)
if [ "${1:-}" = "--bench" ]; then
  PACKAGES+=(gnucash python3-gnucash libdbd-pgsql)
fi

# The format tests run the program under other process locales.
TEST_LOCALES=(en_US de_DE sk_SK)

have_locales() {
  local l
  for l in "${TEST_LOCALES[@]}"; do
    locale -a 2>/dev/null | grep -qi "^$l\.utf-\?8$" || return 1
  done
}

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if ! have_locales; then
  for l in "${TEST_LOCALES[@]}"; do
    $SUDO localedef -i "$l" -f UTF-8 "$l.UTF-8"
  done
fi
