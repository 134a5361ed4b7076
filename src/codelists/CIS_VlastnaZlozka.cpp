#include "codelists/CIS_VlastnaZlozka.h"

#include "system/core/SYS_Error.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_Folders.h"

#include <utility>

TCIS_VlastnaZlozka::TCIS_VlastnaZlozka(QString sTabulkaZaznamov, QString sStlpecZlozky)
    : sTabulka(std::move(sTabulkaZaznamov)), sZlozka(std::move(sStlpecZlozky)) {}

bool TCIS_VlastnaZlozka::Vymaz(int nCislo) {
  bVymazana = false;
  int nZlozka = 0;
  try {
    nZlozka = SYS_ConnectionForm->SQLConnect
                  .Value(QStringLiteral("SELECT %1 FROM %2 WHERE cislo_subjektu = :cislo").arg(sZlozka, sTabulka),
                         {{QStringLiteral("cislo"), nCislo}})
                  .toInt();
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
  if (nZlozka <= 0)
    return true;
  bVymazana = DeleteZlozka(nZlozka);
  return bVymazana;
}
