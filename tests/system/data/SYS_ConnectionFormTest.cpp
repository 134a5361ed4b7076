#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"
#include "support/TestDatabase.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_ProgressPanel.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_Script.h"

#include <QFile>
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

TEST(SYS_ConnectionForm, GetUzivatel) {
  TDataModule t;
  t.module.SQLConnect.ExecScript(QStringLiteral(
      "CREATE TABLE ksz.uzivatelia (cislo_subjektu int, login_sql varchar(128)); "
      "INSERT INTO ksz.uzivatelia VALUES (77, 'novak')"));
  SYS_Global->sUserLogin = QStringLiteral("novak");
  EXPECT_EQ(t.module.FGetUzivatel(), 77);
  SYS_Global->sUserLogin = QStringLiteral("nikto");
  EXPECT_EQ(t.module.FGetUzivatel(), 0);
  t.module.SQLConnect.ExecScript(QStringLiteral("DROP TABLE ksz.uzivatelia"));
  EXPECT_EQ(t.module.FGetUzivatel(), 0) << "an error gives 0 without a message";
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
