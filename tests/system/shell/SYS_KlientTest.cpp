/*
 * Runs the program's client session against real PostgreSQL databases: opening a client under a
 * login, refusing it, upgrading its schema by version, switching the working year, warning about
 * old backups and creating new clients. A fixture sets up a fresh client database, a configuration
 * with one client, a fixed clock and a prompter that collects the messages. A test first shapes
 * the database through a second connection, owner, then drives klient, and reads back three
 * things: the committed rows through owner, the messages in prompter and the session state in
 * SYS_Global and module. Upgrades take their scripts either from the scripts object or, when the
 * source is set to null, from the program's own set. Connect reads login, password, server and
 * read-only flag from SYS_Global, so these must be set before it is called.
 */
#include "support/KatalogKlienta.h"
#include "support/TestVerzia.h"
#include "support/TestDatabase.h"
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"
#include "support/TestLogin.h"
#include "support/TestClientDatabase.h"
#include "support/TestServer.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/client_database/SYS_Loginy.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/navigation/SYS_Navigation.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/client_database/SYS_Zalohovanie.h"
#include "system/shell/SYS_Klient.h"

#include <QMap>
#include <QTcpServer>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Id128 writes the UUID as 32 hex digits without braces or hyphens, and the first 12 are kept.
// Callers put a word in front, such as "nova_", so the database name starts with a letter and
// parallel runs do not collide on one server.
QString Unique() { return QUuid::createUuid().toString(QUuid::Id128).left(12); }

// The backup cases count back from this moment: 28.02.2026 10:00 lies exactly 14 days before it,
// as February 2026 has 28 days. Moving it shifts the limit those cases stand on.
const QDateTime dNow(QDate(2026, 3, 14), QTime(10, 0, 0));

// Upgrade scripts given by the test, by version.
class TTestScripts : public TSYS_UpgradeSource {
public:
  // QMap keeps its keys ascending, so Scripts() returns the versions in order even where a test
  // lists 26350 after a higher one.
  QMap<int, QString> aScripts;
  // Grows with each call of Scripts(), also one that returns nothing. Tests compare it before and
  // after Connect to prove that a refusal came before the scripts were read.
  int nCalls = 0;
  // The range excludes nFrom and includes nTo: with keys 26300, 26301 and 26350, Scripts(26300,
  // 26350) gives 26301 and 26350. A version is its three parts run together, so 2.63.50 is 26350.
  QList<std::pair<int, QString>> Scripts(int nFrom, int nTo) override {
    ++nCalls;
    QList<std::pair<int, QString>> a;
    for (auto it = aScripts.cbegin(); it != aScripts.cend(); ++it)
      if (it.key() > nFrom && it.key() <= nTo)
        a.append({it.key(), it.value()});
    return a;
  }
};

// The oldest script of a set marks the oldest version it can bring up; a database
// at that version starts from the scripts above it.
QString BaseScript() { return QStringLiteral("SELECT 1"); }

// Every script writes its version into a log table that the first one creates.
QString LogScript(int nVersion) {
  // The insert fails unless ksz.upg_log exists, so a set must hold sCreateLog in an earlier or the
  // same script. A script that should be skipped can use this: if it ran before the table was
  // there, the upgrade would break.
  return QStringLiteral("INSERT INTO ksz.upg_log (verzia) VALUES (%1)").arg(nVersion);
}
// The closing "go" line ends the batch, so the text appended behind it runs as a batch of its own.
// It is lower case here and upper case in other scripts, and both must work as separators. The
// identity column records the order of the inserts.
const QString sCreateLog = QStringLiteral(
    "CREATE TABLE ksz.upg_log (id integer GENERATED ALWAYS AS IDENTITY, verzia integer)\ngo\n");

// A session of the program with one client "Firma" on a fresh client database,
// logged in as the test administrator (a member of ksz).
class KlientTest : public ::testing::Test {
protected:
  // Prepares the session that Connect will find. The global module pointer is swapped first, so
  // code that goes through SYS_ConnectionForm works with this fixture's connections. The login is
  // the administrator's until a test calls UseLogin again, and the error state left by an earlier
  // test is cleared last.
  void SetUp() override {
    pOldModule = SYS_ConnectionForm;
    SYS_ConnectionForm = &module;
    SYS_Global->SetServer(db.Info().Server());
    config.AddKlient(QStringLiteral("Firma"), db.Name());
    UseLogin(db.Info().sUser, db.Info().sPassword);
    SYS_Global->bReadOnly = false;
    SYS_Global->sKlient.clear();
    // Replaces the clock of klient, so that the age of a backup does not depend on the day the
    // tests run.
    klient.Now = [] { return dNow; };
    klient.OnProgress = [this](int nPos, const QString& sCaption) { aProgress.append({nPos, sCaption}); };
    // A separate session under the role ksz. It sees what klient has committed and nothing of a
    // transaction still open or rolled back, which is why the checks after a failed upgrade read
    // through it.
    db.Connect(owner, QStringLiteral("ksz"));
    SYS_Error->Reset();
  }
  // Searches the messages the prompter still holds for the passwords given to UseLogin. An empty
  // password would be found in any text, because QString::contains accepts an empty string, so
  // tests must use a password that is not empty, also where the login name is.
  void TearDown() override {
    for (const auto& m : prompter.aMessages)
      for (const QString& sPassword : aPasswords)
        EXPECT_FALSE(m.sText.contains(sPassword)) << "a password in: " << m.sText.toStdString();
    // Comes before the pointer is put back: the connections being closed belong to module, and
    // after the swap SYS_ConnectionForm would lead elsewhere.
    klient.Disconnect();
    SYS_Global->sUserLogin.clear();
    SYS_Global->sUserPassword.clear();
    SYS_Global->bReadOnly = false;
    // module dies with the fixture, so leaving the global on it would give the next test a
    // dangling pointer.
    SYS_ConnectionForm = pOldModule;
  }

  // Opens nothing: the login takes effect with the next Connect or administrator check. Passwords
  // add up over a test, so TearDown looks for the earlier ones too.
  void UseLogin(const QString& sLogin, const QString& sPassword) {
    SYS_Global->sUserLogin = sLogin;
    SYS_Global->sUserPassword = sPassword;
    aPasswords.append(sPassword);
  }
  // Updates an existing row and adds none. Where the row is missing this changes nothing, without
  // an error, so a test that needs the row back has to insert it.
  void SetParam(const QString& sName, const QString& sValue) {
    owner.Exec(QStringLiteral("UPDATE ksz.global_param SET param_value = :v WHERE param_name = :n"),
               {{QStringLiteral("v"), sValue}, {QStringLiteral("n"), sName}});
  }
  // Comparing the result with QString() does not tell null from empty text, since Qt treats the
  // two as equal. A test that must tell a missing row from an empty one needs its own query, as
  // sVersionRow in VersionRefusals.
  QString Param(const QString& sName) {
    return owner.Value(QStringLiteral("SELECT param_value FROM ksz.global_param WHERE param_name = :n"),
                       {{QStringLiteral("n"), sName}})
        .toString();
  }
  // The closed year's check as the database holds it.
  QString KontrolaUzavretehoRoku() {
    // PostgreSQL rebuilds the whole CREATE statement from its catalogue, so two equal texts mean
    // the same function. The cast to regprocedure raises an error if the function does not exist.
    return owner.Value(QStringLiteral("SELECT pg_get_functiondef('ksz.uzavrety_rok_bez_zmien()'::regprocedure)"))
        .toString();
  }
  // Makes the database one of version sVerzia whose closed year's check has the
  // body sTelo, with 2020 closed.
  void StaraKontrolaUzavretehoRoku(const QString& sVerzia, const QString& sTelo) {
    // CREATE OR REPLACE keeps the function's identity, so the triggers that call it stay in place
    // and run the new body at once. Dropping it would be refused while they depend on it. The body
    // is wrapped in $$ and so may not contain $$ itself.
    owner.ExecScript(QStringLiteral("CREATE OR REPLACE FUNCTION ksz.uzavrety_rok_bez_zmien() RETURNS trigger "
                                    "LANGUAGE plpgsql AS $$ %1 $$;"
                                    "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2020, 'A', 'N', '99');")
                         .arg(sTelo));
    // The lowered version is what makes the next Connect run the upgrade. With the program's
    // version left in the row the replaced check would simply stay.
    SetParam(QStringLiteral("verzia_klienta"), sVerzia);
  }
  // The versions the scripts logged, in the order they ran; empty without the log table.
  QList<int> Logged() {
    // to_regclass gives NULL for a missing table where a plain query would raise an error. An
    // upgrade that is rolled back takes the log table with it, so "nothing logged" normally shows
    // as a missing table.
    if (owner.Value(QStringLiteral("SELECT to_regclass('ksz.upg_log') IS NULL")).toBool())
      return {};
    // Sorted by the identity, not by the version: a script run out of turn shows up as a wrong
    // order in the list.
    const TSYS_Result r = owner.Exec(QStringLiteral("SELECT verzia FROM ksz.upg_log ORDER BY id"));
    QList<int> a;
    for (int i = 0; i < r.RowCount(); ++i)
      a.append(int(r.AsInteger(i, 0)));
    return a;
  }
  // Keeps the order in which the messages came. Comparing the whole list therefore also proves
  // that no further message of that kind was shown.
  QStringList Texts(TMsgKind kind) const {
    QStringList a;
    for (const auto& m : prompter.aMessages)
      if (m.kind == kind)
        a.append(m.sText);
    return a;
  }
  // The state after a refused Connect as well as after Disconnect: both connections closed, no
  // transaction left open, and client and year blank in SYS_Global, so nothing can go on working
  // with half a session.
  void ExpectNoClient() {
    EXPECT_FALSE(klient.IsConnected());
    EXPECT_TRUE(SYS_Global->sKlient.isEmpty());
    EXPECT_TRUE(SYS_Global->sRok.isEmpty());
    EXPECT_FALSE(module.SQLConnect.IsConnected());
    EXPECT_FALSE(module.SQLConnectAdmin.IsConnected());
    EXPECT_EQ(module.TranCount(), 0);
  }

