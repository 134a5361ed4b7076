#include "system/shell/SYS_NastaveniaForm.h"

#include "system/core/IniFile.h"
#include "system/core/SYS_Config.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_MainNotify.h"
#include "system/core/SYS_PonukaZalohy.h"
#include "system/shell/SYS_KlientZoznam.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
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
  btnZoznamKlientov = new QPushButton(QStringLiteral("Upraviť zoznam klientov podľa obsahu servera"), this);
  btnZoznamKlientov->setObjectName(QStringLiteral("btnZoznamKlientov"));
  btnZoznamKlientov->setAutoDefault(false);
  connect(btnZoznamKlientov, &QPushButton::clicked, this, &TSYS_NastaveniaForm::UpravitZoznamKlientov);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Databázový server:"), edtServer);
  form->addRow(QStringLiteral("Adresár pre zálohy:"), edtZaloha);
  form->addRow(QString(), chkKontrolaVerzie);
  form->addRow(QString(), btnZoznamKlientov);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (Save())
      accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  resize(480, 190);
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

bool TSYS_NastaveniaForm::UpravitZoznamKlientov() {
  QStringList aPridane;
  try {
    aPridane = TSYS_KlientZoznam::DoplnZoServera();
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Zoznam klientov sa nepodarilo upraviť podľa obsahu servera !"), e.Text()));
    return false;
  }
  if (SYS_Global->pMainNotify)
    SYS_Global->pMainNotify->ResetKlient();
  SYS_Error->SetInfo(aPridane.isEmpty()
                         ? QStringLiteral("Na serveri nie je databáza klienta, ktorá by chýbala v zozname klientov.")
                         : QStringLiteral("Do zoznamu klientov boli pridané databázy:\r\r") +
                               aPridane.join(QStringLiteral("\r")));
  return true;
}

void InstallSYS_NastaveniaForm() {
  SYS_PonukaZalohy() = [] {
    TSYS_NastaveniaForm form;
    form.Enter(TSYS_NastaveniaForm::nZalozkaZaloha);
  };
}
