/*
 * Drives the client wizard with real key presses, and the client object behind it directly,
 * against a live PostgreSQL server, then checks what the server's catalogue, the ini file and the
 * messages to the user show. The fixture lists one client, puts its own connection form into the
 * global pointer and keeps a separate server session for looking from outside. InWizard opens the
 * wizard modally and runs a test's steps from within that modal loop. Answers to questions must be
 * queued with prompter.Expect before the step that asks. Names of databases to be created go into
 * aDrop before the attempt, so TearDown removes them even when a check fails halfway.
 */
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"
#include "support/TestClientDatabase.h"
#include "support/TestDatabase.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/config/SYS_Verzia.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/client_database/SYS_SqlLibrary.h"
#include "system/shell/SYS_Klient.h"
#include "system/shell/WIZ_KlientForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <QTreeWidget>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// Id128 writes the UUID as hex digits without braces or hyphens, so the ten kept here can end a
// database name without raising the wizard's question about unusual characters. The random part
// keeps runs on one server from meeting each other's databases.
QString Unique() { return QUuid::createUuid().toString(QUuid::Id128).left(10); }

// An administrator's session on the test server with the one client "Firma" of a
// client database, the wizard's script library in the build's program folder.
class WizardTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The global form is swapped for the fixture's own and put back in TearDown. ReindexAndShrink
    // then reads module to see whether the administrator's session was closed.
    pOld = SYS_ConnectionForm;
    SYS_ConnectionForm = &module;
    SYS_Global->SetServer(db.Info().Server());
    SYS_Global->sUserLogin = db.Info().sUser;
    SYS_Global->sUserPassword = db.Info().sPassword;
    SYS_Global->SetCurDate(QDate(2026, 3, 14));
    // The tests count on this entry: the duplicate check types its name in capitals, and the
    // change test picks it by Enter alone because it is the one row of the list.
    config.AddKlient(QStringLiteral("Firma Test s.r.o."), db.Name());
    TConnectInfo i = db.Info();
    // The observing session goes to the "postgres" database. PostgreSQL refuses to drop a database
    // that has sessions in it, so a session in a client's database would block the removals tested
    // here.
    i.sDatabase = QStringLiteral("postgres");
    server.Connect(i);
    SYS_Error->Reset();
  }
  void TearDown() override {
    // Runs after each test of the fixture, so an error text that quotes the connection data fails
    // the test that provoked it.
    for (const auto& m : prompter.aMessages)
      EXPECT_FALSE(m.sText.contains(db.Info().sPassword)) << "a password in: " << m.sText.toStdString();
    // The list can hold names that were never created or are already gone, as after
    // FailedCreationLeavesNothing.
    for (const QString& s : aDrop)
      DropTestDatabase(server, s);
    // SYS_Global outlives the fixture, so the login must not leak into later tests.
    SYS_Global->sUserLogin.clear();
    SYS_Global->sUserPassword.clear();
    // module is destroyed after TearDown; the global pointer must stop pointing at it before that.
    SYS_ConnectionForm = pOld;
  }

  // Runs fWork in the wizard once it shows; it is closed afterwards when still open.
  // False when it did not show.
  bool InWizard(const std::function<void(TWIZ_KlientForm*)>& fWork) {
    TWIZ_KlientForm wizard(klient);
    bool bShown = false;
    // Has to be set before Enter(), which comes back only once the window is closed. The captured
    // locals stay valid because this function is still waiting in Enter() when the steps run.
    OnModalWindow([&](QWidget* w) {
      // A message box that came up in place of the wizard does not count as shown.
      bShown = w == &wizard;
      // Without an active window QApplication::focusWidget() is null, and Type sends its keys to
      // that widget.
      wizard.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard));
      fWork(&wizard);
      // A successful job closes the wizard by itself, a refused one leaves it open. An ASSERT in
      // fWork returns from fWork alone, so the wizard is still closed here and the modal loop
      // ends.
      if (wizard.isVisible())
        wizard.reject();
    });
    wizard.Enter();
    return bShown;
  }
  // The new client's page: the job of R1 chosen by Enter.
  static void ToNovyKlient(TWIZ_KlientForm* w) {
    // No Space goes first, unlike with R2 and R3: this relies on R1 being the option already
    // selected when the wizard opens.
    QTest::keyClick(w->R1, Qt::Key_Return);
    ASSERT_EQ(w->Page(), TWIZ_KlientForm::pgNovyKlient);
  }
  // Types the new client's data as a user does: the name, Tab, the year over the
  // proposed one, Tab past the server (disabled) into the database name, which is
  // typed over only when sDatabaza is given, then the check boxes by Tab and Space.
  static void Type(TWIZ_KlientForm* w, const QString& sNazov, const QString& sRok, const QString& sDatabaza,
                   const QList<QCheckBox*>& aChecks) {
    // Leaving by Tab makes the focus checks below a test of the tab order too.
    TKlavesnica::Napis(w->edtOznac, sNazov, TKlavesnica::TOdchod::Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->edtRok);
    TKlavesnica::Napis(w->edtRok, sRok, TKlavesnica::TOdchod::Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->edtDatabaza);
    // Null, not empty, is the sign to keep the name the wizard derived; an empty but non-null
    // string would still go to Prepis.
    if (!sDatabaza.isNull())
      TKlavesnica::Prepis(w->edtDatabaza, sDatabaza);
    // The list is in tab order and each box is visited, ticked or not, so the focus ends on
    // chkSklad, where callers press Enter. Space toggles, so the boxes must start unticked.
    for (QCheckBox* c : {w->chkMesacny, w->chkPU, w->chkJU, w->chkMzdy, w->chkSklad}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), c);
      if (aChecks.contains(c))
        QTest::keyClick(c, Qt::Key_Space);
    }
  }
  // Asks the catalogue through the separate session, so it needs no connection to the database in
  // question. The comparison is exact in letter case.
  bool Exists(const QString& sDatabaza) {
    return server.Exec(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :n"), {{QStringLiteral("n"), sDatabaza}})
               .RowCount() > 0;
  }
  // With no message yet the result is an empty string, so a comparison fails with a readable text
  // instead of reading past an empty list.
  QString LastMessage() const { return prompter.aMessages.isEmpty() ? QString() : prompter.aMessages.last().sText; }
  // A connection to a database made by the wizard, as the owner.
  void ConnectOwner(TSYS_Connection& c, const QString& sDatabaza) {
    TConnectInfo i = db.Info();
    i.sDatabase = sDatabaza;
    c.Connect(i);
    // The role lasts for the whole session, so later queries on c run with the rights of ksz. The
    // login must be allowed to take that role.
    c.Exec(QStringLiteral("SET ROLE ksz"));
  }

  // The order of these members matters: home stands before config, which reads the ini path while
  // it is constructed. They are destroyed in reverse, so klient, server and module are gone before
  // db and home.
  TTempHome home;
  TTestClientDatabase db;
  TSYS_Config config{SYS_Global->IniPath()};
  TScriptedPrompter prompter;
  TSYS_ConnectionForm module;
  TSYS_Connection server{QStringLiteral("server")};
  TSYS_Klient klient{TTestClientDatabase::LibraryFolder()};
  QStringList aDrop;

private:
  TSYS_ConnectionForm* pOld = nullptr;
};

} // namespace

