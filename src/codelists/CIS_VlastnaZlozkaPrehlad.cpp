#include "codelists/CIS_VlastnaZlozkaPrehlad.h"

#include "system/core/SYS_Global.h"
#include "system/core/SYS_MainNotify.h"

TCIS_VlastnaZlozkaPrehlad::TCIS_VlastnaZlozkaPrehlad(const QString& sTabulka, const QString& sZlozka)
    : zlozka(sTabulka, sZlozka) {}

bool TCIS_VlastnaZlozkaPrehlad::FBeforeDeleteInTrans(int nCislo) {
  return zlozka.Vymaz(nCislo);
}

bool TCIS_VlastnaZlozkaPrehlad::FDelete(int nCislo) {
  zlozka.bVymazana = false;
  const bool bOk = TSYS_PrehladGridForm::FDelete(nCislo);
  if (bOk && zlozka.bVymazana && bVizualny && SYS_Global->pMainNotify)
    SYS_Global->pMainNotify->ResetStrom();
  return bOk;
}
