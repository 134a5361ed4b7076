/*
 * Finds the folder a record owns through a table and column named by the caller, and deletes it
 * for a record that is being deleted.
 */
#include "codelists/CIS_VlastnaZlozka.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/navigation/SYS_Folders.h"

#include <utility>

TCIS_VlastnaZlozka::TCIS_VlastnaZlozka(QString sTabulkaZaznamov, QString sStlpecZlozky)
    : sTabulka(std::move(sTabulkaZaznamov)), sZlozka(std::move(sStlpecZlozky)) {}

// Table and column names cannot be bound as parameters, so they are put into the text; the record
// number is bound.
int TCIS_VlastnaZlozka::Zlozka(int nCislo) const {
  return SYS_ConnectionForm->SQLConnect
      .Value(QStringLiteral("SELECT %1 FROM %2 WHERE cislo_subjektu = :cislo").arg(sZlozka, sTabulka),
             {{QStringLiteral("cislo"), nCislo}})
      .toInt();
}

bool TCIS_VlastnaZlozka::Vymaz(int nCislo) {
  int nZlozka = 0;
  try {
    nZlozka = Zlozka(nCislo);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
  // A record that owns no folder counts as done, so its deletion goes on.
  return nZlozka <= 0 || DeleteZlozka(nZlozka);
}
