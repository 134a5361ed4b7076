/*
 * Holds the behaviour shared by the bank account and cash desk forms. The constructor hands the
 * record to the base form, and a flag the record raises during its save becomes a refresh of the
 * menu tree after the commit.
 */
#include "codelists/money/CIS_PenaznyUcetForm.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_MainNotify.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <utility>

TCIS_PenaznyUcetForm::TCIS_PenaznyUcetForm(std::unique_ptr<TCIS_PenaznyUcetZaznam> pUcet)
    : TSYS_SubjektForm(nullptr, std::move(pUcet)) {}

// Postings name analytic accounts only: the pick hides the synthetic ones.
bool TCIS_PenaznyUcetForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_SubjektForm::BeforeCiselnik(sField))
    return false;
  // Characters 4 to 6 of the code decide: 221... is hidden, 221001 is offered.
  if (sField == QLatin1String("ucet"))
    AddFilterCiselnik(QStringLiteral(" AND (SUBSTRING(subjekty.refer, 4, 3) <> '...')"));
  return true;
}

bool TCIS_PenaznyUcetForm::FRezim(const QString& sRezim) {
  (void)sRezim;
  // A flag left by a save that did not commit must not refresh the tree later.
  Ucet().bResetStrom = false;
  SYS_Global->IsJU() ? DisableCiselnik(DBUcet) : EnableCiselnik(DBUcet);
  return true;
}

bool TCIS_PenaznyUcetForm::FAfterCommit() {
  // The exchange comes first, so the flag is cleared even where no tree is refreshed.
  if (std::exchange(Ucet().bResetStrom, false) && bVizualny && SYS_Global->pMainNotify)
    SYS_Global->pMainNotify->ResetStrom();
  return true;
}
