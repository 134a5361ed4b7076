/*
 * Adds two exclusive choices below the shared export folder and, once the base class has accepted
 * the folder, writes the chosen one to tblParams as a number.
 */
#include "money/orders/FNC_ExportPrikazovSEPAForm.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TFNC_ExportPrikazovSEPAForm::TFNC_ExportPrikazovSEPAForm() {
  setObjectName(QStringLiteral("FNC_ExportPrikazovSEPAForm"));
  setWindowTitle(QStringLiteral("Export príkazov do SEPA CCT (XML)"));
  tblParams.AddField(QStringLiteral("OZNACENIE"), TFieldType::Integer);
  auto* pPopis = new QLabel(QStringLiteral("Označenie platby"), PanelClient);
  rbtReferencia = new QRadioButton(QStringLiteral("referencia platiteľa (len VS)"), PanelClient);
  rbtReferencia->setObjectName(QStringLiteral("rbtReferencia"));
  rbtKombinacia = new QRadioButton(QStringLiteral("kombinácia VS + SS + KS"), PanelClient);
  rbtKombinacia->setObjectName(QStringLiteral("rbtKombinacia"));
  // Radio buttons with the same parent exclude each other, so with this one checked from the start
  // there is always a choice.
  rbtKombinacia->setChecked(true);
  pKlient->addSpacing(6);
  for (QWidget* p : std::initializer_list<QWidget*>{pPopis, rbtReferencia, rbtKombinacia})
    pKlient->addWidget(p);
  pKlient->addStretch();
  resize(480, 200);
}

bool TFNC_ExportPrikazovSEPAForm::FBeforeOK() {
  if (!TFNC_CestaExportuForm::FBeforeOK())
    return false;
  // Testing one button is enough: rbtReferencia gives 1, anything else 2.
  tblParams.FieldByName(QStringLiteral("OZNACENIE")).SetAsInteger(rbtReferencia->isChecked() ? 1 : 2);
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_ExportPrikazovSEPAForm);