  // The order of these members matters. C++ builds them from top to bottom, so home exists before
  // config asks for IniPath(), and destroys them from the bottom up, so klient goes before module
  // and the connections go before db, the database they lead to.
  TTempHome home;
  TTestClientDatabase db;
  TSYS_Config config{SYS_Global->IniPath()};
  TScriptedPrompter prompter;
  // Stands in for the program's own module through SYS_ConnectionForm. SQLConnect is the working
  // connection, SQLConnectAdmin the one that has to be closed again once an upgrade or a creation
  // is over.
  TSYS_ConnectionForm module;
  TSYS_Connection owner{QStringLiteral("test_owner")};
  TSYS_Klient klient{TTestClientDatabase::LibraryFolder()};
  TTestScripts scripts;
  // Progress calls in the order they came, as position and caption. Position -1 with an empty
  // caption marks the end.
  QList<std::pair<int, QString>> aProgress;
  QStringList aPasswords;

private:
  // The pointer found at SetUp, null or not, is put back as it was.
  TSYS_ConnectionForm* pOldModule = nullptr;
};

} // namespace

TEST_F(KlientTest, OrdinaryLoginOpensTheClientUnderTheApplicationRole) {
  // The years go in unsorted, so the list expected from Roky() proves the sorting. The stored year
  // 2025 is neither the first nor the last of them, and the three months differ, so a value taken
  // from a wrong row is noticed.
  owner.ExecScript(QStringLiteral(
      "INSERT INTO ksz.uzavierky (rok) VALUES (2026), (2024), (2025);"
      "INSERT INTO ksz.lokal_param (rok, uctovny_mesiac) VALUES (2024, '3'), (2025, '7'), (2026, '0');"
      "UPDATE ksz.global_param SET param_value = '2025' WHERE param_name = 'uctovny_rok';"
      "UPDATE ksz.global_param SET param_value = '1' WHERE param_name IN ('ju_installed', 'sklad_installed');"));
  TLogin login(db, QStringLiteral("app"));
  UseLogin(login.sName, login.sPassword);

  ASSERT_TRUE(klient.Connect(QStringLiteral("Firma"))) << Texts(TMsgKind::Fail).join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(prompter.aMessages.isEmpty());
  // session_user is the login that opened the connection, current_user the role it works under.
  // Rights are checked against the second, so the login must have changed over to app.
  const TSYS_Result who = module.SQLConnect.Exec(QStringLiteral("SELECT current_user, session_user"));
  EXPECT_EQ(who.AsString(0, 0), QStringLiteral("app"));
  EXPECT_EQ(who.AsString(0, 1), login.sName);
  EXPECT_FALSE(module.SQLConnectAdmin.IsConnected());

  EXPECT_EQ(SYS_Global->sKlient, QStringLiteral("Firma"));
  EXPECT_EQ(SYS_Global->sDatabaza, db.Name());
  EXPECT_EQ(klient.Roky(), QStringList({QStringLiteral("2024"), QStringLiteral("2025"), QStringLiteral("2026")}));
  EXPECT_EQ(SYS_Global->sRok, QStringLiteral("2025"));
  EXPECT_EQ(SYS_Global->sUctMes, QStringLiteral("7"));
  // The working year 2025 is over, so its last day becomes the working date instead of the present
  // day. The same rule gives 31.12.2024 after SetRok below. The table in
  // WorkingDateOfTheChosenYear holds the other cases.
  EXPECT_EQ(SYS_Global->GetCurDate(), QDate(2025, 12, 31));
  EXPECT_TRUE(SYS_Global->IsJU());
  EXPECT_FALSE(SYS_Global->IsPU());
  EXPECT_FALSE(SYS_Global->IsMZ());
  EXPECT_TRUE(SYS_Global->IsSK());
  EXPECT_FALSE(klient.KontrolaMeny());
  // A new database has no backup time, and none is made up: it stays empty, without
  // a message, until the first backup.
  EXPECT_EQ(Param(QStringLiteral("datum_zalohy")), QString());

  // SetRok reads the accounting month of the chosen year: 3 is the value stored for 2024, 7 that
  // of 2025.
  klient.SetRok(QStringLiteral("2024"));
  EXPECT_EQ(SYS_Global->sUctMes, QStringLiteral("3"));
  EXPECT_EQ(SYS_Global->GetCurDate(), QDate(2024, 12, 31));

  klient.Disconnect();
  ExpectNoClient();
}

