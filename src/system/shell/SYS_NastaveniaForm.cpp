#include "system/shell/SYS_NastaveniaForm.h"

#include "system/core/IniFile.h"
#include "system/core/SYS_Config.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

TSYS_NastaveniaForm::TSYS_NastaveniaForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Konfigurácia systému"));
  setObjectName(QStringLiteral("TSYS_NastaveniaForm"));
  const TIniFile ini(SYS_Global->IniPath());
  edtServer = new QLineEdit(SYS_Global->GetServer(), this);
  edtServer->setObjectName(QStringLiteral("edtServer"));
  edtZaloha = new QLineEdit(ini.ReadString(Ini::System, Ini::Zaloha, QString()), this);
  edtZaloha->setObjectName(QStringLiteral("edtZaloha"));
  chkKontrolaVerzie = new QCheckBox(QStringLiteral("kontrola novej verzie pri štarte programu"), this);
  chkKontrolaVerzie->setObjectName(QStringLiteral("chkKontrolaVerzie"));
  chkKontrolaVerzie->setChecked(ini.ReadString(Ini::System, Ini::KontrolaVerzie, QStringLiteral("1")) == QLatin1String("1"));
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Databázový server:"), edtServer);
  form->addRow(QStringLiteral("Adresár pre zálohy:"), edtZaloha);
  form->addRow(QString(), chkKontrolaVerzie);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (Save())
      accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  resize(480, 160);
}

void TSYS_NastaveniaForm::Enter(int) { exec(); }

bool TSYS_NastaveniaForm::Save() {
  const QString sZaloha = edtZaloha->text().trimmed();
  if (!sZaloha.isEmpty() && !QDir(sZaloha).exists()) {
    SYS_Error->SetFail(QStringLiteral("Neexistujúci adresár pre odloženie zálohy !"));
    return false;
  }
  SYS_Global->SetServer(edtServer->text().trimmed());
  SYS_Global->SetZaloha(sZaloha);
  TIniFile(SYS_Global->IniPath())
      .WriteString(Ini::System, Ini::KontrolaVerzie, chkKontrolaVerzie->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  return true;
}
