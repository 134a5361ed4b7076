/*
 * Lays out the import dialog with its folder edit; the two registered classes differ in the title
 * they pass. Neimportuj is static and touches no dialog field, so the overviews can call it
 * without creating the dialog.
 */
#include "travel/FNC_CesImportForm.h"

#include "system/core/runtime/SYS_Error.h"

#include <QFormLayout>
#include <QLineEdit>

TFNC_CesImportForm::TFNC_CesImportForm(const QString& sNadpis) {
  setObjectName(QStringLiteral("FNC_CesImportForm"));
  setWindowTitle(sNadpis);
  auto* pLayout = new QFormLayout(PanelClient);
  edtAdresar = new QLineEdit(PanelClient);
  edtAdresar->setObjectName(QStringLiteral("edtAdresar"));
  edtAdresar->setMinimumWidth(320);
  pLayout->addRow(QStringLiteral("Adresár klienta:"), edtAdresar);
}

void TFNC_CesImportForm::Neimportuj() { SYS_Error->SetFail(QStringLiteral("Tento import nie je podporovaný !")); }

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_CesImpVzdialForm);
KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_CesImpUcelForm);
