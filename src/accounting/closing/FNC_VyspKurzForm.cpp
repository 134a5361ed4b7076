/*
 * Collects the parameters for settling exchange-rate differences: the constructor binds the two
 * editors to fields of tblParams, FInit fills in the defaults, and FBeforeOK reads the date back
 * from the same field and lets only a valid date of the accounting year through.
 */
#include "accounting/closing/FNC_VyspKurzForm.h"

#include "accounting/rules/UCT_ObdobieDPH.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QPushButton>

using namespace SYS_Layout;

TFNC_VyspKurzForm::TFNC_VyspKurzForm() {
  setObjectName(QStringLiteral("FNC_VyspKurzForm"));
  setWindowTitle(QStringLiteral("Vysporiadanie kurzových rozdielov"));
  btnCancel->setText(QStringLiteral("Skonči"));
  tblParams.AddField(QStringLiteral("DATUM"), TFieldType::Date);
  tblParams.AddField(QStringLiteral("ZALOHOVE"), TFieldType::String, 1);
  TSYS_FormLayout(PanelClient, tblParams)
      .Row("Dátum účtovnej uzávierky:", Date(QStringLiteral("DATUM")).Do(edtDatum))
      .Row(Check(QStringLiteral("ZALOHOVE"), QStringLiteral("aj zálohové faktúry")).Do(chkZalohove));
  // The editor pointers are null until the layout above fills them through Do, so they can be
  // named only now.
  edtDatum->setObjectName(QStringLiteral("edtDatum"));
  chkZalohove->setObjectName(QStringLiteral("chkZalohove"));
}

bool TFNC_VyspKurzForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  tblParams.FieldByName(QStringLiteral("DATUM")).SetAsDate(QDate(SYS_Global->sRok.toInt(), 12, 31));
  tblParams.FieldByName(QStringLiteral("ZALOHOVE")).SetAsString(QStringLiteral("N"));
  return true;
}

bool TFNC_VyspKurzForm::FBeforeOK() {
  if (!TFNC_ParamForm::FBeforeOK())
    return false;
  // An empty or invalid date is refused first, so the year check below gets only real dates.
  const QDate dDatum = tblParams.FieldByName(QStringLiteral("DATUM")).AsDate();
  if (!dDatum.isValid()) {
    SYS_Error->SetFail(QStringLiteral("Dátum účtovnej uzávierky je povinný údaj !"));
    return false;
  }
  if (JeMimoRoka(dDatum)) {
    SYS_Error->SetFail(QStringLiteral("Dátum účtovnej uzávierky je mimo účtovného roka !"));
    return false;
  }
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_VyspKurzForm);