// Switching the working year drops the payroll calendar the session holds: the next
// use reads the records as they stand then, where before it answered from memory.
TEST_F(KlientTest, SwitchingTheWorkingYearReadsThePayrollCalendarAgain) {
  owner.ExecScript(QStringLiteral("INSERT INTO ksz.uzavierky (rok) VALUES (2025), (2026);"
                                  "INSERT INTO ksz.lokal_param (rok) VALUES (2025), (2026);"
                                  "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
  ASSERT_TRUE(klient.Connect(QStringLiteral("Firma"))) << Texts(TMsgKind::Fail).join(QStringLiteral(" | ")).toStdString();
  // The calendar has to be filled before InitKal can load it. InitKal takes the records into the
  // session's memory, from where MzdyKalendar() answers.
  ASSERT_TRUE(VyplnKalend(QStringLiteral("2026")));
  ASSERT_TRUE(InitKal(QStringLiteral("2026")));
  // 1 and 6 January are the delivered holidays; 2 January is marked one besides.
  owner.Exec(QStringLiteral("UPDATE ksz.mzd_kalendar k SET d2 = 'S', dnipr = dnipr - 1, dnisv = dnisv + 1 FROM ksz.subjekty s "
                            "WHERE s.cislo_subjektu = k.cislo_subjektu AND s.rok = 2026 AND k.mesiac = 1"));
  // Loading the year already held does not go back to the database: the count is still 2 although
  // the row now says 3.
  ASSERT_TRUE(InitKal(QStringLiteral("2026")));
  EXPECT_EQ(MzdyKalendar().Mesiac(1).nDniSv, 2);
  // Going away and coming back is the point here: the year ends up the same, yet the calendar must
  // have been dropped on the way.
  klient.SetRok(QStringLiteral("2025"));
  klient.SetRok(QStringLiteral("2026"));
  ASSERT_TRUE(InitKal(QStringLiteral("2026")));
  // January 2026 has 22 weekdays. The 1st and the 6th fall on weekdays and leave 20 working days,
  // and the extra holiday on Friday the 2nd leaves 19, with 3 holidays.
  EXPECT_EQ(MzdyKalendar().Mesiac(1).nDniSv, 3);
  EXPECT_EQ(MzdyKalendar().Mesiac(1).nDniPr, 19);
  EXPECT_TRUE(Texts(TMsgKind::Fail).isEmpty()) << Texts(TMsgKind::Fail).join(QStringLiteral(" | ")).toStdString();
}

TEST_F(KlientTest, ReadOnlySessionTakesTheReadOnlyRoleAndWritesNothing) {
  // Set before Connect, which picks the role by it. The login is still the administrator, so
  // app_read shows that the flag decides and not the rights of the login.
  SYS_Global->bReadOnly = true;
  ASSERT_TRUE(klient.Connect(QStringLiteral("Firma")));
  EXPECT_EQ(module.SQLConnect.Value(QStringLiteral("SELECT current_user")).toString(), QStringLiteral("app_read"));
  EXPECT_EQ(Param(QStringLiteral("datum_zalohy")), QString());
  EXPECT_TRUE(Texts(TMsgKind::Fail).isEmpty());
}

TEST_F(KlientTest, OwnerUpgradesAnOlderDatabaseInOrder) {
  SetParam(QStringLiteral("verzia_klienta"), QStringLiteral("2.63.00"));
  // Each entry tests one edge. 26300 logs before the table exists, so running it would fail and it
  // must be skipped as the database's own version. The one above nTestVerzia must be left out too.
  // 26350 holds two batches parted by GO, and the second logs 26351, so the log shows that both
  // ran.
  scripts.aScripts = {{26300, LogScript(26300)},
                      {26301, sCreateLog + LogScript(26301)},
                      {nTestVerzia, LogScript(nTestVerzia)},
                      {26350, LogScript(26350) + QStringLiteral("\nGO\n") + LogScript(26351)},
                      {nTestVerzia + 1, LogScript(nTestVerzia + 1)}};
  klient.SetUpgradeSource(&scripts);

  ASSERT_TRUE(klient.Connect(QStringLiteral("Firma"))) << Texts(TMsgKind::Fail).join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(Logged(), QList<int>({26301, 26350, 26351, nTestVerzia}));
  EXPECT_EQ(Param(QStringLiteral("verzia_klienta")), TestVerziaText());
  // What the scripts create belongs to the schema owner.
  EXPECT_EQ(owner.Value(QStringLiteral("SELECT tableowner FROM pg_tables WHERE tablename = 'upg_log'")).toString(),
            QStringLiteral("ksz"));
  EXPECT_EQ(Texts(TMsgKind::Info), QStringList(QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText())));
  // The upgrade needs the administrator's connection. Afterwards the session must be back under
  // the ordinary role and that connection closed, or the user would go on working with the owner's
  // rights.
  EXPECT_EQ(module.SQLConnect.Value(QStringLiteral("SELECT current_user")).toString(), QStringLiteral("app"));
  EXPECT_FALSE(module.SQLConnectAdmin.IsConnected());

  // Positions 100 / (version - 26300) * (i - 26300), rounded half up, and the end:
  // 2.63.50 stands at 50 of the steps up to the program's version.
  const int nPolovica = int(100.0 * 50 / (nTestVerzia - 26300) + 0.5);
  const int nPrvy = int(100.0 * 1 / (nTestVerzia - 26300) + 0.5);
  const QString sVerzia = QStringLiteral("Verzia ") + TestVerziaText();
  // The bar opens at 1 although the formula gives 0 for 26300. Position 100 comes twice, once for
  // the script of the program's version and once for the end of the upgrade, and -1 then closes
  // the bar.
  const QList<std::pair<int, QString>> aExpected = {
      {1, QStringLiteral("Verzia 2.63.00")},       {nPrvy, QStringLiteral("Verzia 2.63.01")},
      {nPolovica, QStringLiteral("Verzia 2.63.50")}, {100, sVerzia},
      {100, sVerzia},                              {-1, QString()}};
  EXPECT_EQ(aProgress, aExpected);

  // A second connection finds the database current.
  klient.Disconnect();
  prompter.aMessages.clear();
  ASSERT_TRUE(klient.Connect(QStringLiteral("Firma")));
  // Still 1 from the first connection: a database at the program's version is opened without
  // asking for scripts.
  EXPECT_EQ(scripts.nCalls, 1);
  EXPECT_TRUE(prompter.aMessages.isEmpty());
}

TEST_F(KlientTest, FailingBatchLeavesTheOldVersionAndNoEffect) {
  SetParam(QStringLiteral("verzia_klienta"), QStringLiteral("2.63.00"));
  // The first script and the first batch of the second succeed, then the query on a missing table
  // fails. All of it has to be undone, which works because PostgreSQL rolls back CREATE TABLE like
  // any other change. The last script must not run any more.
  scripts.aScripts = {{26300, BaseScript()},
                      {26301, sCreateLog + LogScript(26301)},
                      {26350, LogScript(26350) + QStringLiteral("\nGO\nSELECT * FROM ksz.tabulka_nie_je")},
                      {nTestVerzia, LogScript(nTestVerzia)}};
  klient.SetUpgradeSource(&scripts);

  EXPECT_FALSE(klient.Connect(QStringLiteral("Firma")));
  ExpectNoClient();
  EXPECT_EQ(Param(QStringLiteral("verzia_klienta")), QStringLiteral("2.63.00"));
  EXPECT_EQ(Logged(), QList<int>());
  EXPECT_EQ(Param(QStringLiteral("datum_zalohy")), QString());
  const QStringList aFails = Texts(TMsgKind::Fail);
  // The database's own error comes first and names the missing table, then the summary for the
  // client. A single message would leave the user without either the cause or the context.
  ASSERT_EQ(aFails.size(), 2);
  EXPECT_TRUE(aFails[0].contains(QStringLiteral("tabulka_nie_je"))) << aFails[0].toStdString();
  EXPECT_EQ(aFails[1], QStringLiteral("Nepodarilo sa vykonať upgrade databázy klienta \"Firma\" !\r\rChybové hlásenie:\r"
                                      "Chyba pri vykonaní inštalačných skriptov pre upgrade na novú verziu !"));
  EXPECT_TRUE(Texts(TMsgKind::Info).isEmpty());
  // The bar must be closed after a failure too, otherwise it would stay on the screen at the last
  // position reached.
  EXPECT_EQ(aProgress.last().first, -1);
}

// What the version row may hold that the program does not take: a newer database,
// an older one opened by a login that is not the owner, one older than the oldest
// upgrade script, a row that is empty, no version or missing. Each case its own
// message, no question asked, nothing written, no client open; the scripts are
// not even read where no upgrade could follow.
TEST_F(KlientTest, VersionRefusals) {
  // The expected causes are built once, before the cases. Where a text keeps its %1, the case
  // fills in its own version.
  const QString sNewer = QStringLiteral("Verzia databázy klienta (2.99.00) je vyššia ako verzia aplikácie (%1) !").arg(TestVerziaText());
  const QString sAdmin = QStringLiteral("Databázu musí aktualizovať administrátor.");
  const QString sOlder = QStringLiteral("Verzia databázy klienta (%1) je staršia ako najstaršia verzia, ktorú aplikácia "
                                        "vie aktualizovať (%2) ! Databáza zostala bez zmeny.");
  const QString sText = QStringLiteral("Verzia databázy klienta \"%1\" nie je platné číslo verzie !");
  const QString sEmpty = QStringLiteral("Verzia databázy klienta nie je zapísaná (parameter \"verzia_klienta\" je prázdny) !");
  const QString sMissing = QStringLiteral("V databáze klienta chýba parameter \"verzia_klienta\" !");
  struct TCase {
    // bOwner chooses the administrator's login or the ordinary one. bLibrary passes a null source,
    // so the program's own scripts set the oldest version that can be upgraded instead of the set
    // given by the test.
    const char* sName;
    bool bOwner, bLibrary;
    const char* sRow; // null: no row
    const char* sMena;
    QString sCause;
    bool bScripts; // the upgrade scripts are read
  };
  // Not the euro mostly: a database below 1.40 that got as far as the upgrade would be asked first.
  const TCase aCases[] = {
      {"owner, newer", true, false, "2.99.00", "EUR", sNewer, false},
      // Whatever the main currency, a newer database is refused.
      {"owner, newer, other currency", true, false, "2.99.00", "SKK", sNewer, false},
      {"ordinary, newer", false, false, "2.99.00", "EUR", sNewer, false},
      {"ordinary, older", false, false, "2.63.00", "EUR", sAdmin, false},
      // libkolmarsql.so upgrades from 2.64.05 on: nothing older is taken up.
      {"1.00, the program's scripts", true, true, "1.00", "SKK", sOlder.arg(QStringLiteral("1.00"), QStringLiteral("2.64.05")), false},
      {"2.64.00, the program's scripts", true, true, "2.64.00", "EUR",
       sOlder.arg(QStringLiteral("2.64.00"), QStringLiteral("2.64.05")), false},
      {"1.00, scripts from 2.63.00", true, false, "1.00", "SKK", sOlder.arg(QStringLiteral("1.00"), QStringLiteral("2.63.00")), true},
      {"2.62.99", true, false, "2.62.99", "EUR", sOlder.arg(QStringLiteral("2.62.99"), QStringLiteral("2.63.00")), true},
      {"empty", true, false, "", "SKK", sEmpty, false},
      {"blank", true, false, "   ", "SKK", sEmpty, false},
      {"text", true, false, "verzia", "SKK", sText.arg(QStringLiteral("verzia")), false},
      {"version and text", true, false, "2.64.09 beta", "EUR", sText.arg(QStringLiteral("2.64.09 beta")), false},
      {"digits only", true, false, "26409", "EUR", sText.arg(QStringLiteral("26409")), false},
      {"missing", true, false, nullptr, "SKK", sMissing, false},
      {"ordinary, empty", false, false, "", "EUR", sEmpty, false},
      {"ordinary, text", false, false, "verzia", "EUR", sText.arg(QStringLiteral("verzia")), false},
      {"ordinary, missing", false, false, nullptr, "EUR", sMissing, false},
  };
  TLogin login(db, QStringLiteral("app"));
  // The lowest key makes 2.63.00 the oldest version this set can bring up, so 2.62.99 is refused
  // as the nearest one below. If a refusal let the upgrade start, the log table would betray it.
  scripts.aScripts = {{26300, BaseScript()}, {26301, sCreateLog + LogScript(26301)}, {nTestVerzia, LogScript(nTestVerzia)}};
  const QString sVersionRow = QStringLiteral("SELECT coalesce(string_agg(param_value, '|'), '<none>') FROM ksz.global_param "
                                             "WHERE param_name = 'verzia_klienta'");
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sName);
    prompter.aMessages.clear();
    // Deleted and inserted anew, because the case before may have left no row, and SetParam would
    // then change nothing.
    owner.Exec(QStringLiteral("DELETE FROM ksz.global_param WHERE param_name = 'verzia_klienta'"));
    if (c.sRow)
      owner.Exec(QStringLiteral("INSERT INTO ksz.global_param (param_name, param_value) VALUES ('verzia_klienta', :v)"),
                 {{QStringLiteral("v"), QString::fromLatin1(c.sRow)}});
    SetParam(QStringLiteral("hlavna_mena"), QString::fromLatin1(c.sMena));
    const QString sBefore = owner.Value(sVersionRow).toString();
    // The counter runs on over the cases, so the difference to this value counts, not the total.
    const int nCalls = scripts.nCalls;
    klient.SetUpgradeSource(c.bLibrary ? nullptr : &scripts);
    if (c.bOwner)
      UseLogin(db.Info().sUser, db.Info().sPassword);
    else
      UseLogin(login.sName, login.sPassword);

    EXPECT_FALSE(klient.Connect(QStringLiteral("Firma")));
    ExpectNoClient();
    // The list has one element, so the cause must come in a single message together with its
    // context.
    EXPECT_EQ(Texts(TMsgKind::Fail),
              QStringList(QStringLiteral("Nepodarilo sa vykonať upgrade databázy klienta \"Firma\" !\r\rChybové hlásenie:\r") +
                          c.sCause));
    // No answer is prepared in the prompter. With the koruna as main currency, version 1.00 would
    // lead to the euro question if the age check came after it, so an empty list also fixes the
    // order of the two checks.
    EXPECT_TRUE(prompter.aQuestions.isEmpty());
    EXPECT_TRUE(Texts(TMsgKind::Info).isEmpty());
    EXPECT_EQ(owner.Value(sVersionRow).toString(), sBefore);
    EXPECT_EQ(Param(QStringLiteral("datum_zalohy")), QString());
    EXPECT_EQ(Logged(), QList<int>());
    EXPECT_EQ(scripts.nCalls - nCalls, c.bScripts ? 1 : 0);
  }
}