// The database name follows every change of the client's name: accents go, blanks
// become "_", other characters are dropped.
TEST_F(WizardTest, DatabaseNameFollowsTheClientName) {
  // In the second case the dash is dropped but the blanks on both sides of it each become "_",
  // which gives the double underscore in "jan_novak__uctovnictvo". Capitals become small letters.
  struct TCase {
    const char* sNazov;
    const char* sDatabaza;
  } const aCases[] = {
      {"Firma Test s.r.o.", "firma_test_s.r.o."}, // the dots stay: the check of the page then asks
      {"Ján Novák – Účtovníctvo", "jan_novak__uctovnictvo"},
  };
  ASSERT_TRUE(InWizard([&](TWIZ_KlientForm* w) {
    ToNovyKlient(w);
    // Both names are typed in the same open wizard, so the second case also shows that an already
    // derived name is replaced.
    for (const TCase& c : aCases) {
      TKlavesnica::Prepis(w->edtOznac, QString::fromUtf8(c.sNazov));
      EXPECT_EQ(w->edtDatabaza->text(), QString::fromUtf8(c.sDatabaza)) << c.sNazov;
    }
  }));
}

// The checks when the page is left forward, in their order: the first that fails
// keeps the page with its message; a name with other characters only asks.
TEST_F(WizardTest, NewClientPageChecksInOrder) {
  // The check boxes are held as pointers to members because the table is built before any wizard
  // exists, and each case opens a new one.
  struct TCase {
    const char* sWhat;
    QString sNazov, sRok, sDatabaza;
    QList<QCheckBox* TWIZ_KlientForm::*> aChecks;
    QString sMessage; // empty: the page is left
    TAnswer nAnswer = TAnswer::No; // to the question about the database name
  };
  const QString sVsetky = QStringLiteral("Treba vyplniť všetky položky!");
  // A failing row is otherwise filled in properly, so its message can come from one check alone:
  // "no name" still has a year, a database and a module. The listed client was added as "Firma
  // Test s.r.o.", so the row in capitals shows that the search ignores letter case.
  const TCase aCases[] = {
      {"no name", QString(), QStringLiteral("2026"), QStringLiteral("nova"), {&TWIZ_KlientForm::chkPU}, sVsetky},
      {"no year", QStringLiteral("Nová"), QString(), QStringLiteral("nova"), {&TWIZ_KlientForm::chkPU}, sVsetky},
      {"blank in the database", QStringLiteral("Nová"), QStringLiteral("2026"), QStringLiteral("nova firma"),
       {&TWIZ_KlientForm::chkPU}, QStringLiteral("Názov databázy nemôže obsahovať medzeru !")},
      {"no module", QStringLiteral("Nová"), QStringLiteral("2026"), QStringLiteral("nova"), {},
       QStringLiteral("Označte aspoň jeden modul, ktorý chcete inštalovať !")},
      {"both bookkeeping modules", QStringLiteral("Nová"), QStringLiteral("2026"), QStringLiteral("nova"),
       {&TWIZ_KlientForm::chkPU, &TWIZ_KlientForm::chkJU},
       QStringLiteral("Modul jednoduchého a podvojného účtovníctva nie je povolené súčasne používať !")},
      {"a listed name in another letter case", QStringLiteral("FIRMA TEST S.R.O."), QStringLiteral("2026"),
       QStringLiteral("nova"), {&TWIZ_KlientForm::chkMzdy}, QStringLiteral("Klient \"FIRMA TEST S.R.O.\" už existuje !")},
      {"a hyphen, answered No", QStringLiteral("Nová"), QStringLiteral("2026"), QStringLiteral("firma-test"),
       {&TWIZ_KlientForm::chkPU}, QStringLiteral("Skutočne chcete pokračovať ?"), TAnswer::No},
      {"a hyphen, answered Yes", QStringLiteral("Nová"), QStringLiteral("2026"), QStringLiteral("firma-test"),
       {&TWIZ_KlientForm::chkPU}, QString(), TAnswer::Yes},
      {"everything right", QStringLiteral("Nová"), QStringLiteral("2026"), QStringLiteral("nova_firma"),
       {&TWIZ_KlientForm::chkJU, &TWIZ_KlientForm::chkMzdy}, QString()},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sWhat);
    // One prompter serves all the cases; without clearing, LastMessage() or the last question
    // could come from the case before.
    prompter.aMessages.clear();
    prompter.aQuestions.clear();
    // Just the two hyphen rows lead to the question, so an answer is queued for them alone. The
    // expected text is the question's beginning, while sMessage holds its end.
    if (c.sDatabaza.contains(QLatin1Char('-')))
      prompter.Expect(QStringLiteral("Názov databázy by mal obsahovať len malé písmená"), c.nAnswer);
    ASSERT_TRUE(InWizard([&](TWIZ_KlientForm* w) {
      ToNovyKlient(w);
      QList<QCheckBox*> aChecks;
      // Turns the member pointers into the boxes of the wizard now open.
      for (QCheckBox* TWIZ_KlientForm::*p : c.aChecks)
        aChecks.append(w->*p);
      Type(w, c.sNazov, c.sRok, c.sDatabaza, aChecks);
      // The focus is on the last check box, so this also shows that Enter there works as the step
      // forward.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      if (c.sMessage.isEmpty() || c.nAnswer == TAnswer::Yes) {
        EXPECT_EQ(w->Page(), TWIZ_KlientForm::pgVytvorNovyKlient) << LastMessage().toStdString();
        EXPECT_EQ(w->lblKlient->text(), c.sNazov);
        EXPECT_FALSE(w->btnDalej->isVisible());
      } else {
        EXPECT_EQ(w->Page(), TWIZ_KlientForm::pgNovyKlient);
        // A question answered No is found among the questions, any other refusal among the
        // messages. nAnswer is No by default even in rows that ask nothing, so the list of
        // questions must be looked at as well.
        const QString sShown = c.nAnswer == TAnswer::No && !prompter.aQuestions.isEmpty() ? prompter.aQuestions.last()
                                                                                           : LastMessage();
        EXPECT_TRUE(sShown.endsWith(c.sMessage)) << sShown.toStdString();
      }
    }));
  }
}

