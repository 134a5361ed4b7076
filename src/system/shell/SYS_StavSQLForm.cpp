#include "system/shell/SYS_StavSQLForm.h"

#include "system/core/config/IniFile.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/files/SYS_Process.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/connection/SYS_Connection.h"

#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSysInfo>
#include <QThread>
#include <QVBoxLayout>

namespace {

const QString sRunning = QStringLiteral("ssRunning"), sStopped = QStringLiteral("ssStopped");
constexpr int nCasPrikazuMs = 60000;

QPushButton* Tlacidlo(const QString& sText, const char* sMeno, QWidget* parent) {
  auto* p = new QPushButton(sText, parent);
  p->setObjectName(QString::fromLatin1(sMeno));
  p->setAutoDefault(false);
  return p;
}

void Farba(QLabel* p, const char* sFarba) { p->setStyleSheet(QStringLiteral("color: %1; font-weight: bold").arg(QLatin1String(sFarba))); }

} // namespace

TSYS_StavSQLForm::TSYS_StavSQLForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TSYS_StavSQLForm"));
  setWindowTitle(QStringLiteral("Stav SQL"));
  const auto hodnota = [this](QLabel*& p, const char* sMeno) {
    p = new QLabel(this);
    p->setObjectName(QString::fromLatin1(sMeno));
  };
  hodnota(lblComputer, "lblComputer");
  hodnota(lblSQL, "lblSQL");
  hodnota(lblService, "lblService");
  hodnota(lblServiceState, "lblServiceState");
  lblServiceState->setText(QStringLiteral("no_state"));
  Farba(lblServiceState, "black");
  btnCheck = Tlacidlo(QStringLiteral("Kontrola stavu SQL"), "btnCheck", this);
  btnRun = Tlacidlo(QStringLiteral("Spustiť službu SQL"), "btnRun", this);
  btnStop = Tlacidlo(QStringLiteral("Zastaviť službu SQL"), "btnStop", this);
  connect(btnCheck, &QPushButton::clicked, this, &TSYS_StavSQLForm::btnCheckClick);
  connect(btnRun, &QPushButton::clicked, this, &TSYS_StavSQLForm::btnRunClick);
  connect(btnStop, &QPushButton::clicked, this, &TSYS_StavSQLForm::btnStopClick);
  pbSQL = new QProgressBar(this);
  pbSQL->setObjectName(QStringLiteral("pbSQL"));
  pbSQL->setRange(0, 20);
  pbSQL->setValue(0);
  pbSQL->setTextVisible(false);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Názov počítača:"), lblComputer);
  form->addRow(QStringLiteral("Inštancia SQL servera:"), lblSQL);
  form->addRow(QStringLiteral("Názov služby SQL servera:"), lblService);
  form->addRow(QStringLiteral("Stav služby SQL servera:"), lblServiceState);
  auto* tlacidla = new QHBoxLayout;
  tlacidla->addWidget(btnCheck);
  tlacidla->addWidget(btnRun);
  tlacidla->addWidget(btnStop);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(tlacidla);
  layout->addWidget(pbSQL);
}

bool TSYS_StavSQLForm::NaTomtoPocitaci(const QString& sHost) {
  const QString s = sHost.trimmed().toLower();
  return s == QLatin1String("localhost") || s == QLatin1String("127.0.0.1") || s == QLatin1String("::1") ||
         s == QSysInfo::machineHostName().toLower();
}

// The command of key sKluc: a program and its arguments, split as a command line is
// (quotes group, nothing is run through a shell); by default the local server's
// script beside the program's folder with sPredvoleny.
QStringList TSYS_StavSQLForm::Prikaz(const QString& sKluc, const QString& sPredvoleny) const {
  const QString s = TIniFile(SYS_Global->IniPath()).ReadString(Ini::System, sKluc, QString()).trimmed();
  if (!s.isEmpty())
    return QProcess::splitCommand(s);
  return {QDir(SYS_Global->sExePath).filePath(QStringLiteral("../../scripts/local-server.sh")), sPredvoleny};
}