// An upgrade is done when the committed version row holds the program's version:
// scripts that leave no version row to write undo the whole upgrade, and a change
// that the commit itself makes (a deferred trigger) is seen after it; neither is
// told as a success, and the client is not opened.
TEST_F(KlientTest, UpgradeCountsOnlyWhenTheCommittedRowHoldsTheVersion) {
  const QString sContext = QStringLiteral("Nepodarilo sa vykonať upgrade databázy klienta \"Firma\" !\r\rChybové hlásenie:\r");
  klient.SetUpgradeSource(&scripts);

  SetParam(QStringLiteral("verzia_klienta"), QStringLiteral("2.63.00"));
  // The last script removes the row the new version is to be written into. The update then finds
  // no row, and this has to count as a failure although no statement raised an error.
  scripts.aScripts = {{26300, BaseScript()},
                      {26301, sCreateLog + LogScript(26301)},
                      {nTestVerzia, QStringLiteral("DELETE FROM ksz.global_param WHERE param_name = 'verzia_klienta'")}};
  EXPECT_FALSE(klient.Connect(QStringLiteral("Firma")));
  ExpectNoClient();
  EXPECT_EQ(Texts(TMsgKind::Fail),
            QStringList({QStringLiteral("Verziu %1 sa nepodarilo zapísať do databázy klienta !").arg(TestVerziaText()),
                         sContext + QStringLiteral("Chyba pri vykonaní inštalačných skriptov pre upgrade na novú verziu !")}));
  EXPECT_EQ(Param(QStringLiteral("verzia_klienta")), QStringLiteral("2.63.00"));
  // The log table is gone with the rollback and the version is 2.63.00 again, so the second half
  // can start from the same state and create the table once more.
  EXPECT_EQ(Logged(), QList<int>());

  prompter.aMessages.clear();
  // The deferred trigger fires at the commit, after the program has written its version, and sets
  // the row to 2.63.01. Its WHEN condition matches the program's version only, so its own update
  // does not set it off again. A check made before the commit would still see the right value.
  scripts.aScripts = {
      {26300, BaseScript()},
      {26301, sCreateLog + LogScript(26301)},
      {nTestVerzia, QStringLiteral(
                  "CREATE FUNCTION ksz.vrat_verziu() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                  "UPDATE ksz.global_param SET param_value = '2.63.01' WHERE param_name = 'verzia_klienta'; RETURN NULL; END $$\n"
                  "GO\n"
                  "CREATE CONSTRAINT TRIGGER vrat_verziu AFTER UPDATE ON ksz.global_param DEFERRABLE INITIALLY DEFERRED "
                  "FOR EACH ROW WHEN (NEW.param_name = 'verzia_klienta' AND NEW.param_value = '%1') "
                  "EXECUTE FUNCTION ksz.vrat_verziu()").arg(TestVerziaText())}};
  EXPECT_FALSE(klient.Connect(QStringLiteral("Firma")));
  ExpectNoClient();
  // One message this time: no statement failed, and the difference is found only when the row is
  // read again after the commit.
  EXPECT_EQ(Texts(TMsgKind::Fail),
            QStringList(sContext + QStringLiteral("Po prechode na novú verziu je verzia databázy klienta 2.63.01, nie %1 !").arg(TestVerziaText())));
  EXPECT_TRUE(Texts(TMsgKind::Info).isEmpty());
  // The commit went through, so nothing can be undone: the database keeps what the trigger wrote,
  // and the session is refused all the same.
  EXPECT_EQ(Param(QStringLiteral("verzia_klienta")), QStringLiteral("2.63.01"));
}

// An administrator's opening closes a database that an older program left open to
// every login, and lets in again a user of the client whose right is missing (as
// after a restore), to the client database and to the login database, which no
// login outside the program opens: it could list the client databases there.
TEST_F(KlientTest, AdministratorsOpeningLetsOnlyTheProgramsLoginsIn) {
  // foreign holds no role of the program, the other two hold app. late gets its rights broken
  // below, while ordinary keeps them and shows what an opening by a login without administrator's
  // rights does.
  const TLogin foreign(db, QString()), late(db, QStringLiteral("app")), ordinary(db, QStringLiteral("app"));
  // Making users and changing rights on a database takes the role kolmar_admin. owner goes back to
  // ksz afterwards, the role the other helpers count on.
  owner.Exec(QStringLiteral("SET ROLE kolmar_admin"));
  TSYS_Loginy::VytvorVDatabaze(owner, late.sName);
  ChangeDatabaseRights(owner, QStringLiteral("GRANT CONNECT ON DATABASE %1 TO PUBLIC").arg(QuoteIdentifier(db.Name())));
  // Taking away late's own right alone does not shut it out, because the grant to PUBLIC above
  // still covers every login. It begins to matter when the opening withdraws that grant.
  ChangeDatabaseRights(owner, QStringLiteral("REVOKE CONNECT ON DATABASE %1 FROM %2").arg(QuoteIdentifier(db.Name()), QuoteIdentifier(late.sName)));
  ChangeDatabaseRights(owner, QStringLiteral("REVOKE CONNECT ON DATABASE postgres FROM %1").arg(QuoteIdentifier(late.sName)));
  owner.Exec(QStringLiteral("SET ROLE ksz"));
  // Tries a real connection instead of reading the rights from the catalogue, so the answer covers
  // rights that come through PUBLIC or a role. Any EDatabase counts as "no", whatever its cause.
  // Without a second argument the client database is tried.
  const auto Opens = [&](const TLogin& login, const QString& sDatabase = QString()) {
    TConnectInfo i = db.Info();
    if (!sDatabase.isEmpty())
      i.sDatabase = sDatabase;
    i.sUser = login.sName;
    i.sPassword = login.sPassword;
    TSYS_Connection c(QStringLiteral("probe"));
    try {
      c.Connect(i);
      return true;
    } catch (const EDatabase&) {
      return false;
    }
  };
  const QString sLogin = QStringLiteral("postgres");
  // Whether late opens the login database before is not asked: a client database
  // that a test running beside this one creates gives it to every program login.
  EXPECT_TRUE(Opens(foreign));
  EXPECT_FALSE(Opens(foreign, sLogin));
  EXPECT_TRUE(Opens(ordinary, sLogin));

  // A login of the program that is no administrator changes nothing.
  UseLogin(ordinary.sName, ordinary.sPassword);
  ASSERT_TRUE(klient.Connect(QStringLiteral("Firma"))) << Texts(TMsgKind::Fail).join(QStringLiteral(" | ")).toStdString();
  klient.Disconnect();
  // foreign still gets in: an opening by an ordinary login must not touch the rights.
  EXPECT_TRUE(Opens(foreign));

  owner.Exec(QStringLiteral("SET ROLE kolmar_admin"));
  // Taken away a second time right before the administrator's opening, so that the success of late
  // below can come from that opening and not from a grant made in the meantime.
  ChangeDatabaseRights(owner, QStringLiteral("REVOKE CONNECT ON DATABASE postgres FROM %1").arg(QuoteIdentifier(late.sName)));
  owner.Exec(QStringLiteral("SET ROLE ksz"));
  UseLogin(db.Info().sUser, db.Info().sPassword);
  ASSERT_TRUE(klient.Connect(QStringLiteral("Firma"))) << Texts(TMsgKind::Fail).join(QStringLiteral(" | ")).toStdString();
  klient.Disconnect();
  EXPECT_FALSE(Opens(foreign));
  EXPECT_FALSE(Opens(foreign, sLogin));
  EXPECT_TRUE(Opens(late, sLogin));
  // late now opens the client through the program itself, after the grant to PUBLIC is gone, so
  // its own right on the client database must have been restored.
  UseLogin(late.sName, late.sPassword);
  EXPECT_TRUE(klient.Connect(QStringLiteral("Firma"))) << Texts(TMsgKind::Fail).join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(prompter.aMessages.isEmpty());
  klient.Disconnect();
  TSYS_Loginy::OdstranZDatabazy(owner, late.sName);
}

// A database of 2.64.05, without the closed year's protection, gets it from the
// program's own upgrade scripts: then the application role may no longer reopen a
// closed year, and the upgrade is told as done.
TEST_F(KlientTest, UpgradeFrom26405ProtectsTheClosedYear) {
  // Triggers go before their functions, since PostgreSQL refuses to drop a function that a trigger
  // still uses. The loop finds them by name, whatever table they are on. The name is quoted by %I,
  // while the table goes in by %s, as regclass already prints it quoted where needed.
  // uzavierky_neotvarat does not match the pattern and is dropped by itself.
  owner.ExecScript(QStringLiteral(
      "DO $$ DECLARE t record; BEGIN FOR t IN SELECT tgname, tgrelid::regclass AS tabulka FROM pg_trigger "
      "WHERE tgname LIKE '%uzavrety_rok%' LOOP EXECUTE format('DROP TRIGGER %I ON %s', t.tgname, t.tabulka); "
      "END LOOP; END $$;"
      "DROP TRIGGER uzavierky_neotvarat ON ksz.uzavierky;"
      "DROP FUNCTION ksz.uzavrety_rok_bez_zmien(); DROP FUNCTION ksz.uzavrety_rok_neotvarat();"
      "DROP PROCEDURE ksz.uzavierky_pred_eurom();"
      "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2020, 'A', 'N', '99');"
      "UPDATE ksz.global_param SET param_value = '2.64.05' WHERE param_name = 'verzia_klienta'"));
  const QString sOtvor = QStringLiteral("UPDATE ksz.uzavierky SET uzavrety = 'N' WHERE rok = 2020");
  const QString sTriggers = QStringLiteral("SELECT count(*) FROM pg_trigger WHERE tgname LIKE '%uzavrety_rok%' OR "
                                           "tgname = 'uzavierky_neotvarat'");
  // Makes sure that the protection is really gone, or the count after the upgrade would prove
  // nothing.
  ASSERT_EQ(owner.Value(sTriggers).toInt(), 0);
  klient.SetUpgradeSource(nullptr);
  ASSERT_TRUE(klient.Connect(QStringLiteral("Firma"))) << Texts(TMsgKind::Fail).join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(Param(QStringLiteral("verzia_klienta")), TestVerziaText());
  EXPECT_EQ(Texts(TMsgKind::Info), QStringList(QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText())));
  // Three a guarded table (one an event), the folders' class and the closing row's own.
  EXPECT_EQ(owner.Value(sTriggers).toInt(), 17);
  // The statement has to throw. If it returns, ADD_FAILURE marks the test as failed. 42501 is the
  // SQLSTATE for insufficient privilege, and the text must be the one meant for the user, naming
  // the year.
  try {
    module.SQLConnect.Exec(sOtvor);
    ADD_FAILURE() << "the closed year was reopened";
  } catch (const EDatabase& e) {
    EXPECT_EQ(e.sSqlState, QStringLiteral("42501"));
    EXPECT_EQ(e.Text(), QStringLiteral("Rok 2020 je uzavretý, zmena údajov nie je povolená !"));
  }
}

