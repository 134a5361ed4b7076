/*
 * Sets up the tariff dialog's parameters and warning text once, in the constructor, and fills them
 * with the working year and payroll month when FInit runs. The two label pointers connect these
 * steps: the constructor picks them out of the warning's lines, and FInit replaces their XXXX text
 * with real years.
 */
#include "payroll/closing/FNC_MzdVypTarifForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TFNC_MzdVypTarifForm::TFNC_MzdVypTarifForm() {
  setObjectName(S("FNC_MzdVypTarifForm"));
  setWindowTitle(S("Výpočet taríf DPN"));
  btnCancel->setText(S("Skonči"));
  tblParams.AddField(S("ROK"), TFieldType::Integer);
  tblParams.AddField(S("MESIAC"), TFieldType::Integer);
  tblParams.AddField(S("VSETKO"), TFieldType::Boolean);
  const QList<QLabel*> a = Upozornenie({S("! ! !   U P O Z O R N E N I E   ! ! !"), S("Nasledovná funkcia vykoná prepočet"),
                                        S("taríf pre dávky nemocenského poistenia"), S("na rok XXXX zo mzdových údajov"),
                                        S("roka XXXX.")});
  // The indexes are positions in the list given to Upozornenie: 3 is the "na rok XXXX" line and 4
  // the "roka XXXX." line. A line added or moved above them means changing the indexes too.
  lblTarget = a.value(3);
  lblTarget->setObjectName(S("lblTarget"));
  lblSource = a.value(4);
  lblSource->setObjectName(S("lblSource"));
  PoznamkaOpakovania();
}

bool TFNC_MzdVypTarifForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  try {
    const int nRok = SYS_Global->sRok.toInt();
    tblParams.FieldByName(S("ROK")).SetAsInteger(nRok);
    tblParams.FieldByName(S("MESIAC")).SetAsInteger(GetMzdyMesiac());
    tblParams.FieldByName(S("VSETKO")).SetAsBoolean(false);
    lblTarget->setText(S("na rok %1 zo mzdových údajov").arg(nRok));
    // The pay comes from the year before: with ROK 2024 the labels name 2024 and 2023.
    lblSource->setText(S("roka %1.").arg(nRok - 1));
    return true;
  } catch (...) {
    // An exception while filling the parameters ends here as a recorded failure and a false
    // result, so it does not leave FInit.
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MzdVypTarifForm);
