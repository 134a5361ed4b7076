/*
 * Builds a record from a protected list's catalogue entry and refuses to delete a row marked "A".
 */
#include "payroll/MZD_ChranenyZaznam.h"

#include "system/core/SYS_Error.h"
#include "system/data/SYS_RecordRoutines.h"

TMZD_ChranenyZaznam::TMZD_ChranenyZaznam(const TMZD_ChranenyZoznam& zoznam) : nTriedaZoznamu(zoznam.nTrieda) {
  Popis = zoznam.Popis();
}

bool TMZD_ChranenyZaznam::FBeforeDelete(int nCislo) {
  // Any other mark, an empty one included, lets the deletion go on.
  if (GetTriedaVarS(nTriedaZoznamu, nCislo, QStringLiteral("ochrana")).trimmed() != QLatin1String("A"))
    return true;
  SYS_Error->SetFail(TMZD_ChranenyZoznam::Systemovy(GetReferSubjektu(nCislo)));
  return false;
}
