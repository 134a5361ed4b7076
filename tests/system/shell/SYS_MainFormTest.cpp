#include "support/TestDatabase.h"
#include "support/SampleModule.h"
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"
#include "support/TestClientDatabase.h"
#include "support/TestLogin.h"
#include "system/core/SYS_Config.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/shell/SYS_MainForm.h"
#include "system/shell/WIZ_KlientForm.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include "system/ui/dialogs/SYS_NavigationPane.h"
#include <gtest/gtest.h>

namespace {
// The main window of a session with two client firms in kolmarx.ini.
struct TMainWindow {
  TTempHome home;
  TScriptedPrompter prompter;
  TSYS_ConnectionForm module;
  TTestClientDatabase alfa, beta;
  TSYS_Connection owner{QStringLiteral("owner")};
  TSYS_ConnectionForm* pOld = SYS_ConnectionForm;

  TMainWindow() {
    SYS_ConnectionForm = &module;
    SYS_Global->SetServer(alfa.Info().Server());
    const TSYS_Config config(SYS_Global->IniPath());
    config.AddKlient(QStringLiteral("Beta s.r.o."), beta.Name());
    config.AddKlient(QStringLiteral("Alfa a.s."), alfa.Name());
    alfa.Connect(owner, QStringLiteral("ksz"));
    owner.ExecScript(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2025, 'A'), (2026, 'N');"
                                    "INSERT INTO ksz.lokal_param (rok) VALUES (2025), (2026);"
                                    "UPDATE ksz.global_param SET param_value = '2025' WHERE param_name = 'uctovny_rok'"));
  }
  ~TMainWindow() {
    module.SQLConnect.Disconnect(); // before the client databases are dropped
    SYS_Global->sKlient.clear();
    SYS_Global->sUserLogin.clear();
    SYS_Global->sUserPassword.clear();
    SYS_ConnectionForm = pOld;
  }
  void Login(const QString& sLogin, const QString& sPassword) {
    SYS_Global->sUserLogin = sLogin;
    SYS_Global->sUserPassword = sPassword;
  }
  static void Choose(QComboBox* c, const QString& sText) {
    c->setCurrentIndex(c->findText(sText));
    emit c->activated(c->currentIndex());
  }
  static QStringList Items(const QComboBox* c) {
    QStringList a;
    for (int i = 0; i < c->count(); ++i)
      a.append(c->itemText(i));
    return a;
  }
};
} // namespace

// An ordinary login (a member of app, nothing more) opens a client and its
// years, changes year and client, and may not open the client wizard.
TEST(SYS_MainForm, OrdinaryLoginWorksInAClient) {
  TMainWindow t;
  TLogin login(t.alfa, QStringLiteral("app"));
  t.Login(login.sName, login.sPassword);
  TSYS_MainForm form;
  EXPECT_EQ(TMainWindow::Items(form.cmbKlient),
            QStringList({QStringLiteral("< nevybratý >"), QStringLiteral("Alfa a.s."), QStringLiteral("Beta s.r.o.")}));
  EXPECT_FALSE(form.cmbRok->isEnabled());
  EXPECT_TRUE(form.statusBar()->findChildren<QLabel*>().value(0)->text().endsWith(login.sName));

  TMainWindow::Choose(form.cmbKlient, QStringLiteral("Alfa a.s."));
  EXPECT_EQ(SYS_Global->sKlient, QStringLiteral("Alfa a.s."));
  EXPECT_EQ(TMainWindow::Items(form.cmbRok), QStringList({QStringLiteral("2025"), QStringLiteral("2026")}));
  EXPECT_EQ(form.cmbRok->currentText(), QStringLiteral("2025")) << "the client's stored current year";
  EXPECT_EQ(SYS_Global->sRok, QStringLiteral("2025"));
  EXPECT_EQ(SYS_Global->GetCurDate(), QDate(2025, 12, 31));
  EXPECT_FALSE(form.btnUziv->isEnabled());
  EXPECT_EQ(t.module.SQLConnect.Value(QStringLiteral("SELECT current_user")).toString(), QStringLiteral("app"));

  TMainWindow::Choose(form.cmbRok, QStringLiteral("2026"));
  EXPECT_EQ(SYS_Global->sRok, QStringLiteral("2026"));

  TMainWindow::Choose(form.cmbKlient, QStringLiteral("< nevybratý >"));
  EXPECT_TRUE(SYS_Global->sKlient.isEmpty());
  EXPECT_FALSE(t.module.SQLConnect.IsConnected());
  EXPECT_TRUE(form.btnUziv->isEnabled());
  form.btnUziv->click();
  ASSERT_FALSE(t.prompter.aMessages.isEmpty());
  EXPECT_EQ(t.prompter.aMessages.last().sText, QStringLiteral("Správu klientov môže vykonávať len administrátor !"));
  form.btnKonfig->click();
  EXPECT_EQ(t.prompter.aMessages.last().sText, QStringLiteral("Konfiguráciu systému môže meniť len administrátor !"));
}

