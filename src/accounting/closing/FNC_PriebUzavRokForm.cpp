/*
 * Warns about the interim closing and opens only if the closing rules allow it at the current
 * step.
 */
#include "accounting/closing/FNC_PriebUzavRokForm.h"

#include "accounting/closing/UCT_RocnaUzavierka.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QLabel>

TFNC_PriebUzavRokForm::TFNC_PriebUzavRokForm() {
  setObjectName(QStringLiteral("FNC_PriebUzavRokForm"));
  setWindowTitle(QStringLiteral("Priebežná ročná uzávierka"));
  // One label comes back per text, in order. The line feed inside the second text does not split
  // it, so index 1 is the whole bold sentence.
  const QList<QLabel*> aRiadky =
      Upozornenie({QStringLiteral("! ! !   U P O Z O R N E N I E   ! ! !"),
                   QStringLiteral("Nasledovná procedúra vykoná priebežnú ročnú uzávierku účtovníctva, tj. vygeneruje\n"
                                  "počiatočné stavy pre ďalšie účtovné obdobie !")});
  aRiadky[0]->setStyleSheet(QStringLiteral("color: red"));
  QFont bold = aRiadky[1]->font();
  bold.setBold(true);
  aRiadky[1]->setFont(bold);
}

bool TFNC_PriebUzavRokForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  // The answer is the reason for refusing, and an empty text means permission. The step is read
  // afresh at each opening.
  const QString sNepovolena = TUCT_RocnaUzavierka::PriebeznaNepovolena(SYS_Global->GetUzavVar(QStringLiteral("KROK")).toInt());
  if (sNepovolena.isEmpty())
    return true;
  SYS_Error->SetFail(sNepovolena);
  return false;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_PriebUzavRokForm);
