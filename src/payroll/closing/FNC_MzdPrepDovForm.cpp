/*
 * Warns that vacation use is recalculated from the entered gross wages and holds the year for the
 * function. The constructor creates the ROK parameter and the warning's labels; FInit then fills
 * ROK, nAktMes and the year shown.
 */
#include "payroll/closing/FNC_MzdPrepDovForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TFNC_MzdPrepDovForm::TFNC_MzdPrepDovForm() {
  setObjectName(S("FNC_MzdPrepDovForm"));
  setWindowTitle(S("Prepočet dovoleniek"));
  btnCancel->setText(S("Skonči"));
  tblParams.AddField(S("ROK"), TFieldType::Integer);
  const QList<QLabel*> a = Upozornenie({S("! ! !   U P O Z O R N E N I E   ! ! !"), S("Nasledovná funkcia prepočíta"),
                                        S("čerpanie dovoleniek z nahratých hrubých miezd"), S("za rok XXXX.")});
  QFont f = a[0]->font();
  f.setBold(true);
  a[0]->setFont(f);
  a[0]->setStyleSheet(S("color: red"));
  // The fourth line, whose XXXX FInit replaces; a line added before it would shift this index.
  lblTarget = a[3];
  lblTarget->setObjectName(S("lblTarget"));
  PoznamkaOpakovania();
}

bool TFNC_MzdPrepDovForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  try {
    // ROK and the label both come from sRok: "2024" gives the number 2024 here and the text "za
    // rok 2024." below.
    tblParams.FieldByName(S("ROK")).SetAsInteger(SYS_Global->sRok.toInt());
    nAktMes = GetMzdyMesiac();
    lblTarget->setText(S("za rok ") + SYS_Global->sRok + u'.');
    return true;
  } catch (...) {
    // A failure to get the payroll month returns false, so the dialog does not report itself ready
    // without nAktMes.
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MzdPrepDovForm);