// A wrong password: the failure is reported and the window goes back to no client.
TEST(SYS_MainForm, FailedConnectionReturnsToNoClient) {
  TMainWindow t;
  TLogin login(t.alfa, QStringLiteral("app"));
  t.Login(login.sName, QStringLiteral("zlé heslo"));
  TSYS_MainForm form;
  TMainWindow::Choose(form.cmbKlient, QStringLiteral("Beta s.r.o."));
  EXPECT_EQ(form.cmbKlient->currentIndex(), 0);
  EXPECT_TRUE(SYS_Global->sKlient.isEmpty());
  EXPECT_FALSE(form.cmbRok->isEnabled());
  ASSERT_EQ(t.prompter.aMessages.size(), 1);
  EXPECT_TRUE(t.prompter.aMessages[0].sText.startsWith(QStringLiteral("Neplatné heslo alebo prihlásený užívateľ")));
}

// An administrator opens the client wizard and creates a client firm, which the
// list then shows and opens.
TEST(SYS_MainForm, AdministratorCreatesAClientInTheWizard) {
  TMainWindow t;
  t.Login(t.alfa.Info().sUser, t.alfa.Info().sPassword);
  // The program folder holds the script library, as an installation does.
  ASSERT_TRUE(QFile::copy(TTestClientDatabase::LibraryFolder() + QStringLiteral("libkolmarsql.so"),
                          t.home.File(QStringLiteral("libkolmarsql.so"))));
  TSYS_MainForm form;
  const QString sDatabase = t.alfa.Name() + QStringLiteral("_novy");
  bool bShown = false;
  QTimer::singleShot(0, [&] {
    auto* wizard = qobject_cast<TWIZ_KlientForm*>(QApplication::activeModalWidget());
    bShown = wizard != nullptr;
    if (!wizard)
      return;
    wizard->edtNazov->setText(QStringLiteral("Gama s.r.o."));
    wizard->edtDatabaza->setText(sDatabase);
    wizard->findChild<QPushButton*>(QStringLiteral("btnVytvor"))->click();
    if (wizard->isVisible())
      wizard->reject(); // the creation failed: its message tells why
  });
  form.btnUziv->click();
  EXPECT_TRUE(bShown);
  EXPECT_EQ(SYS_Global->sKlient, QStringLiteral("Gama s.r.o.")) << t.prompter.aMessages.value(0).sText.toStdString();
  EXPECT_EQ(form.cmbKlient->currentText(), QStringLiteral("Gama s.r.o."));
  EXPECT_GT(form.cmbRok->count(), 0);
  TMainWindow::Choose(form.cmbKlient, QStringLiteral("< nevybratý >"));
  TSYS_Connection admin(QStringLiteral("admin"));
  TConnectInfo i = t.alfa.Info();
  i.sDatabase = QStringLiteral("postgres");
  admin.Connect(i);
  DropTestDatabase(admin, sDatabase);
}

// A folder whose class has no window reports it, and the recent items still
// note the opening.
TEST(SYS_MainForm, FolderWithoutWindowClassIsReportedAndNoted) {
  TMainWindow t;
  SampleModule::Install(t.owner);
  t.owner.Exec(QStringLiteral("UPDATE ksz.triedy SET trieda_prehlad = 'TSMP_NieJePrehlad' WHERE cislo_triedy = 9001"));
  t.Login(t.alfa.Info().sUser, t.alfa.Info().sPassword);
  TSYS_MainForm form;
  TMainWindow::Choose(form.cmbKlient, QStringLiteral("Alfa a.s."));
  ASSERT_EQ(SYS_Global->sKlient, QStringLiteral("Alfa a.s."));
  t.prompter.aMessages.clear();
  emit form.pNavigation->RunClassRequested(SampleModule::nZlozka);
  ASSERT_EQ(t.prompter.aMessages.size(), 1);
  EXPECT_EQ(t.prompter.aMessages[0].sText,
            QStringLiteral("Chyba pri otvorení zložky 9001 !\r\rChybové hlásenie:\rObjekt nie je implementovaný !"));
  EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.nedavne WHERE cislo_zlozky = 9001")).toInt(), 1);
  emit form.pNavigation->RunClassRequested(12345);
  EXPECT_TRUE(t.prompter.aMessages.last().sText.endsWith(QStringLiteral("Zložka č. 12345 neexistuje v databáze !")));
}