// A database of 2.64.25 knew no payroll calendar: the upgrade gives it the calendar's
// table, class and folder as a new database has them, where the calendar of a year is
// then filled; run on a database that has them, it changes nothing.
TEST_F(KlientTest, UpgradeFrom26425BringsThePayrollCalendar) {
  // Puts the table, the class row, the folder row and the folder's catalogue into one text, so a
  // single comparison shows any difference between the upgraded database and a new one.
  const auto katalog = [this] {
    return KatalogTabuliek(owner, {QStringLiteral("mzd_kalendar")}, {QStringLiteral("mzd_zakladne_udaje")}) +
           QStringLiteral("\n--\n") +
           KatalogDotazov(owner, {"SELECT row_to_json(t)::text FROM ksz.triedy t WHERE cislo_triedy = 920",
                                  "SELECT row_to_json(z)::text FROM ksz.zlozky z WHERE cislo_zlozky = 920"}) +
           QStringLiteral("\n--\n") + KatalogZlozky(owner, 920);
  };
  // Taken while the database is still as created, so it describes a new one.
  const QString sNovy = katalog();
  // Guards against a catalogue that comes back without the table's columns: two such texts would
  // compare equal and the test would pass without checking anything.
  ASSERT_TRUE(sNovy.contains(QStringLiteral("dnisv"))) << sNovy.toStdString();
  owner.ExecScript(QStringLiteral("INSERT INTO ksz.uzavierky (rok) VALUES (2026); INSERT INTO ksz.lokal_param (rok) VALUES (2026);"
                                  "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
  const QString sStara = QStringLiteral("UPDATE ksz.global_param SET param_value = '2.64.25' WHERE param_name = "
                                        "'verzia_klienta'");
  owner.ExecScript(QStringLiteral("DROP TABLE ksz.mzd_kalendar; DROP INDEX ksz.mzd_zakladne_udaje_rok_vymaz;"
                                  "DELETE FROM ksz.zlozky WHERE cislo_zlozky = 920;"
                                  "DELETE FROM ksz.triedy WHERE cislo_triedy = 920;") +
                   sStara);
  ASSERT_NE(katalog(), sNovy);
  klient.SetUpgradeSource(nullptr);
  // The first pass runs on a database without the calendar. The second starts with the version set
  // back but the calendar in place, so the same scripts must leave the existing objects alone.
  for (int nBeh = 0; nBeh < 2; ++nBeh) {
    SCOPED_TRACE(nBeh);
    ASSERT_TRUE(klient.Connect(QStringLiteral("Firma"))) << Texts(TMsgKind::Fail).join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(Param(QStringLiteral("verzia_klienta")), TestVerziaText());
    EXPECT_EQ(katalog(), sNovy);
    ASSERT_TRUE(VyplnKalend(QStringLiteral("2026"))) << Texts(TMsgKind::Fail).join(QStringLiteral(" | ")).toStdString();
    // Twelve rows also after the second pass: filling a year that is already filled must not add
    // the months again.
    EXPECT_EQ(owner.Value(QStringLiteral("SELECT count(*) || '/' || sum(k.dnipr) FROM ksz.mzd_kalendar k JOIN "
                                         "ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu WHERE s.rok = 2026"))
                  .toString(),
              QStringLiteral("12/254")); // 261 weekdays, 7 of them delivered holidays
    klient.Disconnect();
    // Lowers the version alone and leaves the objects, which is the starting state of the next
    // pass.
    owner.ExecScript(sStara);
  }
}

// A database of 2.64.20 gets the closed year's check of a new database from the
// upgrade: its own check, here one that lets everything pass, is replaced, and a
// change of the closed year is refused again.
TEST_F(KlientTest, UpgradeFrom26420BringsTheClosedYearsCheck) {
  // Read before the function is replaced, as the pattern for the comparison after the upgrade.
  const QString sNova = KontrolaUzavretehoRoku();
  StaraKontrolaUzavretehoRoku(QStringLiteral("2.64.20"), QStringLiteral("BEGIN RETURN NULL; END"));
  ASSERT_NE(KontrolaUzavretehoRoku(), sNova);
  klient.SetUpgradeSource(nullptr);
  ASSERT_TRUE(klient.Connect(QStringLiteral("Firma"))) << Texts(TMsgKind::Fail).join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(Param(QStringLiteral("verzia_klienta")), TestVerziaText());
  EXPECT_EQ(KontrolaUzavretehoRoku(), sNova);
  try {
    // Runs under the role app through the session's own connection, because the check is meant for
    // the program's users. Comparing the function text alone would not show that the triggers
    // still call it.
    module.SQLConnect.Exec(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer) VALUES (23, 2020, 'NOVY')"));
    ADD_FAILURE() << "a register row was added to the closed year";
  } catch (const EDatabase& e) {
    EXPECT_EQ(e.sSqlState, QStringLiteral("42501"));
    EXPECT_EQ(e.Text(), QStringLiteral("Rok 2020 je uzavretý, zmena údajov nie je povolená !"));
  }
}

// A database of 2.64.76 refused every register row of a closed year, also a
// partner's made in it (here a check that does just that stands for it): the
// upgrade brings a new database's check, so the partner is changed again while a
// document of the closed year stays refused.
TEST_F(KlientTest, UpgradeFrom26476LeavesThePartnersOfAClosedYearEditable) {
  const QString sNova = KontrolaUzavretehoRoku();
  // Both rows go in before 2020 is closed: 11 holds the partner, 230 the document. They must
  // exist, since an update that meets no row would raise nothing and look like a permitted change.
  owner.ExecScript(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) "
                                  "VALUES (11, 2020, 'P1', 'Partner'), (230, 2020, 'ID1', 'Doklad')"));
  // Refuses an update of a register row in a closed year whatever its folder, and lets members of
  // ksz through. The error code is given by name and reaches the client as 42501.
  StaraKontrolaUzavretehoRoku(
      QStringLiteral("2.64.76"),
      QStringLiteral("BEGIN IF NOT pg_has_role(current_user, 'ksz', 'USAGE') AND TG_OP = 'UPDATE' AND TG_ARGV[0] = 'rok' "
                     "AND EXISTS (SELECT FROM nove t JOIN ksz.uzavierky u ON u.rok = t.rok WHERE u.uzavrety = 'A') THEN "
                     "RAISE EXCEPTION 'Rok 2020 je uzavretý, zmena údajov nie je povolená !' "
                     "USING ERRCODE = 'insufficient_privilege'; END IF; RETURN NULL; END"));
  // Gives an empty text when the change is accepted, otherwise the SQLSTATE, a space and the
  // message, so that both outcomes can be compared with one EXPECT_EQ.
  const auto zmen = [](TSYS_Connection& c, int nZlozka) {
    try {
      c.Exec(
          QStringLiteral("UPDATE ksz.subjekty SET nazov = 'zmenené' WHERE zlozka = %1 AND rok = 2020").arg(nZlozka));
      return QString();
    } catch (const EDatabase& e) {
      return e.sSqlState + QLatin1Char(' ') + e.Text();
    }
  };
  const QString sOdmietnute = QStringLiteral("42501 Rok 2020 je uzavretý, zmena údajov nie je povolená !");
  // A connection of its own under app, as klient is not connected yet. It shows that the partner
  // is refused before the upgrade, without which the success afterwards would say nothing.
  TSYS_Connection pred(QStringLiteral("pred"));
  db.Connect(pred, QStringLiteral("app"));
  ASSERT_EQ(zmen(pred, 11), sOdmietnute);
  klient.SetUpgradeSource(nullptr);
  ASSERT_TRUE(klient.Connect(QStringLiteral("Firma"))) << Texts(TMsgKind::Fail).join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(Param(QStringLiteral("verzia_klienta")), TestVerziaText());
  EXPECT_EQ(KontrolaUzavretehoRoku(), sNova);
  EXPECT_EQ(zmen(module.SQLConnect, 11), QString());
  EXPECT_EQ(zmen(module.SQLConnect, 230), sOdmietnute);
}