// A quarterly payer with single-entry bookkeeping and payroll, typed and created at
// the keyboard: the scripts in their order, the first year's parameters and the
// global parameters, and the section above the highest in use.
TEST_F(WizardTest, CreatesAClientWithItsModulesAndFirstYear) {
  // With 3 and 7 taken the new client must get 7 + 1 = 8, as checked below: the gap at 4 is not
  // filled.
  ASSERT_TRUE(config.File().WriteString(TSYS_Config::KlientSection(3), QStringLiteral("Nazov"), QStringLiteral("Tretí")));
  ASSERT_TRUE(config.File().WriteString(TSYS_Config::KlientSection(7), QStringLiteral("Nazov"), QStringLiteral("Siedmy")));
  const QString sDatabaza = QStringLiteral("nova_") + Unique().toLower();
  aDrop.append(sDatabaza);
  ASSERT_TRUE(InWizard([&](TWIZ_KlientForm* w) {
    ToNovyKlient(w);
    Type(w, QStringLiteral("Nová firma s.r.o."), QStringLiteral("2026"), sDatabaza, {w->chkJU, w->chkMzdy});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(w->Page(), TWIZ_KlientForm::pgVytvorNovyKlient);
    // The creation runs within this key press, so the checks that follow already see its result.
    QTest::keyClick(w->btnVytvor, Qt::Key_Return);
    EXPECT_FALSE(w->isVisible()) << LastMessage().toStdString();
    EXPECT_EQ(w->NovyKlient(), QStringLiteral("Nová firma s.r.o."));
    // The labels can still be read after the window has closed, because the wizard object lives in
    // InWizard until Enter() returns.
    EXPECT_TRUE(w->lbl3->text().endsWith(QStringLiteral(" - OK !")));
  }));
  EXPECT_EQ(LastMessage(), QStringLiteral("Klient \"Nová firma s.r.o.\" bol úspešne vytvorený !"));

  TSYS_SqlLibrary library(TTestClientDatabase::LibraryFolder());
  library.Load();
  // The base scripts are taken from the same library folder that klient uses, so the test follows
  // the library when scripts are added. The scripts of the chosen modules come after them, and
  // init_after must be last.
  QStringList aExpected = library.CreateScripts();
  aExpected << QStringLiteral("init_financie") << QStringLiteral("init_ju") << QStringLiteral("init_mzdy")
            << QStringLiteral("init_after");
  EXPECT_EQ(klient.SpusteneSkripty(), aExpected);

  const std::optional<TKlientIni> k = config.FindKlient(QStringLiteral("Nová firma s.r.o."));
  ASSERT_TRUE(k.has_value());
  EXPECT_EQ(k->nCislo, 8);
  EXPECT_EQ(k->sDatabaza, sDatabaza);

  TSYS_Connection c(QStringLiteral("nova"));
  ConnectOwner(c, sDatabaza);
  // string_agg folds all rows into one text, so an unwanted second year would show up as well. The
  // monthly box was left unticked, hence "101 N"; the monthly payer's test expects "001 A". The
  // cast gives the coefficient a fixed form, 1.00.
  EXPECT_EQ(c.Value(QStringLiteral("SELECT string_agg(rok || ' ' || danove_obdobie || ' ' || mesacny_platca || ' ' || "
                                   "koeficient::numeric(5,2), ', ' ORDER BY rok) FROM ksz.lokal_param"))
                .toString(),
            QStringLiteral("2026 101 N 1.00"));
  EXPECT_EQ(c.Value(QStringLiteral("SELECT string_agg(rok::text, ',') FROM ksz.uzavierky")).toString(),
            QStringLiteral("2026"));
  EXPECT_EQ(c.Value(QStringLiteral("SELECT firma_nazov FROM ksz.firma WHERE rok = 2026")).toString(),
            QStringLiteral("Nová firma s.r.o."));
  const TSYS_Result r = c.Exec(QStringLiteral("SELECT param_name, param_value FROM ksz.global_param"));
  QMap<QString, QString> aParams;
  for (int i = 0; i < r.RowCount(); ++i)
    aParams.insert(r.AsString(i, 0), r.AsString(i, 1));
  const QMap<QString, QString> aExpectedParams = {
      {QStringLiteral("uctovny_rok"), QStringLiteral("2026")},
      {QStringLiteral("verzia_klienta"), TSYS_Global::IntToVersion(ProgramVerzia())},
      {QStringLiteral("nazov_utvaru"), QStringLiteral("Útvar")},
      {QStringLiteral("datum_zalohy"), QString()},
      {QStringLiteral("dph_rucne"), QStringLiteral("00000000000")},
      {QStringLiteral("ju_installed"), QStringLiteral("1")},
      {QStringLiteral("mzdy_installed"), QStringLiteral("1")},
      {QStringLiteral("pu_installed"), QStringLiteral("0")},
      {QStringLiteral("sklad_installed"), QStringLiteral("0")},
      {QStringLiteral("hlavna_mena"), QStringLiteral("EUR")},
  };
  for (auto it = aExpectedParams.cbegin(); it != aExpectedParams.cend(); ++it)
    EXPECT_EQ(aParams.value(it.key(), QStringLiteral("<none>")), it.value()) << it.key().toStdString();
  c.Clear();

  // The new client opens with its first year.
  ASSERT_TRUE(klient.Connect(QStringLiteral("Nová firma s.r.o."))) << LastMessage().toStdString();
  // Exactly one year: creation must not prepare the following one.
  EXPECT_EQ(klient.Roky(), QStringList(QStringLiteral("2026")));
  klient.Disconnect();
}

