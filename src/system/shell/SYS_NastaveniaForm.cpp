#include "system/shell/SYS_NastaveniaForm.h"

#include "system/core/IniFile.h"
#include "system/core/SYS_Config.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_MainNotify.h"
#include "system/core/SYS_PonukaZalohy.h"
#include "system/core/SYS_Prompter.h"
#include "system/data/SYS_Zalohovanie.h"
#include "system/shell/SYS_KlientZoznam.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QProgressBar* Teplomer(QWidget* parent, const QString& sMeno) {
  auto* p = new QProgressBar(parent);
  p->setObjectName(sMeno);
  p->setRange(0, 100);
  p->setValue(0);
  p->setVisible(false);
  return p;
}

// The bar follows the running work; the window stays drawn meanwhile.
void Posun(QProgressBar* p, int nPos) {
  p->setVisible(nPos >= 0);
  if (nPos >= 0)
    p->setValue(nPos);
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QPushButton* Tlacidlo(const QString& sText, const QString& sMeno, QWidget* parent) {
  auto* p = new QPushButton(sText, parent);
  p->setObjectName(sMeno);
  p->setAutoDefault(false);
  return p;
}

} // namespace

TSYS_NastaveniaForm::TSYS_NastaveniaForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Konfigurácia systému"));
  setObjectName(QStringLiteral("TSYS_NastaveniaForm"));
  pZalozky = new QTabWidget(this);
  pZalozky->setObjectName(QStringLiteral("PageControl"));
  // The backup belongs to the chosen client; the restore makes a new one.
  if (!SYS_Global->sKlient.isEmpty() && !SYS_Global->sDatabaza.isEmpty()) {
    tsZaloha = StranaZalohy();
    pZalozky->addTab(tsZaloha, QStringLiteral("Záloha databázy"));
  }
  tsObnova = StranaObnovy();
  pZalozky->addTab(tsObnova, QStringLiteral("Obnova databázy"));
  tsRozsirene = StranaRozsirene();
  pZalozky->addTab(tsRozsirene, QStringLiteral("Rozšírené nastavenia"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (Save())
      accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pZalozky);
  layout->addWidget(buttons);
  resize(560, 260);
}

QWidget* TSYS_NastaveniaForm::StranaZalohy() {
  auto* p = new QWidget(this);
  p->setObjectName(QStringLiteral("tsZaloha"));
  lblDatum = new QLabel(TSYS_Zalohovanie::PoslednaZaloha(SYS_Global->GetGlobalVar(SYS_Global->sgDatumZalohy)), p);
  lblDatum->setObjectName(QStringLiteral("lblDatum"));
  const QString sAdresar = SYS_Global->GetZaloha();
  lblAdresar = new QLabel(sAdresar.isEmpty() ? QStringLiteral("Nie je nastavený.") : sAdresar, p);
  lblAdresar->setObjectName(QStringLiteral("lblCesta"));
  pbZaloha = Teplomer(p, QStringLiteral("pbZaloha"));
  btnZaloha = Tlacidlo(QStringLiteral("Zálohovať"), QStringLiteral("btnZaloha"), p);
  connect(btnZaloha, &QPushButton::clicked, this, &TSYS_NastaveniaForm::Zalohovat);
  auto* form = new QFormLayout(p);
  form->addRow(QStringLiteral("Dátum poslednej zálohy:"), lblDatum);
  form->addRow(QStringLiteral("Zálohovať do adresára:"), lblAdresar);
  form->addRow(QString(), pbZaloha);
  form->addRow(QString(), btnZaloha);
  return p;
}

QWidget* TSYS_NastaveniaForm::StranaObnovy() {
  auto* p = new QWidget(this);
  p->setObjectName(QStringLiteral("tsObnova"));
  edtSuborObnovy = new QLineEdit(p);
  edtSuborObnovy->setObjectName(QStringLiteral("edtSuborObnovy"));
  auto* btnSubor = Tlacidlo(QStringLiteral("..."), QStringLiteral("btnSuborObnovy"), p);
  connect(btnSubor, &QPushButton::clicked, this, [this] {
    const QString s = QFileDialog::getOpenFileName(this, QStringLiteral("Súbor zálohy"), SYS_Global->GetZaloha(),
                                                   QStringLiteral("Zálohy (*.backup);;Všetky súbory (*)"));
    if (!s.isEmpty())
      edtSuborObnovy->setText(s);
  });
  auto* subor = new QHBoxLayout;
  subor->addWidget(edtSuborObnovy);
  subor->addWidget(btnSubor);
  edtDatabazaObnovy = new QLineEdit(p);
  edtDatabazaObnovy->setObjectName(QStringLiteral("edtDatabazaObnovy"));
  pbObnova = Teplomer(p, QStringLiteral("pbObnova"));
  btnObnova = Tlacidlo(QStringLiteral("Obnova databázy"), QStringLiteral("btnObnova"), p);
  connect(btnObnova, &QPushButton::clicked, this, &TSYS_NastaveniaForm::Obnovit);
  auto* form = new QFormLayout(p);
  form->addRow(new QLabel(QStringLiteral("Záloha sa obnoví do novej databázy klienta, žiadna existujúca databáza "
                                         "sa neprepíše."),
                          p));
  form->addRow(QStringLiteral("Súbor zálohy:"), subor);
  form->addRow(QStringLiteral("Nová databáza:"), edtDatabazaObnovy);
  form->addRow(QString(), pbObnova);
  form->addRow(QString(), btnObnova);
  return p;
}

