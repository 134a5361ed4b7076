/*
 * Refuses to delete rows whose ochrana is A and reports the refusal with the row's code.
 */
#include "payroll/setup/MZD_ChranenyZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/records/SYS_RecordRoutines.h"

TMZD_ChranenyZaznam::TMZD_ChranenyZaznam(int nTrieda, const TSYS_ZaznamPopis& popis) : nTriedaZoznamu(nTrieda) {
  Popis = popis;
}

QString TMZD_ChranenyZaznam::Systemovy(const QString& sRefer) {
  return QStringLiteral("Záznam č. %1 je systémový, vymazanie nie je povolené !").arg(sRefer);
}

bool TMZD_ChranenyZaznam::FBeforeDelete(int nCislo) {
  // The flag is looked up by class and record number, so the check does not depend on which record
  // this object has loaded.
  if (GetTriedaVarS(nTriedaZoznamu, nCislo, QStringLiteral("ochrana")).trimmed() != QLatin1String("A"))
    return true;
  SYS_Error->SetFail(Systemovy(GetReferSubjektu(nCislo)));
  return false;
}
