/*
 * Collects the year, month and counting method for the recalculation of averages. The constructor
 * creates the parameters and the two choices, and FInit fills ROK and MESIAC from the working year
 * and payroll month. TMZD_MzdoveUdajePrehlad reads both fields and rbtHod when its function runs.
 */
#include "payroll/closing/FNC_MzdVypPriemForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TFNC_MzdVypPriemForm::TFNC_MzdVypPriemForm() {
  setObjectName(S("FNC_MzdVypPriemForm"));
  setWindowTitle(S("Prepočet priemerov"));
  btnCancel->setText(S("Skonči"));
  // FInit and TMZD_MzdoveUdajePrehlad look the fields up by these names, so a renamed field must
  // change there too.
  tblParams.AddField(S("ROK"), TFieldType::Integer);
  tblParams.AddField(S("MESIAC"), TFieldType::Integer);
  Upozornenie({S("! ! !   U P O Z O R N E N I E   ! ! !"), S("Nasledovná funkcia vykoná prepočet priemerov"),
               S("pre pracovno-právne účely na nasledujúci"), S("kalendárny štvrťrok."),
               S("Pri výpočte pracovných náhrad brať rozhodné\nobdobie na")});
  rbtHod = new QRadioButton(S("odpracované hodiny"), PanelClient);
  rbtHod->setObjectName(S("rbtHod"));
  // Radio buttons under one parent exclude each other in Qt by default, so choosing days clears
  // this one and testing rbtHod alone tells the method.
  rbtHod->setChecked(true);
  rbtDni = new QRadioButton(S("odpracované dni"), PanelClient);
  rbtDni->setObjectName(S("rbtDni"));
  // Without a layout the buttons remain children of PanelClient, but nothing arranges them.
  if (QLayout* l = PanelClient->layout()) {
    l->addWidget(rbtHod);
    l->addWidget(rbtDni);
  }
  PoznamkaOpakovania();
}

bool TFNC_MzdVypPriemForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  try {
    tblParams.FieldByName(S("ROK")).SetAsInteger(SYS_Global->sRok.toInt());
    tblParams.FieldByName(S("MESIAC")).SetAsInteger(GetMzdyMesiac());
    return true;
  } catch (...) {
    // ROK may already be filled when getting the month fails; returning false keeps such a
    // half-filled dialog from counting as ready.
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MzdVypPriemForm);