QWidget* TSYS_NastaveniaForm::StranaRozsirene() {
  auto* p = new QWidget(this);
  p->setObjectName(QStringLiteral("tsExtended"));
  const TIniFile ini(SYS_Global->IniPath());
  edtServer = new QLineEdit(SYS_Global->GetServer(), p);
  edtServer->setObjectName(QStringLiteral("edtServer"));
  edtZaloha = new QLineEdit(ini.ReadString(Ini::System, Ini::Zaloha, QString()), p);
  edtZaloha->setObjectName(QStringLiteral("edtZaloha"));
  chkKontrolaVerzie = new QCheckBox(QStringLiteral("kontrola novej verzie pri štarte programu"), p);
  chkKontrolaVerzie->setObjectName(QStringLiteral("chkKontrolaVerzie"));
  chkKontrolaVerzie->setChecked(ini.ReadString(Ini::System, Ini::KontrolaVerzie, QStringLiteral("1")) == QLatin1String("1"));
  btnZoznamKlientov = Tlacidlo(QStringLiteral("Upraviť zoznam klientov podľa obsahu servera"),
                               QStringLiteral("btnZoznamKlientov"), p);
  connect(btnZoznamKlientov, &QPushButton::clicked, this, &TSYS_NastaveniaForm::UpravitZoznamKlientov);
  auto* form = new QFormLayout(p);
  form->addRow(QStringLiteral("Databázový server:"), edtServer);
  form->addRow(QStringLiteral("Adresár pre zálohy:"), edtZaloha);
  form->addRow(QString(), chkKontrolaVerzie);
  form->addRow(QString(), btnZoznamKlientov);
  return p;
}

void TSYS_NastaveniaForm::Enter(int nZalozka) {
  QWidget* pStrana = nZalozka == nZalozkaZaloha   ? tsZaloha
                     : nZalozka == nZalozkaObnova ? tsObnova
                     : nZalozka == nZalozkaRozsirene ? tsRozsirene
                                                     : nullptr;
  pZalozky->setCurrentIndex(pStrana ? pZalozky->indexOf(pStrana) : 0);
  exec();
}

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

bool TSYS_NastaveniaForm::Zalohovat() {
  if (SYS_Prompter().Question(QStringLiteral("Skutočne chcete spustiť zálohovanie údajov ?")) != TAnswer::Yes)
    return false;
  btnZaloha->setEnabled(false);
  TSYS_Zalohovanie zaloha;
  zaloha.OnProgress = [this](int nPos) { Posun(pbZaloha, nPos); };
  const bool bOk = zaloha.Zalohuj();
  btnZaloha->setEnabled(true);
  if (!bOk)
    return false;
  lblDatum->setText(TSYS_Zalohovanie::PoslednaZaloha(SYS_Global->GetGlobalVar(SYS_Global->sgDatumZalohy)));
  SYS_Error->SetInfo(QStringLiteral("Zálohovanie bolo úspešne dokončené !\r\rSúbor zálohy: ") +
                     QDir::toNativeSeparators(zaloha.Subor()));
  accept();
  return true;
}

bool TSYS_NastaveniaForm::Obnovit() {
  const QString sSubor = edtSuborObnovy->text().trimmed();
  const QString sDatabaza = edtDatabazaObnovy->text().trimmed();
  if (SYS_Prompter().Question(QStringLiteral("Skutočne chcete spustiť obnovu údajov ?")) != TAnswer::Yes)
    return false;
  btnObnova->setEnabled(false);
  TSYS_Zalohovanie obnova;
  obnova.OnProgress = [this](int nPos) { Posun(pbObnova, nPos); };
  const bool bOk = obnova.Obnov(sSubor, sDatabaza);
  btnObnova->setEnabled(true);
  if (!bOk)
    return false;
  // The restored database is a client of its own, listed under its name.
  const TSYS_Config config(SYS_Global->IniPath());
  const QList<TKlientIni> aKlienti = config.Klienti();
  const bool bUvedena = std::any_of(aKlienti.cbegin(), aKlienti.cend(),
                                    [&](const TKlientIni& k) { return k.sDatabaza.trimmed() == sDatabaza; });
  if (!bUvedena && !config.FindKlient(sDatabaza) && config.AddKlient(sDatabaza, sDatabaza) == 0)
    SYS_Error->SetWarning(QStringLiteral("Klienta sa nepodarilo zapísať do súboru \"%1\": %2 !")
                              .arg(SYS_Global->IniPath(), config.ErrorString()));
  if (SYS_Global->pMainNotify)
    SYS_Global->pMainNotify->ResetKlient();
  SYS_Error->SetInfo(QStringLiteral("Obnova údajov bola úspešne dokončená !"));
  accept();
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