// A monthly payer with double-entry bookkeeping and the warehouse, made without the
// window: its periods and module switches.
TEST_F(WizardTest, MonthlyPayerWithBookkeepingAndWarehouse) {
  TSYS_NovyKlient novy;
  novy.sNazov = QStringLiteral("Mesačná a.s.");
  novy.sDatabaza = QStringLiteral("mesacna_") + Unique().toLower();
  // Filled by position, so the flags depend on the order of the struct's fields. The three true
  // ones are the monthly payer, double-entry bookkeeping and the warehouse, as the values read
  // back below confirm.
  novy.databaza = {2026, true, true, false, false, true, novy.sNazov};
  aDrop.append(novy.sDatabaza);
  ASSERT_TRUE(klient.CreateKlient(novy)) << LastMessage().toStdString();
  // Compares the last four scripts only, since the number of base scripts before them depends on
  // the library. init_pu and init_sklad stand where the other test has init_ju and init_mzdy.
  EXPECT_EQ(klient.SpusteneSkripty().mid(klient.SpusteneSkripty().size() - 4),
            QStringList({QStringLiteral("init_financie"), QStringLiteral("init_pu"), QStringLiteral("init_sklad"),
                         QStringLiteral("init_after")}));
  TSYS_Connection c(QStringLiteral("mesacna"));
  ConnectOwner(c, novy.sDatabaza);
  EXPECT_EQ(c.Value(QStringLiteral("SELECT string_agg(rok || ' ' || danove_obdobie || ' ' || mesacny_platca, ', ' "
                                   "ORDER BY rok) FROM ksz.lokal_param"))
                .toString(),
            QStringLiteral("2026 001 A"));
  // Sorting by name makes the joined text stable, and the pattern brings in the switches of
  // modules not chosen, which must be stored as 0 and not left out.
  EXPECT_EQ(c.Value(QStringLiteral("SELECT string_agg(param_name || '=' || param_value, ',' ORDER BY param_name) "
                                   "FROM ksz.global_param WHERE param_name LIKE '%installed'"))
                .toString(),
            QStringLiteral("ju_installed=0,mzdy_installed=0,pu_installed=1,sklad_installed=1"));
}

