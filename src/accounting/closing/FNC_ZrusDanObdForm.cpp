/*
 * Warns before the last VAT period closing is cancelled and remembers the period that was current
 * when the dialog opened.
 */
#include "accounting/closing/FNC_ZrusDanObdForm.h"

#include "system/core/runtime/SYS_Global.h"

TFNC_ZrusDanObdForm::TFNC_ZrusDanObdForm() {
  setObjectName(QStringLiteral("FNC_ZrusDanObdForm"));
  setWindowTitle(QStringLiteral("Uzávierka daňového obdobia"));
  Upozornenie({QStringLiteral("! ! !   U P O Z O R N E N I E   ! ! !"), QStringLiteral("Nasledovná procedúra vykoná zrušenie"),
               QStringLiteral("poslednej uzávierky daňového obdobia"),
               QStringLiteral("a prechod na PREDCHÁDZAJÚCE daňové obdobie !"), QStringLiteral("Skutočne pokračovať ?")});
}

bool TFNC_ZrusDanObdForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  // Kept as a number for the later comparison; a stored value such as "012" becomes 12, and text
  // that is no number becomes 0.
  nDanObd = SYS_Global->GetLokalVar(SYS_Global->srDanoveObdobie).toInt();
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_ZrusDanObdForm);
