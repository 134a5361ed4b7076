/*
 * Looks up a band's object by name, letter case ignored; null if absent.
 */
#include "system/report/SYS_ReportBand.h"

TSYS_ReportObject* TSYS_ReportBand::FindObject(const QString& sName) const {
  for (const auto& p : aObjects)
    if (p->Name().compare(sName, Qt::CaseInsensitive) == 0)
      return p.get();
  return nullptr;
}