// A database of that name on the server: the question; No changes nothing, Yes
// writes the section alone and runs no script.
TEST_F(WizardTest, ExistingDatabaseIsOnlyAddedToTheList) {
  TSYS_NovyKlient novy;
  novy.sNazov = QStringLiteral("Druhá");
  // The fixture's own database is used because it surely exists on the server, while no client
  // named "Druhá" is listed yet.
  novy.sDatabaza = db.Name();
  novy.databaza = {2026, false, true, false, false, false, novy.sNazov};
  const QString sQuestion = QStringLiteral("Databáza \"%1\" už existuje na SQL serveri \"%2\", chcete klienta \"Druhá\" "
                                           "len pridať do zoznamu klientov ?")
                                .arg(db.Name(), SYS_Global->GetServer());
  prompter.Expect(sQuestion, TAnswer::No);
  // Answering No counts as not created, so the result is false, and the list must still lack the
  // client.
  EXPECT_FALSE(klient.CreateKlient(novy));
  EXPECT_FALSE(config.FindKlient(QStringLiteral("Druhá")).has_value());
  prompter.Expect(sQuestion, TAnswer::Yes);
  EXPECT_TRUE(klient.CreateKlient(novy)) << LastMessage().toStdString();
  // Compares the whole text of both questions and shows that the second attempt asks again.
  EXPECT_EQ(prompter.aQuestions, QStringList({sQuestion, sQuestion}));
  // klient is new for each test, so an empty list covers both attempts.
  EXPECT_TRUE(klient.SpusteneSkripty().isEmpty());
  ASSERT_TRUE(config.FindKlient(QStringLiteral("Druhá")).has_value());
  EXPECT_EQ(config.FindKlient(QStringLiteral("Druhá"))->sDatabaza, db.Name());
}