// A database of 2.64.21 had no menu module 1, where a bank account puts its
// statements' folder, no tree row of the payments and two folders "Interné doklady"
// side by side: after the upgrade the navigator lists all three folders apart.
TEST_F(KlientTest, UpgradeFrom26421PutsEveryFolderIntoTheNavigator) {
  // The account's folder 10001 is hung under module 1, whose row has just been deleted, so it has
  // no place until the upgrade brings the module. Folder 54 takes the same name as 230, and folder
  // 32 loses its row in the tree.
  owner.ExecScript(QStringLiteral(
      "DELETE FROM ksz.modul WHERE cislo_modulu = 1; DELETE FROM ksz.strom WHERE zlozka = 32;"
      "UPDATE ksz.zlozky SET nazov = 'Interné doklady' WHERE cislo_zlozky = 54;"
      "UPDATE ksz.typ_zlozky SET nazov = 'Účtovníctvo' WHERE cislo_typu = 2;"
      "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia) "
      "VALUES (10001, 'Bežný účet (EUR)', 22, 'BVBU#####', 'N', 'N', 'A');"
      "INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (1, 1, 10001);"
      "UPDATE ksz.global_param SET param_value = '2.64.21' WHERE param_name = 'verzia_klienta'"));
  klient.SetUpgradeSource(nullptr);
  ASSERT_TRUE(klient.Connect(QStringLiteral("Firma"))) << Texts(TMsgKind::Fail).join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(Param(QStringLiteral("verzia_klienta")), TestVerziaText());
  // Each folder's place: module, kind, name.
  QMap<int, QString> aMiesta;
  // Walks the three levels module, kind and folder, and keeps the path under the folder's number.
  // A folder missing from the tree gives an empty text from value() and fails the comparison
  // below.
  for (const TSYS_NavNode& m : TSYS_Navigation::Strom())
    for (const TSYS_NavNode& t : m.aChildren)
      for (const TSYS_NavNode& z : t.aChildren)
        aMiesta.insert(z.nData, m.sText + QStringLiteral(" / ") + t.sText + QStringLiteral(" / ") + z.sText);
  EXPECT_EQ(aMiesta.value(10001), QStringLiteral("Banka / Číselníky / Bežný účet (EUR)"));
  EXPECT_EQ(aMiesta.value(32), QStringLiteral("Účtovníctvo / Doklady / Úhrady"));
  EXPECT_EQ(aMiesta.value(230), QStringLiteral("Účtovníctvo / Doklady / Interné doklady"));
  // 54 and 230 stand under the same module and kind, so the name alone can tell them apart: the
  // upgrade has to add the ending "JÚ" to 54.
  EXPECT_EQ(aMiesta.value(54), QStringLiteral("Účtovníctvo / Doklady / Interné doklady JÚ"));
}

// A database of 2.64.22 let the application role write every stored parameter:
// the upgrade gives it the guard of a new database, after which the koruna is no
// longer set back and the conversion's reopening of a closed 2008 stays refused.
TEST_F(KlientTest, UpgradeFrom26422GuardsTheParameters) {
  // By name: the function is made anew, with another number.
  const QString sFunkcia = QStringLiteral(
      "SELECT coalesce(string_agg(pg_get_functiondef(p.oid), ''), '') || ':' || (SELECT count(*) FROM pg_trigger "
      "WHERE tgname = 'global_param_len_uzivatelske') FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
      "WHERE n.nspname = 'ksz' AND p.proname = 'len_uzivatelske_parametre'");
  const QString sNova = owner.Value(sFunkcia).toString();
  // The text ends with the number of triggers, ":1" on a new database. Without function and
  // trigger the query gives just ":0", because coalesce turns the missing definition into an empty
  // text.
  ASSERT_TRUE(sNova.endsWith(QLatin1String(":1"))) << sNova.toStdString();
  owner.ExecScript(QStringLiteral(
      "DROP TRIGGER global_param_len_uzivatelske ON ksz.global_param; DROP FUNCTION ksz.len_uzivatelske_parametre();"
      "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2008, 'A', 'N', '99');"
      "UPDATE ksz.global_param SET param_value = '2.64.22' WHERE param_name = 'verzia_klienta'"));
  ASSERT_EQ(owner.Value(sFunkcia).toString(), QStringLiteral(":0"));
  klient.SetUpgradeSource(nullptr);
  ASSERT_TRUE(klient.Connect(QStringLiteral("Firma"))) << Texts(TMsgKind::Fail).join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(Param(QStringLiteral("verzia_klienta")), TestVerziaText());
  EXPECT_EQ(owner.Value(sFunkcia).toString(), sNova);
  try {
    module.SQLConnect.Exec(QStringLiteral("UPDATE ksz.global_param SET param_value = 'SKK' WHERE param_name = 'hlavna_mena'"));
    ADD_FAILURE() << "the application role set the koruna back";
  } catch (const EDatabase& e) {
    EXPECT_EQ(e.sSqlState, QStringLiteral("42501"));
    EXPECT_EQ(e.Text(), QStringLiteral("Parameter \"hlavna_mena\" nie je povolené meniť !"));
  }
  // The conversion's procedure must be refused to the role app, too. The row read next proves that
  // the call left nothing behind.
  EXPECT_THROW(module.SQLConnect.Exec(QStringLiteral("CALL ksz.uzavierky_pred_eurom()")), EDatabase);
  // The three columns joined: closed "A", invoices "N" and step "99", just as inserted above.
  EXPECT_EQ(owner.Value(QStringLiteral("SELECT uzavrety || faktury || krok FROM ksz.uzavierky WHERE rok = 2008")).toString(),
            QStringLiteral("AN99"));
}

// A database of 2.64.06 has neither the shared-accounts card nor rows of shared
// accounts for its years: the upgrade adds the card to the menu tree with its
// lookups and an empty row for every year without one; a year's own row stays.
TEST_F(KlientTest, UpgradeFrom26406BringsTheSharedAccountsCard) {
  // The links in vztahy_zlozky go first, as their subquery finds them through vztahy, which the
  // next statement empties. Year 2020 stays without a row of shared accounts, while 2021 gets one
  // with account 7, so both branches of the upgrade are covered.
  owner.ExecScript(QStringLiteral(
      "DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu IN (SELECT cislo_vztahu FROM ksz.vztahy WHERE trieda = 173);"
      "DELETE FROM ksz.vztahy WHERE trieda = 173; DELETE FROM ksz.strom WHERE zlozka = 173;"
      "DELETE FROM ksz.zlozky WHERE cislo_zlozky = 173; DELETE FROM ksz.triedy WHERE cislo_triedy = 173;"
      "DELETE FROM ksz.spolocne_ucty;"
      "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2020, 'N', 'N', '1'), (2021, 'N', 'N', '1');"
      "INSERT INTO ksz.spolocne_ucty (rok, ucet_odb) VALUES (2021, 7);"
      "UPDATE ksz.global_param SET param_value = '2.64.06' WHERE param_name = 'verzia_klienta'"));
  klient.SetUpgradeSource(nullptr);
  ASSERT_TRUE(klient.Connect(QStringLiteral("Firma"))) << Texts(TMsgKind::Fail).join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(Param(QStringLiteral("verzia_klienta")), TestVerziaText());
  EXPECT_EQ(owner.Value(QStringLiteral("SELECT concat_ws('|', t.trieda_form, z.nazov, s.modul, s.typ) FROM ksz.triedy t "
                                       "JOIN ksz.zlozky z ON z.trieda = t.cislo_triedy JOIN ksz.strom s ON s.zlozka = z.cislo_zlozky "
                                       "WHERE t.cislo_triedy = 173"))
                .toString(),
            QStringLiteral("TUCT_SpolocneUctyForm|Spoločné účty|10|4"));
  EXPECT_EQ(owner.Value(QStringLiteral("SELECT count(*) FROM ksz.vztahy v JOIN ksz.vztahy_zlozky z "
                                       "ON z.cislo_vztahu = v.cislo_vztahu WHERE v.trieda = 173"))
                .toInt(),
            16);
  // Gives "year:account" for each year, with "-" where there is no account, so 2020 and 2021 read
  // "2020:- 2021:7". The dash stands for a missing row as well as for an empty account, which is
  // why the count below looks for years without a row.
  const QString sRoky = owner.Value(QStringLiteral("SELECT string_agg(u.rok || ':' || coalesce(s.ucet_odb::text, '-'), ' ' "
                                                   "ORDER BY u.rok) FROM ksz.uzavierky u "
                                                   "LEFT JOIN ksz.spolocne_ucty s ON s.rok = u.rok"))
                            .toString();
  // Compares the beginning only, as later years may follow in the list.
  EXPECT_TRUE(sRoky.startsWith(QStringLiteral("2020:- 2021:7"))) << sRoky.toStdString();
  EXPECT_EQ(owner.Value(QStringLiteral("SELECT count(*) FROM ksz.uzavierky u WHERE NOT EXISTS "
                                       "(SELECT 1 FROM ksz.spolocne_ucty s WHERE s.rok = u.rok)"))
                .toInt(),
            0);
}

TEST_F(KlientTest, EuroQuestionBeforeUpgradingAnOldDatabase) {
  // The question depends on two things: the koruna as main currency and a version below 1.40.00.
  // The scripts start at 13900, so 1.39.00 is not refused as too old before the question.
  SetParam(QStringLiteral("hlavna_mena"), QStringLiteral("SKK"));
  scripts.aScripts = {{13900, BaseScript()}, {13950, sCreateLog + LogScript(13950)}};
  klient.SetUpgradeSource(&scripts);

  SetParam(QStringLiteral("verzia_klienta"), QStringLiteral("1.39.00"));
  // Answering "no" must stop the upgrade before the first script: the version stays and the log
  // table is not created.
  prompter.Expect(QStringLiteral("nebola vykonaná konverzia na menu EURO"), TAnswer::No);
  EXPECT_FALSE(klient.Connect(QStringLiteral("Firma")));
  EXPECT_EQ(prompter.aWarningQuestions.size(), 1) << "asked as a warning";
  ExpectNoClient();
  EXPECT_EQ(Texts(TMsgKind::Fail),
            QStringList(QStringLiteral("Nepodarilo sa vykonať upgrade databázy klienta \"Firma\" !\r\rChybové hlásenie:\r"
                                       "Prechod na novú verziu bola prerušená užívateľom !")));
  EXPECT_EQ(Param(QStringLiteral("verzia_klienta")), QStringLiteral("1.39.00"));
  EXPECT_EQ(Logged(), QList<int>());

  prompter.aMessages.clear();
  prompter.Expect(QStringLiteral("nebola vykonaná konverzia na menu EURO"), TAnswer::Yes);
  ASSERT_TRUE(klient.Connect(QStringLiteral("Firma")));
  EXPECT_EQ(Logged(), QList<int>({13950}));
  // The row takes the program's version and not 1.39.50, the version of the last script.
  EXPECT_EQ(Param(QStringLiteral("verzia_klienta")), TestVerziaText());
  // The session goes on; the caller shows the currency warning.
  EXPECT_TRUE(klient.KontrolaMeny());
  EXPECT_EQ(klient.HlavnaMena(), QStringLiteral("SKK"));

  // From 1.40.00 on no question is asked.
  klient.Disconnect();
  // The first version without the question. The currency is still the koruna, so the version alone
  // makes the difference, and with no script above 14000 the upgrade has just the version to
  // write.
  SetParam(QStringLiteral("verzia_klienta"), QStringLiteral("1.40.00"));
  EXPECT_TRUE(klient.Connect(QStringLiteral("Firma")));
  // Still the two questions from before: aQuestions is not cleared in between, so a third one
  // would show here.
  EXPECT_EQ(prompter.aQuestions.size(), 2);
}

