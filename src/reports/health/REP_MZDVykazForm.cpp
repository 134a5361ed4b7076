/*
 * Sets the shared margins and loads the rows of the working year; QMzdy and QFirma may be
 * dereferenced only between OtvorMzdyFirmu and ZatvorMzdyFirmu, which resets both.
 */
#include "reports/health/REP_MZDVykazForm.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"

bool TREP_MZDVykazForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  return NavrhniOkraje(npHore, npVlavo, nbFixOkraj, 5);
}

void TREP_MZDVykazForm::OtvorMzdyFirmu() {
  const int nRok = SYS_Global->sRok.toInt();
  QMzdy = OtvorRokTabulky("mzd_konfig_modul", nRok);
  QFirma = OtvorRokTabulky("firma", nRok);
}

void TREP_MZDVykazForm::ZatvorMzdyFirmu() {
  QMzdy.reset();
  QFirma.reset();
}
