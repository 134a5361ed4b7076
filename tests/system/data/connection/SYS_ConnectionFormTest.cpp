#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"
#include "support/TestDatabase.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_ProgressPanel.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/client_database/SYS_Script.h"

#include <QFile>
#include <functional>
#include <stdexcept>
#include <gtest/gtest.h>

namespace {
// The data module on a database with one table, its working connection logged in.
struct TDataModule {
  TTestDatabase db;
  TScriptedPrompter prompter;
  TSYS_ConnectionForm module;
  TDataModule() {
    SYS_ConnectionForm = &module;
    module.SQLConnect.Connect(db.Info());
    module.SQLConnect.ExecScript(QStringLiteral(
        "SET ROLE kolmar_admin; CREATE SCHEMA ksz; CREATE TABLE ksz.t (id int PRIMARY KEY, "
        "ref int UNIQUE DEFERRABLE INITIALLY DEFERRED)"));
    SYS_Error->Reset();
  }
  ~TDataModule() { SYS_ConnectionForm = nullptr; }
  void Insert(int id, int ref = 0) {
    module.SQLConnect.Exec(QStringLiteral("INSERT INTO ksz.t VALUES (:id, :ref)"),
                           {{QStringLiteral("id"), id}, {QStringLiteral("ref"), ref ? QVariant(ref) : QVariant()}});
  }
  QString Ids() {
    return module.SQLConnect.Value(QStringLiteral("SELECT coalesce(string_agg(id::text, ',' ORDER BY id), '') FROM ksz.t"))
        .toString();
  }
};

struct TRecordingPanel : TSYS_ProgressPanel {
  QList<int> aPositions;
  bool bEnded = false;
  void BeginProgress(int) override {}
  void SetPosition(int nPos) override { aPositions.append(nPos); }
  void EndProgress() override { bEnded = true; }
};
} // namespace

// Nested levels form one transaction; the outermost end commits or rolls back by
// the failures reported since the outermost begin.
TEST(SYS_ConnectionForm, NestedTransactionsFollowTheFailureFlag) {
  TDataModule t;
  TSYS_ConnectionForm& m = t.module;
  EXPECT_TRUE(m.FEndTransaction()) << "an end without a begin does nothing";

  m.FBeginTransaction();
  m.FBeginTransaction();
  t.Insert(1);
  SYS_Error->SetFail(QStringLiteral("zlyhanie"));
  EXPECT_TRUE(m.FEndTransaction());
  EXPECT_EQ(m.TranCount(), 1);
  EXPECT_FALSE(m.FEndTransaction());
  EXPECT_EQ(t.Ids(), QString());
  EXPECT_TRUE(SYS_Error->Failed()) << "the flag stays for the code that follows";

  m.FBeginTransaction(); // forgets the failure reported before it
  t.Insert(2);
  SYS_Error->SetWarning(QStringLiteral("upozornenie"));
  EXPECT_TRUE(m.FEndTransaction());
  EXPECT_EQ(t.Ids(), QStringLiteral("2"));
}

// A caught failing statement leaves the transaction usable (its savepoint is rolled
// back); a COMMIT that fails still brings the counter back to 0 and the next begin
// really begins, never in autocommit.
TEST(SYS_ConnectionForm, FailedStatementAndFailedCommit) {
  TDataModule t;
  TSYS_ConnectionForm& m = t.module;
  m.FBeginTransaction();
  t.Insert(1);
  try {
    t.Insert(1);
  } catch (const EDatabase& e) {
    SYS_Error->SetWarning(e.Text()); // reported, not as a failure
  }
  t.Insert(2);
  EXPECT_TRUE(m.FEndTransaction());
  EXPECT_EQ(t.Ids(), QStringLiteral("1,2"));

  m.FBeginTransaction();
  t.Insert(3, 7);
  t.Insert(4, 7); // the deferred unique check fails only at COMMIT
  EXPECT_THROW(m.FEndTransaction(), EDatabase);
  EXPECT_EQ(m.TranCount(), 0);
  EXPECT_FALSE(m.SQLConnect.InTransaction());
  m.FBeginTransaction();
  t.Insert(5);
  SYS_Error->SetFail(QStringLiteral("späť"));
  EXPECT_FALSE(m.FEndTransaction());
  EXPECT_EQ(t.Ids(), QStringLiteral("1,2")) << "the begin after the failed commit was a real one";
}

