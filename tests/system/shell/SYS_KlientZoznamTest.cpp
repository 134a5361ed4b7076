#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"
#include "support/TestClientDatabase.h"
#include "support/TestDatabase.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/shell/SYS_KlientZoznam.h"
#include "system/shell/SYS_MainForm.h"
#include "system/shell/SYS_NastaveniaForm.h"
#include "system/shell/WIZ_KlientForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The main window of an administrator's session on a server with the client
// databases alfa (listed as "Alfa a.s.") and beta (not listed), databases that
// are no client databases, and the entry "Stará" whose database is gone.
struct TServer {
  TTempHome home;
  TScriptedPrompter prompter;
  TSYS_ConnectionForm module;
  TSYS_ConnectionForm* pOld = SYS_ConnectionForm;
  TTestClientDatabase alfa, beta, textVerzia, bezVerzie;
  TTestDatabase prazdna, cudziaSchema;
  TSYS_Connection server{QStringLiteral("server")};
  const QString sZaniknuta = QStringLiteral("zaniknuta_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
  std::unique_ptr<TSYS_MainForm> form;

  TServer() {
    SYS_ConnectionForm = &module;
    // The program folder holds the script library, as an installation does: the
    // wizard checks its version.
    QFile::copy(TTestClientDatabase::LibraryFolder() + QStringLiteral("libkolmarsql.so"),
                home.File(QStringLiteral("libkolmarsql.so")));
    SYS_Global->SetServer(alfa.Info().Server());
    SYS_Global->sUserLogin = alfa.Info().sUser;
    SYS_Global->sUserPassword = alfa.Info().sPassword;
    const TSYS_Config config(SYS_Global->IniPath());
    config.AddKlient(QStringLiteral("Alfa a.s."), alfa.Name());
    config.AddKlient(QStringLiteral("Stará"), sZaniknuta);
    Owner(textVerzia, QStringLiteral("UPDATE ksz.global_param SET param_value = 'dva' WHERE param_name = 'verzia_klienta'"));
    Owner(bezVerzie, QStringLiteral("DELETE FROM ksz.global_param WHERE param_name = 'verzia_klienta'"));
    // The tables of a client database in a schema ksz that another role owns.
    TSYS_Connection c(QStringLiteral("cudzia"));
    c.Connect(cudziaSchema.Info());
    c.ExecScript(QStringLiteral(
        "SET ROLE kolmar_admin;"
        "CREATE SCHEMA ksz; GRANT USAGE ON SCHEMA ksz TO ksz;"
        "CREATE TABLE ksz.firma (rok integer); CREATE TABLE ksz.global_param (param_name text, param_value text);"
        "INSERT INTO ksz.global_param VALUES ('verzia_klienta', '2.64.05');"
        "GRANT SELECT ON ksz.firma, ksz.global_param TO ksz"));
    TConnectInfo i = alfa.Info();
    i.sDatabase = QStringLiteral("postgres");
    server.Connect(i);
    form = std::make_unique<TSYS_MainForm>();
    prompter.aMessages.clear();
  }
  ~TServer() {
    form.reset();
    module.SQLConnect.Disconnect(); // before the client databases are dropped
    SYS_Global->sKlient.clear();
    SYS_Global->sUserLogin.clear();
    SYS_Global->sUserPassword.clear();
    SYS_ConnectionForm = pOld;
  }
  static void Owner(const TTestClientDatabase& db, const QString& sStatement) {
    TSYS_Connection c(QStringLiteral("owner"));
    db.Connect(c, QStringLiteral("ksz"));
    c.Exec(sStatement);
  }
  QList<TKlientIni> Sections() const { return TSYS_Config(SYS_Global->IniPath()).Klienti(); }
  // The sections that name database sDatabaza.
  QList<TKlientIni> SectionsOf(const QString& sDatabaza) const {
    QList<TKlientIni> a;
    for (const TKlientIni& k : Sections())
      if (k.sDatabaza == sDatabaza)
        a.append(k);
    return a;
  }
  QByteArray Ini() const {
    QFile f(SYS_Global->IniPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  bool Exists(const QString& sDatabaza) {
    return server.Exec(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :n"), {{QStringLiteral("n"), sDatabaza}})
               .RowCount() > 0;
  }
  QStringList Klienti() const {
    QStringList a;
    for (int i = 0; i < form->cmbKlient->count(); ++i)
      a.append(form->cmbKlient->itemText(i));
    return a;
  }
  QString LastMessage() const { return prompter.aMessages.isEmpty() ? QString() : prompter.aMessages.last().sText; }
  // Runs fWork in the client wizard opened from the main window's button.
  void InWizard(const std::function<void(TWIZ_KlientForm*)>& fWork) {
    OnModalWindow([&](QWidget* w) {
      auto* wizard = qobject_cast<TWIZ_KlientForm*>(w);
      ASSERT_NE(wizard, nullptr);
      wizard->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(wizard));
      fWork(wizard);
      if (wizard->isVisible())
        wizard->reject();
    });
    form->btnUziv->click();
  }
  // Goes with the keys from the job page to the page of the client sNazov: the job
  // by its radio button (arrow keys), Enter, the client in the grid, Enter.
  static void Choose(TWIZ_KlientForm* w, TWIZ_KlientForm::KModes mode, const QString& sNazov) {
    ASSERT_EQ(w->Page(), TWIZ_KlientForm::pgVybCinnost);
    QRadioButton* r = mode == TWIZ_KlientForm::kModify ? w->R2 : w->R3;
    QTest::keyClick(r, Qt::Key_Space);
    QTest::keyClick(r, Qt::Key_Return);
    ASSERT_EQ(w->Page(), TWIZ_KlientForm::pgVybKlient);
    const QList<QTreeWidgetItem*> a = w->DBGrid->findItems(sNazov, Qt::MatchExactly, 0);
    ASSERT_EQ(a.size(), 1) << sNazov.toStdString();
    w->DBGrid->setCurrentItem(a.first());
    QTest::keyClick(w->DBGrid, Qt::Key_Return);
    ASSERT_EQ(w->Page(), mode == TWIZ_KlientForm::kModify ? TWIZ_KlientForm::pgUpravKlient : TWIZ_KlientForm::pgVymazKlient);
  }
  // Types sText over the edit's text.
  static void Retype(QLineEdit* edit, const QString& sText) {
    TKlavesnica::Prepis(edit, sText);
  }
};

} // namespace

// Only client databases count: a schema ksz of the owner role with a readable
// firm table and a version row that holds a version. The settings window adds the
// one without a section, once, and the main window lists it.
TEST(SYS_KlientZoznam, SettingsWindowAddsTheClientDatabasesWithoutASection) {
  TServer t;
  const QStringList aKlientske = TSYS_KlientZoznam::KlientskeDatabazy();
  struct TCase {
    const char* sWhat;
    QString sDatabaza;
    bool bKlientska;
  } const aCases[] = {
      {"client database with a section", t.alfa.Name(), true},
      {"client database without a section", t.beta.Name(), true},
      {"version row with text", t.textVerzia.Name(), false},
      {"no version row", t.bezVerzie.Name(), false},
      {"empty database", t.prazdna.Name(), false},
      {"schema ksz of another role", t.cudziaSchema.Name(), false},
  };
  for (const TCase& c : aCases)
    EXPECT_EQ(aKlientske.contains(c.sDatabaza), c.bKlientska) << c.sWhat;
  EXPECT_FALSE(t.module.SQLConnect2.IsConnected());

  const int nHighest = t.Sections().last().nCislo;
  TSYS_NastaveniaForm settings(t.form.get());
  settings.chkUpravit->setChecked(true);
  settings.btnUlozKonf->click();
  ASSERT_EQ(t.SectionsOf(t.beta.Name()).size(), 1) << t.LastMessage().toStdString();
  const TKlientIni beta = t.SectionsOf(t.beta.Name()).first();
  EXPECT_EQ(beta.sNazov, t.beta.Name());
  EXPECT_GT(beta.nCislo, nHighest);
  EXPECT_TRUE(t.LastMessage().contains(t.beta.Name())) << t.LastMessage().toStdString();
  for (const TCase& c : aCases)
    EXPECT_EQ(t.SectionsOf(c.sDatabaza).size(), c.bKlientska ? 1 : 0) << c.sWhat;
  EXPECT_EQ(t.SectionsOf(t.sZaniknuta).size(), 1) << "an entry whose database is gone stays";
  EXPECT_TRUE(t.Klienti().contains(t.beta.Name())) << "the main window's list anew";
  EXPECT_FALSE(t.module.SQLConnect2.IsConnected());

  settings.chkUpravit->setChecked(true);
  settings.btnUlozKonf->click();
  EXPECT_EQ(t.SectionsOf(t.beta.Name()).size(), 1) << "added once";
  EXPECT_EQ(t.SectionsOf(t.alfa.Name()).size(), 1);
  EXPECT_FALSE(t.LastMessage().contains(t.beta.Name())) << t.LastMessage().toStdString();
}

// An entry whose database is gone fails at connection time, the window returns to
// no client, and nothing is written.
TEST(SYS_KlientZoznam, EntryWhoseDatabaseIsGone) {
  TServer t;
  const QByteArray aIni = t.Ini();
  t.form->cmbKlient->setCurrentIndex(t.form->cmbKlient->findText(QStringLiteral("Stará")));
  emit t.form->cmbKlient->activated(t.form->cmbKlient->currentIndex());
  ASSERT_EQ(t.prompter.aMessages.size(), 1);
  EXPECT_EQ(t.prompter.aMessages[0].kind, TMsgKind::Fail);
  EXPECT_TRUE(t.prompter.aMessages[0].sText.contains(QStringLiteral("\"Stará\""))) << t.LastMessage().toStdString();
  EXPECT_EQ(t.form->cmbKlient->currentIndex(), 0);
  EXPECT_TRUE(SYS_Global->sKlient.isEmpty());
  EXPECT_EQ(t.Ini(), aIni);
  EXPECT_FALSE(t.Exists(t.sZaniknuta));
}

// The wizard renames an entry in its own section and removes entries after the
// user's confirmation; the databases stay on the server and remain client
// databases.
TEST(SYS_KlientZoznam, WizardRenamesAndRemovesEntries) {
  TServer t;
  const TSYS_Config config(SYS_Global->IniPath());
  config.AddKlient(QStringLiteral("Beta s.r.o."), t.beta.Name());
  t.form->ResetKlientList(QString());
  const int nAlfa = config.FindKlient(QStringLiteral("Alfa a.s."))->nCislo;

  t.InWizard([&](TWIZ_KlientForm* w) {
    ASSERT_EQ(w->DBGrid->topLevelItemCount(), 3);
    TServer::Choose(w, TWIZ_KlientForm::kModify, QStringLiteral("Alfa a.s."));
    EXPECT_EQ(w->edtUDatabaza->text(), t.alfa.Name());
    EXPECT_FALSE(w->edtUDatabaza->isEnabled());
    TServer::Retype(w->edtUKlient, QStringLiteral("Alfa nová a.s."));
    QTest::keyClick(w->edtUKlient, Qt::Key_Return);
    EXPECT_FALSE(w->isVisible());
  });
  EXPECT_EQ(t.LastMessage(), QStringLiteral("Údaje klienta boli úspešne zmenené !"));
  const std::optional<TKlientIni> alfa = config.FindKlient(QStringLiteral("Alfa nová a.s."));
  ASSERT_TRUE(alfa.has_value());
  EXPECT_EQ(alfa->nCislo, nAlfa);
  EXPECT_EQ(alfa->sDatabaza, t.alfa.Name());
  EXPECT_FALSE(config.FindKlient(QStringLiteral("Alfa a.s.")).has_value());
  EXPECT_EQ(t.Klienti(), QStringList({QStringLiteral("< nevybratý >"), QStringLiteral("Alfa nová a.s."),
                                      QStringLiteral("Beta s.r.o."), QStringLiteral("Stará")}));
  EXPECT_EQ(t.form->cmbKlient->currentIndex(), 0);

  // A name another entry has, in any letter case, is refused, and a removal the
  // user declines keeps the entry.
  QByteArray aIni = t.Ini();
  t.InWizard([&](TWIZ_KlientForm* w) {
    TServer::Choose(w, TWIZ_KlientForm::kModify, QStringLiteral("Alfa nová a.s."));
    TServer::Retype(w->edtUKlient, QStringLiteral("BETA S.R.O."));
    QTest::keyClick(w->edtUKlient, Qt::Key_Return);
    EXPECT_TRUE(w->isVisible());
  });
  EXPECT_EQ(t.prompter.aMessages.last().sText, QStringLiteral("Klient \"BETA S.R.O.\" už existuje !"));
  t.prompter.Expect(QStringLiteral("Skutočne vymazať klienta: Beta s.r.o. ?"), TAnswer::No);
  t.InWizard([&](TWIZ_KlientForm* w) {
    TServer::Choose(w, TWIZ_KlientForm::kDelete, QStringLiteral("Beta s.r.o."));
    EXPECT_EQ(w->lblKlientV->text(), QStringLiteral("Beta s.r.o."));
    w->btnVymaz->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->btnVymaz, Qt::Key_Space);
    EXPECT_TRUE(w->isVisible());
  });
  EXPECT_EQ(t.Ini(), aIni);

  // Only the entries go: the check box that keeps the database, ticked by Space.
  for (const QString& sNazov : {QStringLiteral("Beta s.r.o."), QStringLiteral("Stará")}) {
    t.prompter.Expect(QStringLiteral("Skutočne vymazať klienta: ") + sNazov + QStringLiteral(" ?"), TAnswer::Yes);
    t.InWizard([&](TWIZ_KlientForm* w) {
      TServer::Choose(w, TWIZ_KlientForm::kDelete, sNazov);
      QTest::keyClick(w->chkVymazatLenKlienta, Qt::Key_Space);
      w->btnVymaz->setFocus(Qt::TabFocusReason);
      QTest::keyClick(w->btnVymaz, Qt::Key_Space);
      EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(t.LastMessage(), QStringLiteral("Klient \"%1\" bol úspešne vymazaný !").arg(sNazov));
    EXPECT_FALSE(config.FindKlient(sNazov).has_value());
  }
  EXPECT_EQ(t.Klienti(), QStringList({QStringLiteral("< nevybratý >"), QStringLiteral("Alfa nová a.s.")}));
  EXPECT_TRUE(t.Exists(t.beta.Name()));
  EXPECT_TRUE(t.Exists(t.alfa.Name()));
  EXPECT_TRUE(TSYS_KlientZoznam::KlientskeDatabazy().contains(t.beta.Name()));
  EXPECT_EQ(t.prompter.aQuestions.size(), 3);
}