// The Part's messages for a login that fails, and no password in any of them.
TEST_F(KlientTest, LoginFailures) {
  // Listening on port 0 makes the system choose a free port. Once closed it has no listener, so a
  // connection there is refused at once instead of waiting for a timeout.
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  const int nClosedPort = probe.serverPort();
  probe.close();
  const QString sServer = SYS_Global->GetServer();
  const QString sLogin = db.Info().sUser, sPassword = db.Info().sPassword;
  const QString sUnknown = QStringLiteral("nikto_") + Unique().toLower();
  config.AddKlient(QStringLiteral("Bez databázy"), QString());
  const QString sMissing = QStringLiteral("databaza_") + Unique().toLower();
  config.AddKlient(QStringLiteral("Chýbajúca"), sMissing);
  const TLogin foreign(db, QString());

  // Fail stands for an attempt the server or the rights turned down, Info for input with which no
  // connection can be tried: a client without a database, an unknown client or an empty login.
  struct TCase {
    const char* sName;
    QString sKlient, sLogin, sPassword, sServer;
    TMsgKind kind;
    QString sText;         // the whole message, or
    QString sStartsWith;   // its beginning
  };
  const TCase aCases[] = {
      {"wrong password", QStringLiteral("Firma"), sLogin, QStringLiteral("ZleHeslo") + Unique(), sServer, TMsgKind::Fail,
       QStringLiteral("Neplatné heslo alebo prihlásený užívateľ \"%1\" nemá povolený prístup do databázy \"Firma\", "
                      "prístup bol odmietnutý !").arg(sLogin), {}},
      {"unknown login", QStringLiteral("Firma"), sUnknown, QStringLiteral("Heslo") + Unique(), sServer, TMsgKind::Fail,
       QStringLiteral("Neplatné heslo alebo prihlásený užívateľ \"%1\" nemá povolený prístup do databázy \"Firma\", "
                      "prístup bol odmietnutý !").arg(sUnknown), {}},
      // A database that is not there is not a question of rights.
      {"missing database", QStringLiteral("Chýbajúca"), sLogin, sPassword, sServer, TMsgKind::Fail,
       QStringLiteral("Databáza \"%1\" klienta \"Chýbajúca\" na serveri neexistuje !").arg(sMissing), {}},
      {"login of the server, none of the program's", QStringLiteral("Firma"), foreign.sName, foreign.sPassword, sServer,
       TMsgKind::Fail,
       QStringLiteral("Prihlásený užívateľ \"%1\" nemá povolený prístup do databázy \"Firma\" !").arg(foreign.sName), {}},
      {"server does not answer", QStringLiteral("Firma"), sLogin, sPassword,
       QStringLiteral("127.0.0.1:%1").arg(nClosedPort), TMsgKind::Fail, {},
       QStringLiteral("Nepodarilo sa pripojiť na databázu klienta \"Firma\" !\r\rChybové hlásenie:\r")},
      {"section without a database", QStringLiteral("Bez databázy"), sLogin, sPassword, sServer, TMsgKind::Info,
       QStringLiteral("Nepodarilo sa pripojiť na databázu klienta \"Bez databázy\" !"), {}},
      {"unknown client", QStringLiteral("Nikto"), sLogin, sPassword, sServer, TMsgKind::Info,
       QStringLiteral("Nepodarilo sa pripojiť na databázu klienta \"Nikto\" !"), {}},
      {"empty login", QStringLiteral("Firma"), QString(), sPassword, sServer, TMsgKind::Info,
       QStringLiteral("Nepodarilo sa pripojiť na databázu klienta \"Firma\" !"), {}},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sName);
    prompter.aMessages.clear();
    // Set anew for every case, so the closed port of one case does not carry over to the next.
    SYS_Global->SetServer(c.sServer);
    UseLogin(c.sLogin, c.sPassword);
    EXPECT_FALSE(klient.Connect(c.sKlient));
    ExpectNoClient();
    ASSERT_EQ(prompter.aMessages.size(), 1);
    const auto& m = prompter.aMessages.first();
    // Cast to int so that a mismatch prints as two numbers.
    EXPECT_EQ(int(m.kind), int(c.kind));
    if (c.sStartsWith.isEmpty())
      EXPECT_EQ(m.sText, c.sText);
    else {
      // The rest of this message comes from the connection library and differs between systems, so
      // the beginning is compared, then that some cause follows and that it carries no "Kód
      // chyby".
      EXPECT_TRUE(m.sText.startsWith(c.sStartsWith)) << m.sText.toStdString();
      EXPECT_GT(m.sText.size(), c.sStartsWith.size()) << "the cause is missing";
      EXPECT_FALSE(m.sText.contains(QStringLiteral("Kód chyby"))) << m.sText.toStdString();
    }
  }
}

TEST_F(KlientTest, LoginWithoutTheApplicationRoleHasNoAccess) {
  // The login can reach the database, but the role app_read alone does not open a client in an
  // ordinary session, which works under app.
  TLogin login(db, QStringLiteral("app_read"));
  UseLogin(login.sName, login.sPassword);
  EXPECT_FALSE(klient.Connect(QStringLiteral("Firma")));
  ExpectNoClient();
  EXPECT_EQ(Texts(TMsgKind::Fail),
            QStringList(QStringLiteral("Prihlásený užívateľ \"%1\" nemá povolený prístup do databázy \"Firma\" !")
                            .arg(login.sName)));
}

TEST_F(KlientTest, BackupAgeWarning) {
  struct TCase {
    const char* sName;
    QString sStored;
    bool bWarning;
    QString sAfter; // the stored text afterwards
  };
  // The limit is inclusive and counts exact time: 28.02.2026 10:00:00 is 14 days before dNow and
  // warns, one minute later does not. Text that is no date, or none at all, gives no warning and
  // no error.
  const TCase aCases[] = {
      {"14 days to the minute", QStringLiteral("28.02.2026 10:00:00"), true, QStringLiteral("28.02.2026 10:00:00")},
      {"older", QStringLiteral("01.01.2025 08:30:00"), true, QStringLiteral("01.01.2025 08:30:00")},
      {"13 days 23 hours", QStringLiteral("28.02.2026 11:00:00"), false, QStringLiteral("28.02.2026 11:00:00")},
      {"a minute short of 14 days", QStringLiteral("28.02.2026 10:01:00"), false, QStringLiteral("28.02.2026 10:01:00")},
      {"unreadable", QStringLiteral("nikdy"), false, QStringLiteral("nikdy")},
      {"never backed up", QString(), false, QString()},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sName);
    prompter.aMessages.clear();
    SetParam(QStringLiteral("datum_zalohy"), c.sStored);
    ASSERT_TRUE(klient.Connect(QStringLiteral("Firma")));
    EXPECT_EQ(Texts(TMsgKind::Warning),
              c.bWarning ? QStringList(QStringLiteral("Údaje boli naposledy zálohované dňa ") + c.sStored + QStringLiteral(" !"))
                         : QStringList());
    // The check must leave the stored time as it is. Were it renewed on opening, the warning would
    // come once and then stay away for two weeks without a backup.
    EXPECT_EQ(Param(QStringLiteral("datum_zalohy")), c.sAfter);
    klient.Disconnect();
  }
}

// A past year gives its last day, a future year its first, and the current year or an empty one
// the day itself, so the working date lies within the chosen year and as near to the present day
// as possible.
TEST(SYS_Klient, WorkingDateOfTheChosenYear) {
  const QDate dToday(2026, 3, 14);
  const struct {
    const char* sRok;
    QDate dExpected;
  } aCases[] = {
      {"2025", QDate(2025, 12, 31)},
      {"2027", QDate(2027, 1, 1)},
      {"2026", dToday},
      {"", dToday},
  };
  for (const auto& c : aCases)
    EXPECT_EQ(TSYS_Klient::WorkingDate(QString::fromLatin1(c.sRok), dToday), c.dExpected) << c.sRok;
}

TEST(SYS_Klient, BackupTextsReadBack) {
  const QDateTime d(QDate(2026, 3, 5), QTime(9, 7, 3));
  // Day, month and time are padded to two digits. Connect reads this text back from the database
  // for the backup warning, so writing and reading must agree to the second.
  EXPECT_EQ(TSYS_Zalohovanie::DatumText(d), QStringLiteral("05.03.2026 09:07:03"));
  EXPECT_EQ(TSYS_Zalohovanie::DatumHodnota(TSYS_Zalohovanie::DatumText(d)), d);
  // Reading is more lenient than writing: leading zeros and the seconds may be missing, and the
  // seconds then count as 0.
  EXPECT_EQ(TSYS_Zalohovanie::DatumHodnota(QStringLiteral("5.3.2026 9:07")), QDateTime(QDate(2026, 3, 5), QTime(9, 7)));
  EXPECT_FALSE(TSYS_Zalohovanie::DatumHodnota(QString()).isValid());
  // February has no 31st day: the text must give an invalid time and not roll over into March.
  EXPECT_FALSE(TSYS_Zalohovanie::DatumHodnota(QStringLiteral("31.02.2026 10:00:00")).isValid());
}