// The runner reports whatever its begin, body or end raises (an abort silently) and
// leaves no transaction open; the end commits only when nothing failed.
TEST(SYS_ConnectionForm, RunInTransactionReportsAndEnds) {
  TDataModule t;
  TSYS_ConnectionForm& m = t.module;
  const QString sContext = QStringLiteral("Chyba pri uložení !");
  const struct {
    const char* sName;
    std::function<void()> fBody;
    bool bOk;
    const char* sIds;
    QString sMessage;
  } aCases[] = {
      {"done", [&] { t.Insert(1); }, true, "1", QString()},
      {"failure", [&] { t.Insert(2); throw EKolmar(QStringLiteral("dôvod")); }, false, "1",
       FailText(sContext, QStringLiteral("dôvod"))},
      {"reported", [&] { t.Insert(2); SYS_Error->SetFail(QStringLiteral("nahlásené")); }, false, "1",
       QStringLiteral("nahlásené")},
      {"other exception", [&] { t.Insert(2); throw std::runtime_error("iná chyba"); }, false, "1",
       FailText(sContext, QStringLiteral("iná chyba"))},
      {"abort", [&] { t.Insert(3); throw EAbort(); }, true, "1,3", QString()},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    t.prompter.aMessages.clear();
    EXPECT_EQ(m.RunInTransaction(sContext, c.fBody), c.bOk);
    EXPECT_EQ(m.TranCount(), 0);
    EXPECT_FALSE(m.SQLConnect.InTransaction());
    EXPECT_EQ(t.Ids(), QString::fromLatin1(c.sIds));
    EXPECT_EQ(t.prompter.aMessages.size(), c.sMessage.isEmpty() ? 0 : 1);
    if (!t.prompter.aMessages.isEmpty()) {
      EXPECT_EQ(t.prompter.aMessages[0].sText, c.sMessage);
    }
  }

  // A failing COMMIT is reported by the caller's own text.
  t.prompter.aMessages.clear();
  EXPECT_FALSE(m.RunInTransaction([](const QString& s) { return QStringLiteral("Neuložené: ") + s; }, [&] {
    t.Insert(4, 7);
    t.Insert(5, 7);
  }));
  EXPECT_EQ(m.TranCount(), 0);
  EXPECT_EQ(t.Ids(), QStringLiteral("1,3"));
  ASSERT_EQ(t.prompter.aMessages.size(), 1);
  EXPECT_TRUE(t.prompter.aMessages[0].sText.startsWith(QStringLiteral("Neuložené: "))) << t.prompter.aMessages[0].sText.toStdString();

  // The administrative pair shares the counter: a failure inside rolls back its work.
  m.SQLConnectAdmin.Connect(t.db.Info());
  m.SQLConnectAdmin.Exec(QStringLiteral("SET ROLE kolmar_admin"));
  t.prompter.aMessages.clear();
  EXPECT_FALSE(m.RunInAdminTransaction([](const QString& s) { return s; }, [&] {
    EXPECT_EQ(m.TranCount(), 1);
    m.SQLConnectAdmin.Exec(QStringLiteral("INSERT INTO ksz.t VALUES (6)"));
    throw EKolmar(QStringLiteral("správa"));
  }));
  EXPECT_EQ(m.TranCount(), 0);
  EXPECT_EQ(t.Ids(), QStringLiteral("1,3"));
  EXPECT_EQ(t.prompter.aMessages.size(), 1);
  EXPECT_TRUE(m.RunInAdminTransaction([](const QString& s) { return s; }, [&] {
    m.SQLConnectAdmin.Exec(QStringLiteral("INSERT INTO ksz.t VALUES (6)"));
  }));
  EXPECT_EQ(t.Ids(), QStringLiteral("1,3,6"));
}

TEST(SYS_ConnectionForm, GetUzivatel) {
  TDataModule t;
  t.module.SQLConnect.ExecScript(QStringLiteral(
      "CREATE TABLE ksz.uzivatelia (cislo_subjektu int, login_sql varchar(128)); "
      "INSERT INTO ksz.uzivatelia VALUES (77, 'novak')"));
  SYS_Global->sUserLogin = QStringLiteral("novak");
  EXPECT_EQ(t.module.FGetUzivatel(), 77);
  SYS_Global->sUserLogin = QStringLiteral("nikto");
  EXPECT_EQ(t.module.FGetUzivatel(), 0);
  // Kept for the session and login, none found too: the rows as they are now show
  // from the next login on.
  t.module.SQLConnect.ExecScript(QStringLiteral(
      "UPDATE ksz.uzivatelia SET cislo_subjektu = 78; INSERT INTO ksz.uzivatelia VALUES (79, 'nikto')"));
  EXPECT_EQ(t.module.FGetUzivatel(), 0);
  t.module.SQLConnect.Disconnect();
  t.module.SQLConnect.Connect(t.db.Info());
  t.module.SQLConnect.ExecScript(QStringLiteral("SET ROLE kolmar_admin"));
  EXPECT_EQ(t.module.FGetUzivatel(), 79);
  SYS_Global->sUserLogin = QStringLiteral("novak");
  EXPECT_EQ(t.module.FGetUzivatel(), 78);
  t.module.SQLConnect.ExecScript(QStringLiteral("DROP TABLE ksz.uzivatelia"));
  SYS_Global->sUserLogin = QStringLiteral("chyba");
  EXPECT_EQ(t.module.FGetUzivatel(), 0) << "an error gives 0 without a message";
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());
  t.module.SQLConnect.ExecScript(QStringLiteral(
      "CREATE TABLE ksz.uzivatelia (cislo_subjektu int, login_sql varchar(128)); "
      "INSERT INTO ksz.uzivatelia VALUES (80, 'chyba')"));
  EXPECT_EQ(t.module.FGetUzivatel(), 80) << "an error is not kept";
}