// A failure in a module's script: no database and no section are left, and the
// wizard stays open on its page with the cause.
TEST_F(WizardTest, FailedCreationLeavesNothing) {
  const QString sDatabaza = QStringLiteral("zlyha_") + Unique().toLower();
  aDrop.append(sDatabaza);
  // The hook throws at init_mzdy, which comes after the base scripts and those for finance and
  // bookkeeping, so the database is already there and has to be removed again. InWizard passes
  // this same klient to the wizard, so the hook works in the window too.
  klient.OnSkript = [](const QString& sSkript) {
    if (sSkript == QLatin1String("init_mzdy"))
      throw EKolmar(QStringLiteral("Skript init_mzdy zlyhal."));
  };
  // The ini file is kept as bytes before the wizard opens; comparing it whole at the end finds any
  // leftover, not just a section under the client's name.
  const QByteArray aIni = [&] {
    QFile f(SYS_Global->IniPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  ASSERT_TRUE(InWizard([&](TWIZ_KlientForm* w) {
    ToNovyKlient(w);
    Type(w, QStringLiteral("Zlyhá"), QStringLiteral("2026"), sDatabaza, {w->chkPU, w->chkMzdy});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(w->btnVytvor, Qt::Key_Return);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Page(), TWIZ_KlientForm::pgVytvorNovyKlient);
    EXPECT_FALSE(w->lbl1->text().endsWith(QStringLiteral(" - OK !")));
  }));
  // The thrown text must reach the user unchanged after the fixed introduction.
  EXPECT_EQ(LastMessage(), QStringLiteral("Vytváranie klienta \"Zlyhá\" nebolo úspešné !\r\rChybové hlásenie:\r"
                                          "Skript init_mzdy zlyhal."));
  EXPECT_FALSE(Exists(sDatabaza));
  QFile f(SYS_Global->IniPath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), aIni);
}

