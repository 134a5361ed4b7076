/*
 * Builds a dialog with one amount, presets it and checks it on OK;
 * TSMP_PartnerPrehlad::FNavysenieKreditu then reads it from tblParams.
 */
#include "support/SampleParamForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/ui/editors/SYS_FormLayout.h"

TSMP_KreditParamForm::TSMP_KreditParamForm() {
  // The field comes first, as the layout row refers to it by name.
  tblParams.AddField(QStringLiteral("SUMA"), TFieldType::Currency);
  TSYS_FormLayout(PanelClient, tblParams).Row("Suma:", SYS_Layout::Calc(QStringLiteral("SUMA")));
}

bool TSMP_KreditParamForm::FInit(const QList<int>&) {
  tblParams.FieldByName(QStringLiteral("SUMA")).SetAsCurrency(Currency(50));
  return true;
}

bool TSMP_KreditParamForm::FBeforeOK() {
  // Strictly above zero: 0 is refused, 0.01 passes.
  if (tblParams.FieldByName(QStringLiteral("SUMA")).AsCurrency() > Currency(0))
    return true;
  SYS_Error->SetFail(QStringLiteral("Suma musí byť väčšia ako nula !"));
  return false;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TSMP_KreditParamForm);
