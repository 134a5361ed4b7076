/*
 * Shows what an import of employees does and takes the client's folder, typed or picked. The
 * constructor builds the dialog with the general text; FInit then swaps the text for function 102,
 * because the function's number is looked at only there. The browse handler starts from the folder
 * in the edit and writes the chosen one back to it.
 */
#include "payroll/employees/FNC_MzdImportZakladneForm.h"

#include "system/core/runtime/SYS_Prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The literals hold Slovak letters in UTF-8, which a Latin-1 conversion would garble.
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TFNC_MzdImportZakladneForm::TFNC_MzdImportZakladneForm() {
  setObjectName(S("FNC_MzdImportZakladneForm"));
  setWindowTitle(S("Import základných údajov"));
  auto* pKlient = new QVBoxLayout(PanelClient);
  lblText = new QLabel(S("Funkcia importuje základné údaje zamestnancov zo zadaného adresára klienta."), PanelClient);
  lblText->setObjectName(S("lblText"));
  pKlient->addWidget(lblText);
  auto* pAdresar = new QHBoxLayout();
  pAdresar->addWidget(new QLabel(S("Adresár klienta:"), PanelClient));
  edtAdresar = new QLineEdit(PanelClient);
  edtAdresar->setObjectName(S("edtAdresar"));
  edtAdresar->setMinimumWidth(320);
  auto* btnAdresar = new QPushButton(S("..."), PanelClient);
  btnAdresar->setObjectName(S("btnAdresar"));
  // Keeps Enter for btnOK, as a focused auto-default button would take it.
  btnAdresar->setAutoDefault(false);
  pAdresar->addWidget(edtAdresar);
  pAdresar->addWidget(btnAdresar);
  pKlient->addLayout(pAdresar);
  pKlient->addStretch();
  connect(btnAdresar, &QPushButton::clicked, this, [this] { btnAdresarClick(); });
  btnOK->setDefault(true);
}

bool TFNC_MzdImportZakladneForm::FInit(const QList<int>& aSubjekty) {
  // The base runs first, and its refusal ends the opening before the text is touched.
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  if (nIDFunkcie == 102)
    lblText->setText(S("Funkcia importuje základné údaje zamestnancov zo zadaného adresára klienta\n"
                       "staršieho programu pre DOS."));
  return true;
}

void TFNC_MzdImportZakladneForm::btnAdresarClick() {
  const QString s = SYS_Prompter().FolderName(S("Adresár klienta"), edtAdresar->text());
  // An empty answer keeps the folder already entered.
  if (!s.isEmpty())
    edtAdresar->setText(s);
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MzdImportZakladneForm);
