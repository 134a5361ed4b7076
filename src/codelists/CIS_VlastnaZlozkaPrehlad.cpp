#include "codelists/CIS_VlastnaZlozkaPrehlad.h"

#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_MainNotify.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_Folders.h"

TCIS_VlastnaZlozkaPrehlad::TCIS_VlastnaZlozkaPrehlad(const QString& sTabulkaUctov, const QString& sZlozkaUctu)
    : sTabulka(sTabulkaUctov), sZlozka(sZlozkaUctu) {}

bool TCIS_VlastnaZlozkaPrehlad::FBeforeDeleteInTrans(int nCislo) {
  if (!TSYS_PrehladGridForm::FBeforeDeleteInTrans(nCislo))
    return false;
  int nZlozka = 0;
  try {
    // The table and column are a descendant's own, never typed text.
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
  bZlozkaVymazana = DeleteZlozka(nZlozka);
  return bZlozkaVymazana;
}

bool TCIS_VlastnaZlozkaPrehlad::FDelete(int nCislo) {
  bZlozkaVymazana = false;
  const bool bOk = TSYS_PrehladGridForm::FDelete(nCislo);
  if (bOk && bZlozkaVymazana && bVizualny && SYS_Global->pMainNotify)
    SYS_Global->pMainNotify->ResetStrom();
  return bOk;
}