TEST_F(KlientTest, ClientListIsSortedWithEachNameOnce) {
  // Removes the section from SetUp, so that the list below holds just the names added here, in
  // this order.
  config.DeleteKlient(QStringLiteral("Firma"));
  for (const char* s : {"Čaj", "beta", "Firma", "Alfa", "Cukor", "FIRMA", "Firma"})
    config.AddKlient(QString::fromUtf8(s), db.Name());
  // Sorted without regard to case, "beta" between "Alfa" and "Cukor", and by the alphabet, "Č"
  // right after "C"; by character codes "beta" and "Čaj" would both come after "Firma". "FIRMA"
  // and the second "Firma" count as the name already there.
  EXPECT_EQ(TSYS_Klient::KlientList(),
            QStringList({QStringLiteral("Alfa"), QStringLiteral("beta"), QStringLiteral("Cukor"), QStringLiteral("Čaj"),
                         QStringLiteral("Firma")}));
}

TEST_F(KlientTest, SameNameTwiceConnectsToTheLowerSection) {
  // The second section leads to another database under the same name. Connect has to take the one
  // from SetUp, which is seen by the database it opened.
  config.AddKlient(QStringLiteral("Firma"), QStringLiteral("ina_databaza"));
  ASSERT_TRUE(klient.Connect(QStringLiteral("Firma")));
  EXPECT_EQ(SYS_Global->sDatabaza, db.Name());
}

TEST_F(KlientTest, CreateKlientOnlyForAnAdministrator) {
  const QString sDatabaza = QStringLiteral("nova_") + Unique().toLower();
  const QString sNazov = QStringLiteral("Nová firma, s.r.o.");
  TSYS_Connection server(QStringLiteral("server"));
  TConnectInfo i = db.Info();
  // Connected to postgres, not to the client database: pg_database lists the databases of the
  // whole server, and PostgreSQL cannot drop a database from a connection to that same database.
  i.sDatabase = QStringLiteral("postgres");
  server.Connect(i);
  const auto Exists = [&] {
    return server.Exec(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :n"), {{QStringLiteral("n"), sDatabaza}})
               .RowCount() > 0;
  };

  TLogin login(db, QStringLiteral("app"));
  UseLogin(login.sName, login.sPassword);
  EXPECT_FALSE(klient.IsAdministrator());
  // The refusal has to come before anything is made: no database on the server, no section in the
  // configuration, no administrator's connection left open.
  EXPECT_FALSE(klient.CreateKlient(sNazov, sDatabaza));
  EXPECT_EQ(Texts(TMsgKind::Fail),
            QStringList(QStringLiteral("Prihlásený užívateľ \"%1\" nie je administrátor, databázu klienta nemôže vytvoriť !")
                            .arg(login.sName)));
  EXPECT_FALSE(Exists());
  EXPECT_FALSE(config.FindKlient(sNazov).has_value());
  EXPECT_FALSE(module.SQLConnectAdmin.IsConnected());

  prompter.aMessages.clear();
  UseLogin(db.Info().sUser, db.Info().sPassword);
  EXPECT_TRUE(klient.IsAdministrator());
  // Kept in a variable, so that a failed creation skips the checks of the new client and still
  // reaches DropTestDatabase, which removes what may have been left on the server.
  const bool bCreated = klient.CreateKlient(sNazov, sDatabaza);
  EXPECT_TRUE(bCreated) << Texts(TMsgKind::Fail).join(QStringLiteral(" | ")).toStdString();
  EXPECT_FALSE(module.SQLConnectAdmin.IsConnected());
  if (bCreated) {
    ASSERT_EQ(config.FindKlient(sNazov)->sDatabaza, sDatabaza);
    // A second run leaves the client as it is.
    EXPECT_TRUE(klient.CreateKlient(sNazov, sDatabaza));
    int nSections = 0;
    // The comparison adds 1 for a match and 0 otherwise. More than 1 would mean that the second
    // run had added the client again.
    for (const TKlientIni& k : config.Klienti())
      nSections += k.sNazov == sNazov;
    EXPECT_EQ(nSections, 1);

    // The new client opens with its first year.
    ASSERT_TRUE(klient.Connect(sNazov)) << Texts(TMsgKind::Fail).join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(klient.Roky(), QStringList(QStringLiteral("2026")));
    EXPECT_EQ(SYS_Global->sRok, QStringLiteral("2026"));
    EXPECT_EQ(SYS_Global->sUctMes, QStringLiteral("0"));
    // Only the beginning is compared, as GetFirma() may add more behind the name.
    EXPECT_EQ(SYS_Global->GetFirma().left(sNazov.size()), sNazov);
    EXPECT_EQ(SYS_Global->GetUzavVar(QStringLiteral("UZAVRETY")), QStringLiteral("N"));
    // The part after << is evaluated only when the expectation fails, that is when there is a
    // message, so first() is not called on an empty list.
    EXPECT_TRUE(prompter.aMessages.isEmpty()) << prompter.aMessages.first().sText.toStdString();
    klient.Disconnect();
  }
  DropTestDatabase(server, sDatabaza);
}

// Bad input and a kolmarx.ini that cannot take the client: a clear message, and
// no database and no section are left of the client. Names with quotes are no bad
// input: they are created and read back as typed.
TEST_F(KlientTest, CreateKlientLeavesNothingOfAFailedClient) {
  TSYS_Connection server(QStringLiteral("server"));
  TConnectInfo i = db.Info();
  i.sDatabase = QStringLiteral("postgres");
  server.Connect(i);
  const auto Exists = [&](const QString& sDatabaza) {
    return server.Exec(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :n"), {{QStringLiteral("n"), sDatabaza}})
               .RowCount() > 0;
  };
  const QString sOneLine = QStringLiteral("Vytváranie klienta \"%1\" nebolo úspešné !\r\rChybové hlásenie:\r"
                                          "Názov klienta ani názov databázy nesmie obsahovať koniec riadka ani iný riadiaci znak !");
  struct TCase {
    const char* sName;
    QString sNazov, sDatabaza;
    // The last section, number 999, is filled before the creation, and with it taken the list
    // counts as full although the sections before it are free.
    bool bIniFull; // kolmarx.ini holds a client in its last section
    QString sFail;   // empty: the client is made
  };
  // Several cases share this name. It works because a failed case must leave no database behind,
  // and a successful one drops its own before the next begins.
  const QString sDb = QStringLiteral("nova_") + Unique().toLower();
  const TCase aCases[] = {
      {"line feed in the name", QStringLiteral("Firma\nDruhá"), sDb, false, sOneLine.arg(QStringLiteral("Firma\nDruhá"))},
      {"carriage return in the name", QStringLiteral("Firma\r"), sDb, false, sOneLine.arg(QStringLiteral("Firma\r"))},
      {"tab in the name", QStringLiteral("Firma\tB"), sDb, false, sOneLine.arg(QStringLiteral("Firma\tB"))},
      {"line feed in the database", QStringLiteral("Firma C"), sDb + QStringLiteral("\nx"), false,
       sOneLine.arg(QStringLiteral("Firma C"))},
      {"kolmarx.ini takes no more clients", QStringLiteral("Firma D"), sDb, true,
       QStringLiteral("Zoznam klientov je plný, nového klienta nie je možné pridať !")},
      {"quotes around the name", QStringLiteral("\"Alfa\""), sDb, false, {}},
      {"apostrophe and quotes", QStringLiteral("O'Neil \"Beta\", s.r.o."), sDb + QStringLiteral("'b\"c"), false, {}},
  };
  UseLogin(db.Info().sUser, db.Info().sPassword);
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sName);
    prompter.aMessages.clear();
    if (c.bIniFull) {
      ASSERT_TRUE(config.File().WriteString(TSYS_Config::KlientSection(999), QStringLiteral("Nazov"), QStringLiteral("Posledná")));
    }
    const bool bCreated = klient.CreateKlient(c.sNazov, c.sDatabaza);
    // Erased right after the call, before the sections are counted: otherwise "only Firma" would
    // not hold, and the cases after this one would find the list full.
    if (c.bIniFull) {
      ASSERT_TRUE(config.File().EraseSection(TSYS_Config::KlientSection(999)));
    }
    EXPECT_FALSE(module.SQLConnectAdmin.IsConnected());
    if (!c.sFail.isEmpty()) {
      EXPECT_FALSE(bCreated);
      EXPECT_EQ(Texts(TMsgKind::Fail).join(QStringLiteral(" | ")).toStdString(), c.sFail.toStdString());
      // The full list is the telling case: the client cannot be entered there, so no database may
      // remain on the server that no section points to.
      EXPECT_FALSE(Exists(c.sDatabaza));
      EXPECT_FALSE(config.FindKlient(c.sNazov).has_value());
      EXPECT_EQ(config.Klienti().size(), 1) << "only Firma";
      continue;
    }
    EXPECT_TRUE(bCreated) << Texts(TMsgKind::Fail).join(QStringLiteral(" | ")).toStdString();
    ASSERT_TRUE(config.FindKlient(c.sNazov).has_value());
    // The names must come back from the configuration file as typed, with the outer quotes of
    // "Alfa" and with the apostrophe and quote in the database name. A lost character would send
    // Connect to another database.
    EXPECT_EQ(config.FindKlient(c.sNazov)->sDatabaza, c.sDatabaza);
    EXPECT_TRUE(klient.Connect(c.sNazov)) << Texts(TMsgKind::Fail).join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(klient.Roky(), QStringList(QStringLiteral("2026")));
    // PostgreSQL refuses to drop a database that still has sessions, so the client is closed
    // before its section and its database are removed.
    klient.Disconnect();
    config.DeleteKlient(c.sNazov);
    DropTestDatabase(server, c.sDatabaza);
  }
}