// With every section up to KLIENT999 taken nothing is created.
TEST_F(WizardTest, FullClientListRefusesBeforeAnything) {
  // Writing the highest number is enough to make the list full: the next number is the highest in
  // use plus one, here 999 + 1 = 1000, even though lower ones are free.
  ASSERT_TRUE(config.File().WriteString(TSYS_Config::KlientSection(999), QStringLiteral("Nazov"), QStringLiteral("Posledný")));
  TSYS_NovyKlient novy{QStringLiteral("Ďalší"), QStringLiteral("dalsi_") + Unique().toLower(), {}};
  // Filled in a second step because the data repeat novy.sNazov.
  novy.databaza = {2026, false, true, false, false, false, novy.sNazov};
  aDrop.append(novy.sDatabaza);
  EXPECT_FALSE(klient.CreateKlient(novy));
  EXPECT_EQ(LastMessage(), QStringLiteral("Zoznam klientov je plný, nového klienta nie je možné pridať !"));
  // The refusal must come before the database is created, or one without an entry in the list
  // would be left on the server.
  EXPECT_FALSE(Exists(novy.sDatabaza));
}

// The change writes the name only; Ctrl+Shift+D unlocks the database.
TEST_F(WizardTest, ChangeWritesTheNameOnly) {
  ASSERT_TRUE(InWizard([&](TWIZ_KlientForm* w) {
    // Space selects the option, Enter then goes on with it.
    QTest::keyClick(w->R2, Qt::Key_Space);
    QTest::keyClick(w->R2, Qt::Key_Return);
    ASSERT_EQ(w->Page(), TWIZ_KlientForm::pgVybKlient);
    QTest::keyClick(w->DBGrid, Qt::Key_Return);
    ASSERT_EQ(w->Page(), TWIZ_KlientForm::pgUpravKlient);
    EXPECT_FALSE(w->edtUDatabaza->isEnabled());
    EXPECT_FALSE(w->edtUServer->isEnabled());
    // The shortcut is sent to the name field, where a user would be typing; it frees the database
    // field while the server field stays locked.
    TKlavesnica::Skratka(w->edtUKlient, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(w->edtUDatabaza->isEnabled());
    EXPECT_FALSE(w->edtUServer->isEnabled());
    TKlavesnica::Prepis(w->edtUKlient, QStringLiteral("Firma Nová s.r.o."));
    QTest::keyClick(w->edtUKlient, Qt::Key_Return);
    EXPECT_FALSE(w->isVisible());
  }));
  EXPECT_EQ(LastMessage(), QStringLiteral("Údaje klienta boli úspešne zmenené !"));
  // Found under the new name with the old database: the entry was renamed and still leads to the
  // same data.
  ASSERT_TRUE(config.FindKlient(QStringLiteral("Firma Nová s.r.o.")).has_value());
  EXPECT_EQ(config.FindKlient(QStringLiteral("Firma Nová s.r.o."))->sDatabaza, db.Name());
  EXPECT_EQ(SYS_Global->GetServer(), db.Info().Server());
}

// Reindex and shrink run on the chosen database and are refused while another
// session uses it.
TEST_F(WizardTest, ReindexAndShrink) {
  // The button is a pointer to member, for the wizard is opened anew for each case.
  struct TCase {
    const char* sWhat;
    QPushButton* TWIZ_KlientForm::*pButton;
    bool bOther;
    QString sMessage;
  } const aCases[] = {
      {"reindex", &TWIZ_KlientForm::btnReindex, false, QStringLiteral("Reindex databázy bol úspešne vykonaný !")},
      {"shrink", &TWIZ_KlientForm::btnShrink, false, QStringLiteral("Optimalizácia (shrink) databázy bola úspešne vykonaná !")},
      {"reindex with another session", &TWIZ_KlientForm::btnReindex, true,
       QStringLiteral("Databázu používajú iní užívatelia, optimalizácia nie je možná !")},
      {"shrink with another session", &TWIZ_KlientForm::btnShrink, true,
       QStringLiteral("Databázu používajú iní užívatelia, optimalizácia nie je možná !")},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sWhat);
    // Declared outside the wizard's steps so that the session lasts as long as the window, and
    // inside the loop so that it ends before the next case. It is connected only when bOther asks
    // for it.
    TSYS_Connection other(QStringLiteral("iny"));
    if (c.bOther)
      db.Connect(other);
    ASSERT_TRUE(InWizard([&](TWIZ_KlientForm* w) {
      QTest::keyClick(w->R2, Qt::Key_Space);
      QTest::keyClick(w->R2, Qt::Key_Return);
      QTest::keyClick(w->DBGrid, Qt::Key_Return);
      ASSERT_EQ(w->Page(), TWIZ_KlientForm::pgUpravKlient);
      (w->*c.pButton)->setFocus(Qt::TabFocusReason);
      QTest::keyClick(w->*c.pButton, Qt::Key_Space);
      // Success closes the wizard and a refusal leaves it open, so the window is visible exactly
      // when another session was there.
      EXPECT_EQ(w->isVisible(), c.bOther);
    }));
    EXPECT_EQ(LastMessage(), c.sMessage);
    // Holds for both outcomes: the administrator's session must be closed after a refusal too.
    EXPECT_FALSE(module.SQLConnectAdmin.IsConnected());
  }
}

