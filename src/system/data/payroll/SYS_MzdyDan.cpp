/*
 * Looks up one year's tax bands or statutory values in memory and lets them compute the tax, the
 * rate or the settlement limits. The monthly advance takes its year from SYS_Global, while the
 * other routines get it from the caller.
 */
#include "system/data/payroll/SYS_MzdyDan.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_MzdyConst.h"
#include "system/data/payroll/SYS_ZakonneHodnoty.h"

#include <QtGlobal>

namespace {

const TSYS_DanovePasma& PasmaRoka(int nRok) {
  const TSYS_DanovePasma* p = TSYS_ZakonneHodnoty::Nacitane().Pasma(nRok);
  // qFatal does not return, so the pointer is not null when it is dereferenced below.
  if (!p)
    qFatal("Zákonné hodnoty dane z príjmov pre rok %d nie sú k dispozícii: daň roka bez nich sa nepočíta !", nRok);
  return *p;
}

} // namespace

bool MaDanovePasma(int nRok) { return TSYS_ZakonneHodnoty::Nacitane().Pasma(nRok) != nullptr; }

Currency GetPreddavokDane(const Currency& nZaklad) {
  return PasmaRoka(SYS_Global->sRok.toInt()).Dan(nZaklad, true);
}

Currency GetDanZPrijmov(const Currency& nZaklad, int nRok, bool b15) { return PasmaRoka(nRok).Dan(nZaklad, false, b15); }

Currency GetSadzbaDane(const Currency& nZaklad, int nRok, bool b15) { return PasmaRoka(nRok).Sadzba(nZaklad, b15); }

bool InitMzdyConst(int nRok) { return SYS_MzdyConst->Init(TSYS_ZakonneHodnoty::Nacitane().Rok(nRok)); }
