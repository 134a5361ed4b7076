/*
 * Deletes a record through the base overview and refreshes the menu tree if the record owned a
 * folder.
 */
#include "codelists/CIS_VlastnaZlozkaPrehlad.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_MainNotify.h"

TCIS_VlastnaZlozkaPrehlad::TCIS_VlastnaZlozkaPrehlad(const QString& sTabulka, const QString& sZlozka)
    : zlozka(sTabulka, sZlozka) {}

bool TCIS_VlastnaZlozkaPrehlad::FDelete(int nCislo) {
  int nZlozka = 0;
  try {
    // The folder number must be read before the deletion, as the row that holds it is gone
    // afterwards. A failed read stops the deletion.
    nZlozka = zlozka.Zlozka(nCislo);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
  const bool bOk = TSYS_PrehladGridForm::FDelete(nCislo);
  if (bOk && nZlozka > 0 && bVizualny && SYS_Global->pMainNotify)
    SYS_Global->pMainNotify->ResetStrom();
  return bOk;
}