// The removal of a database: its name typed again, refused while another session
// uses it (the entry stays), then dropped with the entry.
TEST_F(WizardTest, RemovalDropsTheDatabaseWhenNoOneUsesIt) {
  TTestClientDatabase druha;
  config.AddKlient(QStringLiteral("Druhá"), druha.Name());
  const auto Remove = [&](const QString& sTyped) {
    // Queued anew in each call, because every attempt at removal asks for confirmation.
    prompter.Expect(QStringLiteral("Skutočne vymazať klienta: Druhá ?"), TAnswer::Yes);
    return InWizard([&](TWIZ_KlientForm* w) {
      QTest::keyClick(w->R3, Qt::Key_Space);
      QTest::keyClick(w->R3, Qt::Key_Return);
      // The list now has two clients, so the row is looked up by name and not by its position.
      const QList<QTreeWidgetItem*> a = w->DBGrid->findItems(QStringLiteral("Druhá"), Qt::MatchExactly, 0);
      ASSERT_EQ(a.size(), 1);
      w->DBGrid->setCurrentItem(a.first());
      QTest::keyClick(w->DBGrid, Qt::Key_Return);
      ASSERT_EQ(w->Page(), TWIZ_KlientForm::pgVymazKlient);
      // Registered before the button is pressed: the key press below does not return while the
      // input dialog is open, so the typing has to happen from within the dialog's own modal loop.
      OnModalWindow([&](QWidget* input) {
        auto* dialog = qobject_cast<QInputDialog*>(input);
        ASSERT_NE(dialog, nullptr);
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        TKlavesnica::Napis(edit, sTyped, TKlavesnica::TOdchod::Enter);
      });
      w->btnVymaz->setFocus(Qt::TabFocusReason);
      QTest::keyClick(w->btnVymaz, Qt::Key_Space);
    });
  };
  {
    // The block ends this session before the next attempts. Inside it the right name is typed, so
    // the open session is the one reason for the refusal.
    TSYS_Connection other(QStringLiteral("iny"));
    druha.Connect(other);
    ASSERT_TRUE(Remove(druha.Name()));
    EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("Nepodarilo sa vymazať databázu klienta \"Druhá\" !")))
        << LastMessage().toStdString();
    EXPECT_TRUE(Exists(druha.Name()));
    EXPECT_TRUE(config.FindKlient(QStringLiteral("Druhá")).has_value());
  }
  // The test's own session has closed; the server may take a moment to end it.
  for (int i = 0; i < 100 && server.Value(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = :n"),
                                          {{QStringLiteral("n"), druha.Name()}})
                                    .toInt() > 0;
       ++i)
    QThread::msleep(100);
  // The wait above lasts at most 100 times 100 ms, 10 seconds. With the other session gone, the
  // wrong name alone must keep both the database and its entry.
  ASSERT_TRUE(Remove(QStringLiteral("ina_databaza")));
  EXPECT_TRUE(Exists(druha.Name()));
  EXPECT_TRUE(config.FindKlient(QStringLiteral("Druhá")).has_value());

  // The same steps with the right name and no other session: now both the database and the entry
  // go.
  ASSERT_TRUE(Remove(druha.Name()));
  EXPECT_EQ(LastMessage(), QStringLiteral("Klient \"Druhá\" bol úspešne vymazaný !"));
  EXPECT_FALSE(Exists(druha.Name()));
  EXPECT_FALSE(config.FindKlient(QStringLiteral("Druhá")).has_value());
}