// The login reads the user's id behind the role's change, in the same trip, so that
// the session's first save stamps it without a trip of its own; a login no user has
// reads 0 alike, and the session acts as the role from then on.
TEST(SYS_ConnectionForm, TheUsersIdComesWithTheLogin) {
  TDataModule t;
  t.module.SQLConnect.ExecScript(QStringLiteral(
      "CREATE TABLE ksz.uzivatelia (cislo_subjektu int, login_sql varchar(128)); "
      "INSERT INTO ksz.uzivatelia VALUES (77, 'novak')"));
  TSYS_Connection& c = t.module.SQLConnect;
  const QString sPred = SYS_Global->sUserLogin;
  for (const auto& [sLogin, nUzivatel] : {std::pair{"novak", 77}, std::pair{"nikto", 0}}) {
    SYS_Global->sUserLogin = QString::fromLatin1(sLogin);
    c.Disconnect();
    const qint64 nOd = c.Counts().nTrips;
    t.module.Prihlas(t.db.Info(), QStringLiteral("kolmar_admin"));
    EXPECT_EQ(c.Counts().nTrips - nOd, 1) << sLogin;
    EXPECT_EQ(t.module.FGetUzivatel(), nUzivatel) << sLogin;
    EXPECT_EQ(c.Counts().nTrips - nOd, 1) << sLogin << ": the id came with the login";
    EXPECT_EQ(c.Value(QStringLiteral("SELECT current_user")).toString(), QStringLiteral("kolmar_admin"));
  }
  SYS_Global->sUserLogin = sPred;
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());
}

// Batches split at lines that are "GO" alone; blank batches are skipped and do not
// move the progress; a failing batch inside a transaction leaves nothing behind.
TEST(SYS_ConnectionForm, RunScriptByBatches) {
  TDataModule t;
  TRecordingPanel panel;
  SYS_Global->SetProgress(&panel);
  TTempHome home;
  const QString sFile = home.File(QStringLiteral("skript.sql"));
  QFile f(sFile);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("INSERT INTO ksz.t VALUES (1)\nGO\ngo\r\nINSERT INTO ksz.t VALUES (2)\nGO\nINSERT INTO ksz.t VALUES (3)\n"
          "GO\nINSERT INTO ksz.t VALUES (4)\nGO\n");
  f.close();
  t.module.FRunScript(sFile, t.module.SQLConnect);
  EXPECT_EQ(panel.aPositions, QList<int>({17, 33, 50, 67})) << "five GO lines: six batches, two blank and not counted";
  EXPECT_TRUE(panel.bEnded);
  EXPECT_EQ(t.Ids(), QStringLiteral("1,2,3,4"));

  panel.aPositions.clear();
  t.module.FBeginTransaction();
  EXPECT_THROW(t.module.FRunScriptText(QStringLiteral("INSERT INTO ksz.t VALUES (5)\nGO\nINSERT INTO ksz.t VALUES (6)\n"
                                                      "GO\nINSERT INTO ksz.t VALUES (1)\nGO\nINSERT INTO ksz.t VALUES (7)"),
                                       t.module.SQLConnect),
               EDatabase);
  EXPECT_EQ(panel.aPositions, QList<int>({25, 50, 75}));
  SYS_Error->SetFail(QStringLiteral("skript zlyhal"));
  EXPECT_FALSE(t.module.FEndTransaction());
  EXPECT_EQ(t.Ids(), QStringLiteral("1,2,3,4"));
  SYS_Global->SetProgress(nullptr);
}

TEST(ScriptBatches, OnlyALoneGoSeparates) {
  const TScriptBatches s = TScriptBatches::Split(QStringLiteral("a\nGO\n \n\ngo\r\nb\n GO\nGO x\nGo\nc\nGO"));
  EXPECT_EQ(s.nGoLines, 4);
  EXPECT_EQ(s.aBatches, QStringList({QStringLiteral("a \r"), QStringLiteral("b \r GO \rGO x \r"), QStringLiteral("c \r")}));
  EXPECT_EQ(TScriptBatches::Split(QStringLiteral("x\ny")).aBatches, QStringList({QStringLiteral("x \ry \r")}));
}
