/*
 * Lets the user type or pick the CSV file to import and hands its name back through Subor(). The
 * browse button's handler writes into the same edit that can be typed in, so the edit's text is
 * the only place the choice is kept. Whether the file exists is not checked here.
 */
#include "payroll/employees/FNC_MzdImportIcpvForm.h"

#include "system/core/runtime/SYS_Prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFNC_MzdImportIcpvForm::TFNC_MzdImportIcpvForm() {
  setObjectName(QStringLiteral("FNC_MzdImportIcpvForm"));
  setWindowTitle(QStringLiteral("Import IČPV z CSV súboru"));
  btnCancel->setText(QStringLiteral("Skonči"));
  auto* pKlient = new QVBoxLayout(PanelClient);
  pKlient->addWidget(new QLabel(QStringLiteral("Nasledovná funkcia vykoná:"), PanelClient));
  rbImport = new QRadioButton(QStringLiteral("import IČPV z CSV súboru"), PanelClient);
  rbImport->setObjectName(QStringLiteral("rbImport"));
  rbImport->setChecked(true);
  pKlient->addWidget(rbImport);
  auto* pSubor = new QHBoxLayout();
  edtSubor = new QLineEdit(PanelClient);
  edtSubor->setObjectName(QStringLiteral("edtSubor"));
  edtSubor->setMinimumWidth(320);
  auto* btnSubor = new QPushButton(QStringLiteral("..."), PanelClient);
  btnSubor->setObjectName(QStringLiteral("btnSubor"));
  // In a QDialog a push button is auto-default and takes Enter while it has the focus; switched
  // off, Enter stays with btnOK.
  btnSubor->setAutoDefault(false);
  pSubor->addWidget(edtSubor);
  pSubor->addWidget(btnSubor);
  pKlient->addLayout(pSubor);
  pKlient->addStretch();
  connect(btnSubor, &QPushButton::clicked, this, [this] { btnSuborClick(); });
  btnOK->setDefault(true);
  edtSubor->setFocus();
}

// The text as it stands, neither trimmed nor checked, so it may be empty.
QString TFNC_MzdImportIcpvForm::Subor() const { return edtSubor->text(); }

void TFNC_MzdImportIcpvForm::btnSuborClick() {
  const QString s = SYS_Prompter().OpenFileName(windowTitle(), edtSubor->text(), QStringLiteral("CSV súbory (*.CSV)|*.CSV"));
  // An empty answer from the picker leaves the path already entered.
  if (!s.isEmpty())
    edtSubor->setText(s);
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MzdImportIcpvForm);
