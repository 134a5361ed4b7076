#include "support/Klavesnica.h"
#include "support/TestDatabase.h"
#include "support/SampleModule.h"
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"
#include "support/TestClientDatabase.h"
#include "support/TestLogin.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/shell/SYS_MainForm.h"
#include "system/shell/WIZ_KlientForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include "system/ui/dialogs/SYS_NavigationPane.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTreeWidgetItemIterator>
#include <QTest>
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
  // The main window shown, with the administrator logged in to Alfa.
  void Open(TSYS_MainForm& form) {
    form.resize(1200, 800);
    form.show();
    Choose(form.cmbKlient, QStringLiteral("Alfa a.s."));
    QApplication::processEvents();
  }
  // The names of the delivered folders in the menu tree.
  QStringList Folders() {
    const TSYS_Result r = owner.Exec(QStringLiteral(
        "SELECT z.nazov FROM ksz.strom s JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka ORDER BY z.nazov"));
    QStringList a;
    for (int i = 0; i < r.RowCount(); ++i)
      a.append(r.AsString(i, 0).trimmed());
    a.removeDuplicates();
    return a;
  }
};

QImage Image(const QIcon& icon) { return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); }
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
    // The new client's job, its name, the database typed over the proposed one,
    // double-entry bookkeeping, and Enter through to the creation.
    wizard->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(wizard));
    QTest::keyClick(wizard->R1, Qt::Key_Return);
    TKlavesnica::Prepis(wizard->edtOznac, QStringLiteral("Gama s.r.o."));
    TKlavesnica::Prepis(wizard->edtDatabaza, sDatabase);
    wizard->chkPU->setFocus();
    QTest::keyClick(wizard->chkPU, Qt::Key_Space);
    QTest::keyClick(wizard->chkPU, Qt::Key_Return);
    QTest::keyClick(wizard->btnVytvor, Qt::Key_Return);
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

// The main window and a folder window carry the program's own icon, not the toolkit's.
TEST(SYS_MainForm, MainAndFolderWindowsCarryTheProgramsIcon) {
  TMainWindow t;
  t.Login(t.alfa.Info().sUser, t.alfa.Info().sPassword);
  const QImage program = Image(ProgramIcon());
  ASSERT_FALSE(program.isNull());
  EXPECT_FALSE(program == Image(QApplication::style()->standardIcon(QStyle::SP_TitleBarMenuButton)));
  TSYS_MainForm form;
  t.Open(form);
  ASSERT_EQ(SYS_Global->sKlient, QStringLiteral("Alfa a.s.")) << t.prompter.aMessages.value(0).sText.toStdString();
  EXPECT_TRUE(Image(form.windowIcon()) == program) << "the main window";

  ASSERT_TRUE(form.RunClass(17)) << t.prompter.aMessages.value(0).sText.toStdString(); // the chart of accounts
  QMdiSubWindow* pWindow = form.mdiArea->activeSubWindow();
  ASSERT_NE(pWindow, nullptr);
  EXPECT_FALSE(pWindow->windowIcon().isNull());
  EXPECT_TRUE(Image(pWindow->windowIcon()) == program) << "the folder window";
  form.close();
}

// Until the user has set a width, the navigation pane shows every delivered folder
// name whole when the menu tree is expanded; a stored width is the user's and stays.
TEST(SYS_MainForm, NavigationPaneShowsTheDeliveredFolderNamesWhole) {
  struct {
    int nStored; // 0: none stored
  } cases[] = {{0}, {150}};
  for (const auto& c : cases) {
    TMainWindow t;
    t.Login(t.alfa.Info().sUser, t.alfa.Info().sPassword);
    if (c.nStored > 0)
      TSYS_Config(SYS_Global->IniPath()).SetNavBar(c.nStored, 0, false);
    const QStringList aFolders = t.Folders();
    ASSERT_FALSE(aFolders.isEmpty());
    TSYS_MainForm form;
    t.Open(form);
    ASSERT_EQ(SYS_Global->sKlient, QStringLiteral("Alfa a.s.")) << t.prompter.aMessages.value(0).sText.toStdString();
    if (c.nStored > 0) {
      EXPECT_EQ(form.pNavigation->width(), c.nStored);
      continue;
    }
    TSYS_NavigationTree* pTree = form.pNavigation->dxMainTree;
    pTree->expandAll();
    QApplication::processEvents();
    const QFontMetrics fm = pTree->fontMetrics();
    const int nIcon = pTree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, pTree);
    // Icon and text each keep the style's focus margin on both sides.
    const int nMargins = 4 * (pTree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, pTree) + 1);
    QStringList aFound;
    for (QTreeWidgetItemIterator it(pTree); *it; ++it) {
      const QTreeWidgetItem* pItem = *it;
      if (!aFolders.contains(pItem->text(0)))
        continue;
      aFound.append(pItem->text(0));
      const QRect r = pTree->visualItemRect(pItem);
      const int nNeeded = r.left() + nIcon + nMargins + fm.horizontalAdvance(pItem->text(0));
      EXPECT_LE(nNeeded, pTree->viewport()->width()) << pItem->text(0).toStdString();
    }
    aFound.removeDuplicates();
    EXPECT_EQ(aFound.size(), aFolders.size()) << aFound.join(QStringLiteral(", ")).toStdString();
  }
}

// The user picks the client from the list by the arrow keys and leaves it by Tab or
// by Enter: the client opens under the application role, and the user's id came
// with the login, so that asking for it later costs no trip.
TEST(SYS_MainForm, ClientChosenByKeysLogsInWithTheUsersId) {
  const QString s = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TMainWindow t;
    TLogin login(t.alfa, QStringLiteral("app"));
    t.owner.Exec(QStringLiteral("INSERT INTO ksz.uzivatelia (cislo_subjektu, login_sql, plny_nazov) VALUES (77, :l, 'Jana Nová')"),
                 {{QStringLiteral("l"), login.sName}});
    t.Login(login.sName, login.sPassword);
    TSYS_MainForm form;
    form.resize(1200, 800);
    ASSERT_TRUE(TKlavesnica::Zobraz(form));
    ASSERT_TRUE(TKlavesnica::Vyber(form.cmbKlient, QStringLiteral("Alfa a.s."), odchod));
    ASSERT_EQ(SYS_Global->sKlient, QStringLiteral("Alfa a.s.")) << t.prompter.aMessages.size();
    TSYS_Connection& c = t.module.SQLConnect;
    const qint64 nOd = c.Counts().nTrips;
    const int nUzivatel = t.module.FGetUzivatel();
    const qint64 nCesty = c.Counts().nTrips - nOd;
    const QString sRola = c.Value(QStringLiteral("SELECT current_user")).toString();
    sVysledok = QStringLiteral("%1|%2|%3|%4").arg(nUzivatel).arg(nCesty).arg(sRola, form.cmbRok->currentText());
  });
  EXPECT_EQ(s, QStringLiteral("77|0|app|2025"));
}