QString TSYS_StavSQLForm::Stav() {
  const QStringList a = Prikaz(QStringLiteral("ServerStav"), QStringLiteral("status"));
  const int nKod = ExecExitCode(a.value(0), a.mid(1), nCasPrikazuMs);
  return nKod == 0 ? sRunning : nKod == 3 ? sStopped : QString();
}

void TSYS_StavSQLForm::UkazStav() {
  const QString sStav = lblServiceState->text();
  const bool bBezi = sStav == sRunning;
  lblServiceState->setText((bBezi ? QStringLiteral("OK (") : QStringLiteral("CHYBA (")) + sStav + QLatin1Char(')'));
  Farba(lblServiceState, bBezi ? "green" : "red");
  btnRun->setEnabled(!bBezi);
  btnStop->setEnabled(bBezi);
}

bool TSYS_StavSQLForm::Priprav(const QString& sServer) {
  const QString sHost = TConnectInfo::FromServer(sServer).sHost;
  lblComputer->setText(QSysInfo::machineHostName());
  lblSQL->setText(sServer);
  const QStringList aStav = Prikaz(QStringLiteral("ServerStav"), QStringLiteral("status"));
  lblService->setText(QDir::toNativeSeparators(aStav.join(QLatin1Char(' '))));
  if (!NaTomtoPocitaci(sHost)) {
    const int nOdpoveda = ExecExitCode(QStringLiteral("pg_isready"),
                                       {QStringLiteral("-q"), QStringLiteral("-h"), sHost, QStringLiteral("-p"),
                                        QString::number(TConnectInfo::FromServer(sServer).nPort)},
                                       nCasPrikazuMs);
    lblServiceState->setText(QStringLiteral("( služba SQL beží na inom počítači, kontrola nie je možná )") +
                             (nOdpoveda == 0 ? QStringLiteral("\nServer odpovedá.") : QStringLiteral("\nServer neodpovedá.")));
    Farba(lblServiceState, "red");
    for (QPushButton* p : {btnCheck, btnRun, btnStop})
      p->setEnabled(false);
    return true;
  }
  const QString sStav = Stav();
  if (sStav.isEmpty()) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri inicializácií okna, chybové hlásenie: Nepodarilo sa zistiť stav SQL servera !"));
    return false;
  }
  lblServiceState->setText(sStav);
  UkazStav();
  return true;
}

void TSYS_StavSQLForm::Enter(const QString& sServer) {
  if (Priprav(sServer))
    exec();
}

void TSYS_StavSQLForm::btnCheckClick() {
  const QString sStav = Stav();
  if (sStav.isEmpty()) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri kontrole stavu SQL, chybové hlásenie: Nepodarilo sa zistiť stav SQL servera !"));
    lblServiceState->setText(QStringLiteral("no_state"));
  } else {
    lblServiceState->setText(sStav);
  }
  UkazStav();
}

void TSYS_StavSQLForm::Spusti(const QString& sKluc, const QString& sPredvoleny, const QString& sChyba) {
  for (QPushButton* p : {btnCheck, btnRun, btnStop})
    p->setEnabled(false);
  const QStringList a = Prikaz(sKluc, sPredvoleny);
  if (StartProcess(a.value(0), a.mid(1)) == 0)
    SYS_Error->SetFail(sChyba + QStringLiteral("Príkaz \"%1\" sa nepodarilo spustiť !").arg(a.join(QLatin1Char(' '))));
  else
    for (int i = 1; i <= 20; ++i) {
      pbSQL->setValue(i);
      QApplication::processEvents();
      QThread::msleep(nKrokMs);
    }
  pbSQL->setValue(0);
  btnCheck->setEnabled(true);
  btnCheckClick();
}

void TSYS_StavSQLForm::btnRunClick() {
  Spusti(QStringLiteral("ServerStart"), QStringLiteral("start"), QStringLiteral("Chyba pri spustení SQL, chybové hlásenie: "));
}

void TSYS_StavSQLForm::btnStopClick() {
  if (SYS_Prompter().Question(QStringLiteral("Zastavenie servera odpojí všetkých užívateľov. Skutočne chcete pokračovať ?")) !=
      TAnswer::Yes)
    return;
  Spusti(QStringLiteral("ServerStop"), QStringLiteral("stop"), QStringLiteral("Chyba pri zastavení SQL, chybové hlásenie: "));
}
