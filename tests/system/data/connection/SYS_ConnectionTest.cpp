#include "support/TestDatabase.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_SqlText.h"

#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>

namespace {
struct TConnected {
  TTestDatabase db;
  TSYS_Connection c{QStringLiteral("test")};
  TConnected() {
    c.Connect(db.Info());
    c.ExecScript(QStringLiteral("SET ROLE kolmar_admin; CREATE TABLE t (id int PRIMARY KEY, meno varchar(10), "
                                "suma numeric(19,4), datum date, obsah bytea)"));
  }
  qint64 Count() { return c.Value(QStringLiteral("SELECT count(*) FROM t")).toLongLong(); }
  // The stored ids in order, "1,3"; empty when there is none.
  QString Ids() {
    return c.Value(QStringLiteral("SELECT coalesce(string_agg(id::text, ',' ORDER BY id), '') FROM t")).toString();
  }
};

// A second session of the same database: another user of the client.
struct TDruha {
  TSYS_Connection c{QStringLiteral("druha")};
  explicit TDruha(const TConnected& t) {
    c.Connect(t.db.Info());
    c.ExecScript(QStringLiteral("SET ROLE kolmar_admin"));
  }
  // Whether nobody holds the line lock of record nKey: taken and let go at once.
  bool Volny(int nKey) {
    c.Begin();
    const bool b =
        c.Value(QStringLiteral("SELECT pg_try_advisory_xact_lock(4, :key)"), {{QStringLiteral("key"), nKey}}).toBool();
    c.Rollback();
    return b;
  }
};
} // namespace

TEST(SqlText, NamedParametersBecomeNumbered) {
  const TSqlText t = TSqlText::Parse(QStringLiteral(
      "SELECT ':no', \"a:b\", x::text, $$ :body $$ -- :comment\n FROM t WHERE a = :Rok AND b = :rok OR c = :Meno_2 /* :c */"));
  EXPECT_EQ(t.sSql, QStringLiteral(
      "SELECT ':no', \"a:b\", x::text, $$ :body $$ -- :comment\n FROM t WHERE a = $1 AND b = $1 OR c = $2 /* :c */"));
  EXPECT_EQ(t.aNames, QStringList({QStringLiteral("rok"), QStringLiteral("meno_2")}));
}

// Values travel as bound parameters and come back exactly.
TEST(SYS_Connection, BindsAndReadsValuesExactly) {
  TConnected t;
  const QByteArray blob("\x00\x01\xff'\\", 5);
  t.c.Exec(QStringLiteral("INSERT INTO t VALUES (:ID, :meno, :suma, :datum, :obsah)"),
           {{QStringLiteral("id"), 1}, {QStringLiteral("MENO"), QStringLiteral("O'Neil; --")},
            {QStringLiteral("suma"), CurrVar(Currency(QStringLiteral("12345678901234.5678")))},
            {QStringLiteral("datum"), QDate(2026, 2, 28)}, {QStringLiteral("obsah"), blob}});
  t.c.Exec(QStringLiteral("INSERT INTO t (id, meno) VALUES (:id, :meno)"),
           {{QStringLiteral("id"), 2}, {QStringLiteral("meno"), QVariant()}});
  const TSYS_Result r = t.c.Exec(QStringLiteral("SELECT * FROM t ORDER BY id"));
  ASSERT_EQ(r.RowCount(), 2);
  EXPECT_EQ(r.AsString(0, r.Column(QStringLiteral("MENO"))), QStringLiteral("O'Neil; --"));
  EXPECT_EQ(r.AsCurrency(0, 2).ToNumeric(), QStringLiteral("12345678901234.5678"));
  EXPECT_EQ(r.ColumnType(2), TFieldType::Currency);
  EXPECT_EQ(r.ColumnSize(1), 10);
  EXPECT_EQ(r.AsDate(0, 3), QDate(2026, 2, 28));
  EXPECT_EQ(r.AsBlob(0, 4), blob);
  EXPECT_TRUE(r.IsNull(1, 1));
  EXPECT_THROW(t.c.Exec(QStringLiteral("SELECT :missing")), EDatabase);
}

// An array parameter gives back exactly the values it was built of, in their order:
// a comma, braces, quotes, a backslash, spaces, the word NULL or an empty text are
// neither split nor read as the array's own syntax; numbers read as numbers alike.
TEST(SYS_Connection, AnArrayParameterGivesBackExactlyItsValues) {
  TConnected t;
  const QStringList a{QStringLiteral("A,B"),  QStringLiteral("{X}"), QStringLiteral("\"Q\""),
                      QStringLiteral("a\\b"), QStringLiteral(" S "), QStringLiteral("NULL"),
                      QString(),            QStringLiteral("č'é"), QStringLiteral("}{,\"\\")};
  const TSYS_Result r = t.c.Exec(
      QStringLiteral("SELECT v, v IS NULL FROM unnest(CAST(:a AS text[])) WITH ORDINALITY AS u(v, i) ORDER BY i"),
      {{QStringLiteral("a"), ArrayLiteral(a)}});
  ASSERT_EQ(r.RowCount(), a.size());
  for (int i = 0; i < r.RowCount(); ++i) {
    EXPECT_EQ(r.AsString(i, 0), a[i]) << i;
    EXPECT_FALSE(r.AsBoolean(i, 1)) << i;
  }
  EXPECT_EQ(t.c.Value(QStringLiteral("SELECT array_to_string(CAST(:a AS numeric[]), '|')"),
                      {{QStringLiteral("a"), ArrayLiteral({QStringLiteral("1"), QStringLiteral("-2.5000")})}})
                .toString(),
            QStringLiteral("1|-2.5000"));
  EXPECT_EQ(t.c.Value(QStringLiteral("SELECT cardinality(CAST(:a AS integer[]))"), {{QStringLiteral("a"), ArrayLiteral({})}})
                .toInt(),
            0);
}

// A new session has its settings from the login itself, before any statement of
// ours: dates in ISO order, backslashes in literals as ordinary characters, UTF-8.
TEST(SYS_Connection, TheSessionsSettingsComeWithTheLogin) {
  TTestDatabase db;
  TSYS_Connection c{QStringLiteral("nastavenia")};
  c.Connect(db.Info());
  EXPECT_EQ(c.Counts().nTrips, 0);
  const TSYS_Result r = c.Exec(QStringLiteral(
      "SELECT current_setting('DateStyle'), current_setting('standard_conforming_strings'), "
      "pg_encoding_to_char(pg_char_to_encoding(current_setting('client_encoding'))), 'a\\b', CAST('2026-03-04' AS date)::text"));
  EXPECT_EQ(c.Counts().nTrips, 1);
  EXPECT_EQ(r.AsString(0, 0), QStringLiteral("ISO, MDY"));
  EXPECT_EQ(r.AsString(0, 1), QStringLiteral("on"));
  EXPECT_EQ(r.AsString(0, 2), QStringLiteral("UTF8"));
  EXPECT_EQ(r.AsString(0, 3), QStringLiteral("a\\b"));
  EXPECT_EQ(r.AsString(0, 4), QStringLiteral("2026-03-04"));
}

// An office's own server may compile queries by JIT: the program's session does not,
// while another session of the same database does.
TEST(SYS_Connection, TheSessionRunsWithoutJitOnAServerWithJit) {
  TTestDatabase db;
  {
    TSYS_Connection admin{QStringLiteral("jit_zapni")};
    admin.Connect(db.Info());
    admin.ExecScript(QStringLiteral("SET ROLE kolmar_admin; ALTER DATABASE %1 SET jit = on").arg(db.Name()));
  }
  QSqlDatabase plain = TTestServer::Get().Connect(db.Name());
  {
    QSqlQuery q(plain);
    ASSERT_TRUE(q.exec(QStringLiteral("SHOW jit")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("on")) << "the database's own setting does not hold";
  }
  const QString sPlain = plain.connectionName();
  plain.close();
  plain = QSqlDatabase();
  QSqlDatabase::removeDatabase(sPlain);

  TSYS_Connection c{QStringLiteral("jit")};
  c.Connect(db.Info());
  EXPECT_EQ(c.Value(QStringLiteral("SHOW jit")).toString(), QStringLiteral("off"));
  EXPECT_EQ(c.Counts().nTrips, 1) << "the setting comes with the login, not as a statement of its own";
}

// Inside a transaction a failing statement rolls back only itself.
TEST(SYS_Connection, StatementSavepointKeepsTheTransaction) {
  TConnected t;
  t.c.Begin();
  t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
  try {
    t.c.Exec(QStringLiteral("INSERT INTO t (id, meno) VALUES (2, :m)"), {{QStringLiteral("m"), QStringLiteral("príliš dlhý text")}});
    FAIL() << "too long a value must fail";
  } catch (const EDatabase& e) {
    EXPECT_EQ(e.sSqlState, QStringLiteral("22001"));
    EXPECT_TRUE(e.Text().contains(QStringLiteral("too long")));
  }
  EXPECT_THROW(t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (1)")), EDatabase);
  t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (3)"));
  t.c.ExecScript(QStringLiteral("INSERT INTO t (id) VALUES (4); INSERT INTO t (id) VALUES (5)"));
  EXPECT_THROW(t.c.ExecScript(QStringLiteral("INSERT INTO t (id) VALUES (6); INSERT INTO t (id) VALUES (1)")), EDatabase);
  EXPECT_TRUE(t.c.InTransaction());
  t.c.Commit();
  EXPECT_FALSE(t.c.InTransaction());
  EXPECT_EQ(t.Ids(), QStringLiteral("1,3,4,5"));
}

// Statements run with the savepoints switched off, from the transaction's start on,
// stay when a statement fails after they are switched on again.
TEST(SYS_Connection, SavepointsSwitchedBackOnKeepTheUnguardedStatements) {
  TConnected t;
  t.c.Begin();
  EXPECT_TRUE(t.c.SetSavepoints(false));
  t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
  t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (2)"));
  EXPECT_FALSE(t.c.SetSavepoints(true));
  EXPECT_THROW(t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (1)")), EDatabase);
  t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (3)"));
  t.c.Commit();
  EXPECT_EQ(t.Ids(), QStringLiteral("1,2,3"));
}

// Without the savepoints a failure aborts the transaction, and the commit says so
// instead of reporting success.
TEST(SYS_Connection, CommitOfAnAbortedTransactionFails) {
  TConnected t;
  t.c.SetSavepoints(false);
  t.c.Begin();
  t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
  EXPECT_THROW(t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (1)")), EDatabase);
  EXPECT_THROW(t.c.Commit(), EDatabase);
  EXPECT_FALSE(t.c.InTransaction());
  EXPECT_EQ(t.Count(), 0);
}

// BEGIN and an advisory lock wait for the next statement: the lock is held from that
// statement on (and from the commit, when none follows), a lock another session holds
// fails there with the lock's own statement and undoes neither the statements before
// it nor the transaction, and a transaction in which nothing ran ends cleanly.
TEST(SYS_Connection, DeferredBeginAndLocksKeepTheirMeaning) {
  TConnected t;
  TDruha d(t);
  TSYS_Connection& druha = d.c;
  const auto volny = [&] { return d.Volny(77); };

  t.c.Begin();
  EXPECT_TRUE(t.c.InTransaction());
  t.c.Commit();
  t.c.Begin();
  t.c.Rollback();
  EXPECT_FALSE(t.c.InTransaction());
  t.c.Begin(); // the first statement, travelling with BEGIN, fails: the transaction stays
  EXPECT_THROW(t.c.Exec(QStringLiteral("INSERT INTO t (id, meno) VALUES (0, 'príliš dlhý text')")), EDatabase);
  t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (0)"));
  t.c.Commit();

  t.c.Begin();
  t.c.AdvisoryLock(TLockKind::Riadky, 77);
  t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
  EXPECT_FALSE(volny());
  t.c.Commit();
  EXPECT_TRUE(volny());

  for (const bool bSavepoints : {true, false}) {
    SCOPED_TRACE(bSavepoints ? "with statement savepoints" : "without them");
    t.c.SetSavepoints(bSavepoints);
    druha.Begin();
    druha.AdvisoryLock(TLockKind::Riadky, 77);
    druha.Commit(); // a lock with no statement after it is still taken and ends with the commit
    druha.Begin();
    druha.AdvisoryLock(TLockKind::Riadky, 77);
    druha.Value(QStringLiteral("SELECT 1"));
    t.c.ExecScript(QStringLiteral("SET lock_timeout = '50ms'"));
    const int nId = bSavepoints ? 2 : 5;
    const auto vloz = [&](int nPlus) {
      t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (:id)"), {{QStringLiteral("id"), nId + nPlus}});
    };
    t.c.Begin();
    vloz(0);
    t.c.AdvisoryLock(TLockKind::Riadky, 77);
    try {
      vloz(1);
      ADD_FAILURE() << "a lock held by another session must fail";
    } catch (const EDatabase& e) {
      EXPECT_EQ(e.sSqlState, QStringLiteral("55P03"));
      EXPECT_TRUE(e.sStatement.contains(QStringLiteral("pg_advisory_xact_lock"))) << e.sStatement.toStdString();
    }
    if (bSavepoints) {
      vloz(2);
      t.c.Commit();
    } else {
      EXPECT_THROW(t.c.Commit(), EDatabase);
    }
    druha.Rollback();
    t.c.ExecScript(QStringLiteral("RESET lock_timeout"));
  }
  EXPECT_EQ(t.Ids(), QStringLiteral("0,1,2,4"));
}

// A lock that could not be had is asked for again the next time; one the transaction
// holds is kept to its end.
TEST(SYS_Connection, AFailedLockIsAskedForAgain) {
  TConnected t;
  TDruha d(t);
  TSYS_Connection& druha = d.c;
  const auto volny = [&] { return d.Volny(78); };
  t.c.ExecScript(QStringLiteral("SET lock_timeout = '50ms'"));
  druha.Begin();
  druha.AdvisoryLock(TLockKind::Riadky, 78);
  druha.Value(QStringLiteral("SELECT 1"));
  t.c.Begin();
  t.c.AdvisoryLock(TLockKind::Riadky, 78);
  EXPECT_THROW(t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (1)")), EDatabase);
  druha.Rollback();
  t.c.AdvisoryLock(TLockKind::Riadky, 78);
  t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (2)"));
  EXPECT_FALSE(volny());
  t.c.AdvisoryLock(TLockKind::Riadky, 78);
  t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (3)"));
  EXPECT_FALSE(volny());
  t.c.Commit();
  EXPECT_TRUE(volny());
  EXPECT_EQ(t.Ids(), QStringLiteral("2,3"));
}

// A later statement runs before the next statement, which sees its row; when it fails,
// the next statement raises its failure (its state and its own statement) without
// having run, and the transaction cannot commit: nothing of it stays. Outside a
// transaction it runs at once.
TEST(SYS_Connection, LaterStatementsTravelWithTheNextOne) {
  const QString sVloz = QStringLiteral("INSERT INTO t (id, meno) VALUES (:id, :meno)");
  const auto vloz = [&](TConnected& t, int nId, const char* sMeno = "ok") {
    t.c.ExecLater(sVloz, {{QStringLiteral("id"), nId}, {QStringLiteral("meno"), QString::fromUtf8(sMeno)}});
  };
  const auto zlyha = [&](const std::function<void()>& f) {
    try {
      f();
      ADD_FAILURE() << "too long a name must fail";
    } catch (const EDatabase& e) {
      EXPECT_EQ(e.sSqlState, QStringLiteral("22001"));
      EXPECT_EQ(e.sStatement, sVloz);
    }
  };
  for (const bool bSavepoints : {true, false}) {
    SCOPED_TRACE(bSavepoints ? "with statement savepoints" : "without them");
    {
      TConnected t;
      t.c.SetSavepoints(bSavepoints);
      t.c.Begin();
      vloz(t, 1);
      vloz(t, 2); // the same text twice in one trip, prepared once
      EXPECT_EQ(t.Count(), 2);
      vloz(t, 3);
      t.c.Commit(); // the last one goes with the commit
      EXPECT_EQ(t.Ids(), QStringLiteral("1,2,3"));
    }
    for (const bool bAzCommit : {false, true}) {
      SCOPED_TRACE(bAzCommit ? "failing at the commit" : "failing at the next statement");
      TConnected t;
      t.c.SetSavepoints(bSavepoints);
      t.c.Begin();
      vloz(t, 1);
      vloz(t, 2, "príliš dlhý text");
      if (!bAzCommit) {
        zlyha([&] { t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (4)")); });
        if (bSavepoints) { // still readable, up to the failed statement
          EXPECT_EQ(t.Ids(), QStringLiteral("1"));
        }
      }
      zlyha([&] { t.c.Commit(); });
      EXPECT_FALSE(t.c.InTransaction());
      EXPECT_EQ(t.Ids(), QString());
      t.c.Begin(); // the next transaction commits again
      vloz(t, 5);
      t.c.Commit();
      EXPECT_EQ(t.Ids(), QStringLiteral("5"));
    }
  }
  TConnected t;
  zlyha([&] { vloz(t, 1, "príliš dlhý text"); });
  vloz(t, 6);
  EXPECT_EQ(t.Ids(), QStringLiteral("6"));
  // Travelling with the commit, a write whose fault shows only at the commit fails it.
  t.c.ExecScript(QStringLiteral("CREATE TABLE d (id int UNIQUE DEFERRABLE INITIALLY DEFERRED)"));
  t.c.Begin();
  t.c.ExecLater(QStringLiteral("INSERT INTO d VALUES (1)"));
  t.c.ExecLater(QStringLiteral("INSERT INTO d VALUES (1)"));
  try {
    t.c.Commit();
    ADD_FAILURE() << "a duplicate must fail the commit";
  } catch (const EDatabase& e) {
    EXPECT_EQ(e.sSqlState, QStringLiteral("23505"));
    EXPECT_EQ(e.sStatement, QStringLiteral("COMMIT"));
  }
  EXPECT_FALSE(t.c.InTransaction());
  EXPECT_EQ(t.c.Value(QStringLiteral("SELECT count(*) FROM d")).toInt(), 0);
}

// A write that waits for a later statement is the record's that TZapisuje names:
// its failure, at the next statement or at the commit, raises with that record's
// failure text first, and ChybaZapisu names it to every later step of the save; an
// unnamed write raises the server's text alone.
TEST(SYS_Connection, AWaitingWriteFailsAsTheRecordThatWroteIt) {
  const QString sA = QStringLiteral("Chyba pri uložení záznamu A !");
  const QString sB = QStringLiteral("Chyba pri uložení záznamu B !");
  const struct {
    const char* sName;
    bool bPomenovany; // the failing write is A's
    bool bCommit;     // it fails at the commit, else at the next statement
  } aCases[] = {
      {"named, next statement", true, false},
      {"named, commit", true, true},
      {"unnamed, next statement", false, false},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    TConnected t;
    t.c.ExecScript(QStringLiteral("CREATE TABLE d (id int CHECK (id > 0))"));
    t.c.Begin();
    {
      std::optional<TSYS_Connection::TZapisuje> a;
      if (c.bPomenovany)
        a.emplace(t.c, sA);
      t.c.ExecLater(QStringLiteral("INSERT INTO d VALUES (-1)"));
    }
    try {
      const TSYS_Connection::TZapisuje b(t.c, sB);
      if (c.bCommit)
        t.c.Commit();
      else
        t.c.Exec(QStringLiteral("SELECT 1"));
      ADD_FAILURE() << "the waiting write must fail";
    } catch (const EDatabase& e) {
      EXPECT_EQ(e.sSqlState, QStringLiteral("23514"));
      EXPECT_EQ(e.sZapisal, c.bPomenovany ? sA : QString());
      EXPECT_EQ(e.Text().startsWith(sA), c.bPomenovany) << e.Text().toStdString();
      EXPECT_TRUE(e.Text().contains(QStringLiteral("d_id_check"))) << e.Text().toStdString();
    }
    if (!c.bCommit) {
      EXPECT_EQ(t.c.ChybaZapisu(sB), c.bPomenovany ? sA : sB);
      t.c.Rollback();
    }
    EXPECT_EQ(t.c.ChybaZapisu(sB), sB); // a new transaction knows no failure
    EXPECT_EQ(t.c.Value(QStringLiteral("SELECT count(*) FROM d")).toInt(), 0);
  }
}

// A read at the commit sees all the transaction wrote, travels in the commit's trip
// and answers only once the commit went through; a failing read fails the commit,
// with its own statement, and nothing of the transaction stays. The read is
// prepared at its first commit and only run at the next ones; one that does not
// parse is not taken for prepared.
TEST(SYS_Connection, ReadAtCommitAnswersAfterTheCommit) {
  const QString sPocet = QStringLiteral("SELECT count(*) FROM t WHERE id >= :od");
  const struct {
    const char* sName;
    const char* sRead; // nullptr: sPocet
    bool bRollback;
    const char* sIds;  // stored afterwards
    const char* sRead1; // what onRead got, "-" when it was not called
    const char* sState; // of the failed commit
  } aCases[] = {
      {"committed", nullptr, false, "1,2,3", "22", nullptr},
      {"rolled back", nullptr, true, "", "-", nullptr},
      {"failing read", "SELECT 1 / (count(*) - 2) FROM t WHERE id >= :od", false, "", "-", "22012"},
      {"read that does not parse", "SELECT count(*) FROM chybajuca WHERE id >= :od", false, "", "-", "42P01"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    TConnected t;
    const QString sRead = c.sRead ? QString::fromLatin1(c.sRead) : sPocet;
    QString sGot = QStringLiteral("-");
    t.c.Begin();
    t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (1), (2)"));
    t.c.ReadAtCommit(sRead, {{QStringLiteral("od"), 2}},
                     [&](const TSYS_Result& r) { sGot = QString::number(r.AsInteger(0, 0)); });
    t.c.ExecLater(QStringLiteral("INSERT INTO t (id) VALUES (3)")); // written after, read all the same
    EXPECT_EQ(sGot, QStringLiteral("-"));
    t.c.ResetCounts();
    if (c.bRollback) {
      t.c.Rollback();
    } else if (c.sRead) {
      for (int nRaz = 0; nRaz < 2; ++nRaz) { // the second time as the first
        if (nRaz > 0) {
          t.c.Begin();
          t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (1), (2)"));
          t.c.ReadAtCommit(sRead, {{QStringLiteral("od"), 2}}, [](const TSYS_Result&) {});
          t.c.ExecLater(QStringLiteral("INSERT INTO t (id) VALUES (3)"));
        }
        try {
          t.c.Commit();
          ADD_FAILURE() << "the read must fail the commit";
        } catch (const EDatabase& e) {
          EXPECT_EQ(e.sSqlState, QString::fromLatin1(c.sState));
          EXPECT_EQ(e.sStatement, sRead);
        }
      }
    } else {
      t.c.Commit();
      EXPECT_EQ(t.c.Counts().nTrips, 1);
      EXPECT_EQ(t.c.Counts().nPrepares, 2); // the insert's and the read's
      EXPECT_EQ(sGot, QStringLiteral("2"));
      t.c.Begin();
      t.c.ReadAtCommit(sRead, {{QStringLiteral("od"), 2}},
                       [&](const TSYS_Result& r) { sGot += QString::number(r.AsInteger(0, 0)); });
      t.c.ResetCounts();
      t.c.Commit();
      EXPECT_EQ(t.c.Counts().nTrips, 1);
      EXPECT_EQ(t.c.Counts().nPrepares, 0);
    }
    EXPECT_FALSE(t.c.InTransaction());
    EXPECT_EQ(sGot, QString::fromLatin1(c.sRead1));
    EXPECT_EQ(t.Ids(), QString::fromLatin1(c.sIds));
  }
  // Outside a transaction it reads at once; a transaction after a rollback has none left.
  TConnected t;
  QString sGot;
  t.c.ReadAtCommit(sPocet, {{QStringLiteral("od"), 0}}, [&](const TSYS_Result& r) { sGot = r.AsString(0, 0); });
  EXPECT_EQ(sGot, QStringLiteral("0"));
  t.c.Begin();
  t.c.ReadAtCommit(sPocet, {{QStringLiteral("od"), 0}}, [&](const TSYS_Result&) { sGot = QStringLiteral("stale"); });
  t.c.Rollback();
  t.c.Begin();
  t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (7)"));
  t.c.Commit();
  EXPECT_EQ(sGot, QStringLiteral("0"));
}

// Reads asked to follow the commit travel in its trip, run after it and so see what
// it stored, and answer a later ask without a trip; a transaction that rolls back or
// whose commit fails answers nothing (the ask runs and sees what is stored), and a
// read that fails after the commit gives no answer and costs the commit nothing.
TEST(SYS_Connection, ReadsAfterTheCommitAnswerOnlyACommitThatWentThrough) {
  const QString sPocet = QStringLiteral("SELECT count(*) FROM t WHERE id >= :od");
  const QString sPadne = QStringLiteral("SELECT 1 / (count(*) - 3) FROM t WHERE id >= :od");
  enum class TKoniec { Commit, Rollback, FailedCommit };
  const struct {
    const char* sName;
    TKoniec koniec;
    bool bPadne;         // the read after the commit fails
    qint64 nTripsAsk;    // the later ask's trips
    const char* sAnswer; // what it answers
    const char* sIds;
  } aCases[] = {
      {"committed", TKoniec::Commit, false, 0, "3", "1,2,3"},
      {"rolled back", TKoniec::Rollback, false, 1, "0", ""},
      {"commit failed", TKoniec::FailedCommit, false, 1, "0", ""},
      {"failing read", TKoniec::Commit, true, 1, "error", "1,2,3"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    TConnected t;
    const QString sRead = c.bPadne ? sPadne : sPocet;
    t.c.ReadAheadAfterCommit({{sRead, {{QStringLiteral("od"), 0}}, {}, {}}});
    t.c.Begin();
    t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (1), (2)"));
    t.c.ExecLater(QStringLiteral("INSERT INTO t (id) VALUES (3)"));
    if (c.koniec == TKoniec::FailedCommit)
      t.c.ReadAtCommit(QStringLiteral("SELECT 1 / (count(*) - 3) FROM t"), {}, [](const TSYS_Result&) {});
    t.c.ResetCounts();
    if (c.koniec == TKoniec::Rollback) {
      t.c.Rollback();
    } else if (c.koniec == TKoniec::FailedCommit) {
      EXPECT_THROW(t.c.Commit(), EDatabase);
    } else {
      t.c.Commit();
      EXPECT_EQ(t.c.Counts().nTrips, 1);
    }
    t.c.ResetCounts();
    QString sGot;
    try {
      sGot = t.c.Value(sRead, {{QStringLiteral("od"), 0}}).toString();
    } catch (const EDatabase& e) {
      EXPECT_EQ(e.sSqlState, QStringLiteral("22012"));
      sGot = QStringLiteral("error");
    }
    EXPECT_EQ(t.c.Counts().nTrips, c.nTripsAsk);
    EXPECT_EQ(sGot, QString::fromLatin1(c.sAnswer));
    EXPECT_EQ(t.Ids(), QString::fromLatin1(c.sIds));
  }
  // Forgotten when asked for no more: the next transaction's commit reads nothing after it.
  TConnected t;
  t.c.ReadAheadAfterCommit({{sPocet, {{QStringLiteral("od"), 0}}, {}, {}}});
  t.c.ReadAheadAfterCommit({});
  t.c.Begin();
  t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
  t.c.ResetCounts();
  t.c.Commit();
  EXPECT_EQ(t.c.Counts().nStatements, 1);
}

// The serial of a table stays while the session's statements do not name it, and
// changes with one that writes it and with every transaction's end.
TEST(SYS_Connection, TableSerialFollowsTheStatementsThatNameIt) {
  TConnected t;
  t.c.ExecScript(QStringLiteral("CREATE TABLE zostatky (id int)"));
  t.c.Begin();
  const quint64 n = t.c.ReadSerial("zostatky");
  t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
  t.c.ExecLater(QStringLiteral("UPDATE t SET meno = 'a'"));
  t.c.Exec(QStringLiteral("SELECT * FROM zostatky FOR UPDATE"));
  EXPECT_EQ(t.c.ReadSerial("zostatky"), n);
  t.c.ExecLater(QStringLiteral("INSERT INTO ZOSTATKY (id) VALUES (1)"));
  const quint64 nPoZapise = t.c.ReadSerial("zostatky");
  EXPECT_NE(nPoZapise, n);
  t.c.Commit();
  EXPECT_NE(t.c.ReadSerial("zostatky"), nPoZapise);
  EXPECT_EQ(t.c.Value(QStringLiteral("SELECT count(*) FROM zostatky")).toInt(), 1);
}

// A statement text is prepared once per session and run again by its name; a table
// that changes its columns, or statements the session dropped, cost no failure, inside
// a transaction or outside one; a statement that does not parse fails with the
// server's text and leaves the transaction usable.
TEST(SYS_Connection, StatementsArePreparedOncePerSession) {
  TConnected t;
  const QString sCitaj = QStringLiteral("SELECT * FROM t ORDER BY id");
  const QString sPripravene = QStringLiteral("SELECT count(*) FROM pg_prepared_statements WHERE statement = :s");
  t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
  EXPECT_EQ(t.c.Exec(sCitaj).ColumnCount(), 5);
  EXPECT_EQ(t.c.Exec(sCitaj).ColumnCount(), 5);
  EXPECT_EQ(t.c.Value(sPripravene, {{QStringLiteral("s"), sCitaj}}).toInt(), 1);

  for (const bool bTransakcia : {false, true}) {
    SCOPED_TRACE(bTransakcia ? "in a transaction" : "outside one");
    if (bTransakcia)
      t.c.Begin();
    t.c.ExecScript(bTransakcia ? QStringLiteral("ALTER TABLE t ADD COLUMN druhy int")
                               : QStringLiteral("ALTER TABLE t ADD COLUMN prvy int"));
    EXPECT_EQ(t.c.Exec(sCitaj).ColumnCount(), bTransakcia ? 7 : 6);
    t.c.ExecScript(QStringLiteral("DEALLOCATE ALL"));
    const int nRiadkov = bTransakcia ? 2 : 1;
    EXPECT_EQ(t.Count(), nRiadkov);
    EXPECT_EQ(t.c.Exec(sCitaj).RowCount(), nRiadkov);
    try {
      t.c.Exec(QStringLiteral("SELEC id FROM t"));
      ADD_FAILURE() << "a statement that does not parse must fail";
    } catch (const EDatabase& e) {
      EXPECT_EQ(e.sSqlState, QStringLiteral("42601"));
      EXPECT_TRUE(e.Text().contains(QStringLiteral("SELEC"))) << e.Text().toStdString();
    }
    t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (:id)"), {{QStringLiteral("id"), bTransakcia ? 3 : 2}});
    if (bTransakcia)
      t.c.Commit();
  }
  EXPECT_EQ(t.Ids(), QStringLiteral("1,2,3"));
}

// A batch runs its statement once per parameter set, more sets than travel before
// their answers are read included; one failing set, wherever it is, leaves none of
// the batch stored, inside a transaction (which stays usable) and outside one.
TEST(SYS_Connection, BatchStoresAllSetsOrNone) {
  const struct {
    const char* sName;
    int nRows;
    int nFailing; // 0: none; else the set whose name is too long
    bool bTransaction;
  } aCases[] = {
      {"one set", 1, 0, false},
      {"many sets in a transaction", 1000, 0, true},
      {"many sets outside a transaction", 700, 0, false},
      {"first set fails", 10, 1, true},
      {"500th set fails in a transaction", 1000, 500, true},
      {"500th set fails outside a transaction", 1000, 500, false},
      {"last set fails", 300, 300, true},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    TConnected t;
    QList<TSYS_Params> aParams;
    for (int i = 1; i <= c.nRows; ++i)
      aParams.push_back({{QStringLiteral("id"), i},
                         {QStringLiteral("meno"), i == c.nFailing ? QStringLiteral("príliš dlhý text") : QStringLiteral("m%1").arg(i)},
                         {QStringLiteral("suma"), i}});
    if (c.bTransaction) {
      t.c.Begin();
      t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (0)"));
    }
    const QString sInsert = QStringLiteral("INSERT INTO t (id, meno, suma) VALUES (:id, :meno, :suma)");
    if (c.nFailing) {
      try {
        t.c.ExecBatch(sInsert, aParams);
        ADD_FAILURE() << "a set with too long a name must fail the batch";
      } catch (const EDatabase& e) {
        EXPECT_EQ(e.sSqlState, QStringLiteral("22001"));
      }
    } else {
      t.c.ExecBatch(sInsert, aParams);
    }
    const int nStored = c.nFailing ? 0 : c.nRows;
    if (c.bTransaction) {
      t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (-1)"));
      t.c.Commit();
    }
    EXPECT_EQ(t.Count(), nStored + (c.bTransaction ? 2 : 0));
    const TSYS_Result r = t.c.Exec(QStringLiteral("SELECT count(*), cast(coalesce(sum(suma), 0) AS bigint), "
                                                  "coalesce(string_agg(meno, ',' ORDER BY id), '') FROM t WHERE id > 0"));
    EXPECT_EQ(r.AsInteger(0, 0), nStored);
    EXPECT_EQ(r.AsInteger(0, 1), qint64(nStored) * (nStored + 1) / 2);
    if (nStored > 0) {
      const QStringList aMena = r.AsString(0, 2).split(QLatin1Char(','));
      EXPECT_EQ(aMena.first(), QStringLiteral("m1"));
      EXPECT_EQ(aMena.last(), QStringLiteral("m%1").arg(nStored));
    }
  }
}

// A statement the server cannot parse, or a set without one of its parameters,
// fails the batch before anything is stored.
TEST(SYS_Connection, BatchWithABadStatementOrParameterFails) {
  TConnected t;
  t.c.Begin();
  EXPECT_THROW(t.c.ExecBatch(QStringLiteral("INSERT INTO nie_je (id) VALUES (:id)"),
                             {{{QStringLiteral("id"), 1}}, {{QStringLiteral("id"), 2}}}),
               EDatabase);
  EXPECT_THROW(t.c.ExecBatch(QStringLiteral("INSERT INTO t (id, meno) VALUES (:id, :meno)"),
                             {{{QStringLiteral("id"), 1}, {QStringLiteral("meno"), QStringLiteral("a")}},
                              {{QStringLiteral("id"), 2}}}),
               EDatabase);
  t.c.Commit();
  EXPECT_EQ(t.Count(), 0);
}

namespace {
QString Counts(const TSYS_Connection::TCounts& n) {
  return QStringLiteral("%1 trips, %2 statements (%3 savepoint guards), %4 prepared")
      .arg(n.nTrips)
      .arg(n.nStatements)
      .arg(n.nSavepoints)
      .arg(n.nPrepares);
}
} // namespace

// The connection counts its own round trips and statements exactly: what travels
// together costs one trip, a deferred BEGIN, a lock or a later write costs none of
// its own, a failure costs the rollback to its savepoint.
TEST(SYS_Connection, CountsItsTripsAndStatements) {
  TConnected t;
  const QString sInsert = QStringLiteral("INSERT INTO t (id) VALUES (:id)");
  const auto insert = [&](int nId) { t.c.Exec(sInsert, {{QStringLiteral("id"), nId}}); };
  const struct {
    const char* sName;
    std::function<void()> fRun;
    const char* sCounts;
  } aCases[] = {
      {"a first statement outside a transaction", [&] { insert(1); }, "1 trips, 1 statements (0 savepoint guards), 1 prepared"},
      {"the same text again", [&] { insert(2); }, "1 trips, 1 statements (0 savepoint guards), 0 prepared"},
      {"an empty transaction", [&] { t.c.Begin(); t.c.Commit(); }, "0 trips, 0 statements (0 savepoint guards), 0 prepared"},
      {"a transaction of one statement", [&] { t.c.Begin(); insert(3); t.c.Commit(); },
       "2 trips, 4 statements (1 savepoint guards), 0 prepared"},
      {"a later write and a lock travel with the next read",
       [&] {
         t.c.Begin();
         t.c.ExecLater(QStringLiteral("UPDATE t SET meno = 'a' WHERE id = 1"));
         t.c.AdvisoryLock(TLockKind::Riadky, 7);
         t.c.Value(QStringLiteral("SELECT count(*) FROM t"));
         t.c.Commit();
       },
       "2 trips, 10 statements (5 savepoint guards), 3 prepared"},
      // A lock of another number is the statement prepared for the first.
      {"a lock of another number",
       [&] {
         t.c.Begin();
         t.c.AdvisoryLock(TLockKind::Riadky, 8);
         t.c.Value(QStringLiteral("SELECT count(*) FROM t"));
         t.c.Commit();
       },
       "2 trips, 7 statements (3 savepoint guards), 0 prepared"},
      {"a failing statement and the rollback",
       [&] {
         t.c.Begin();
         EXPECT_THROW(insert(1), EDatabase);
         t.c.Rollback();
       },
       "3 trips, 5 statements (2 savepoint guards), 0 prepared"},
      {"a batch of 300 runs", [&] {
         QList<TSYS_Params> a;
         for (int i = 100; i < 400; ++i)
           a.append({{QStringLiteral("id"), i}});
         t.c.ExecBatch(sInsert, a);
       }, "2 trips, 300 statements (0 savepoint guards), 1 prepared"},
      {"a script", [&] { t.c.ExecScript(QStringLiteral("SELECT 1; SELECT 2")); },
       "1 trips, 1 statements (0 savepoint guards), 0 prepared"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    t.c.ResetCounts();
    c.fRun();
    EXPECT_EQ(Counts(t.c.Counts()), QString::fromLatin1(c.sCounts));
  }
}

// The trace hands over every statement in the order sent, with the trip it travels in.
TEST(SYS_Connection, TraceShowsEachStatementWithItsTrip) {
  TConnected t;
  QStringList aStopa;
  t.c.SetTrace([&](qint64 nTrip, TSYS_Connection::TSent kind, const QByteArray& sSql) {
    const char* sKind = kind == TSYS_Connection::TSent::Prepare ? "P " : kind == TSYS_Connection::TSent::Savepoint ? "G " : "";
    aStopa << QString::number(nTrip) + QLatin1Char(' ') + QLatin1String(sKind) + QString::fromUtf8(sSql);
  });
  t.c.ResetCounts();
  t.c.Begin();
  t.c.ExecLater(QStringLiteral("INSERT INTO t (id) VALUES (:id)"), {{QStringLiteral("id"), 1}});
  t.c.Value(QStringLiteral("SELECT count(*) FROM t"));
  t.c.Commit();
  t.c.SetTrace({});
  t.c.Value(QStringLiteral("SELECT 1"));
  EXPECT_EQ(aStopa, QStringList({
                        QStringLiteral("1 BEGIN"),
                        QStringLiteral("1 G SAVEPOINT kolmar_stmt"),
                        QStringLiteral("1 P INSERT INTO t (id) VALUES ($1)"),
                        QStringLiteral("1 INSERT INTO t (id) VALUES ($1)"),
                        QStringLiteral("1 G RELEASE SAVEPOINT kolmar_stmt"),
                        QStringLiteral("1 G SAVEPOINT kolmar_stmt"),
                        QStringLiteral("1 P SELECT count(*) FROM t"),
                        QStringLiteral("1 SELECT count(*) FROM t"),
                        QStringLiteral("2 COMMIT"),
                    }));
  EXPECT_EQ(t.c.Counts().nTrips, 3);
}

// Outside a transaction a statement commits on its own, and a check deferred to that
// commit is the statement's failure: raised with the check's text, nothing stored,
// and the connection ready for the next statement. The same for a batch and a script.
TEST(SYS_Connection, ACheckAtTheImplicitCommitFailsTheStatement) {
  TConnected t;
  t.c.ExecScript(QStringLiteral(
      "CREATE FUNCTION bez_siedmich() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
      "IF NEW.id = 7 THEN RAISE EXCEPTION 'Sedmička nie je povolená !'; END IF; RETURN NULL; END $$; "
      "CREATE CONSTRAINT TRIGGER bez_siedmich AFTER INSERT ON t DEFERRABLE INITIALLY DEFERRED "
      "FOR EACH ROW EXECUTE FUNCTION bez_siedmich()"));
  const auto zlyha = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const EDatabase& e) {
      return e.Text();
    }
    return QString();
  };
  const QString sVloz = QStringLiteral("INSERT INTO t (id) VALUES (:id)");
  const std::pair<const char*, std::function<void()>> aCases[] = {
      {"statement", [&] { t.c.Exec(sVloz, {{QStringLiteral("id"), 7}}); }},
      {"statement again, prepared", [&] { t.c.Exec(sVloz, {{QStringLiteral("id"), 7}}); }},
      {"later statement", [&] { t.c.ExecLater(sVloz, {{QStringLiteral("id"), 7}}); }},
      {"batch", [&] { t.c.ExecBatch(sVloz, {{{QStringLiteral("id"), 6}}, {{QStringLiteral("id"), 7}}}); }},
  };
  for (const auto& [sName, f] : aCases) {
    SCOPED_TRACE(sName);
    EXPECT_TRUE(zlyha(f).contains(QStringLiteral("Sedmička nie je povolená !")));
    EXPECT_EQ(t.Ids(), QString());
  }
  t.c.Exec(sVloz, {{QStringLiteral("id"), 1}});
  EXPECT_EQ(t.Ids(), QStringLiteral("1"));
}

namespace {
// Reads for ExecReads: the statements in order, each without parameters unless given.
QList<TSYS_Connection::TRead> Citania(std::initializer_list<std::pair<const char*, TSYS_Params>> a) {
  QList<TSYS_Connection::TRead> aReads;
  for (const auto& [sSql, params] : a)
    aReads.append({QString::fromUtf8(sSql), params, {}, {}});
  return aReads;
}
// "rows" of a read that answered ("id,id"), or "SQLSTATE: its own statement" of one that failed.
QString Odpoved(const TSYS_Connection::TRead& r) {
  if (r.error)
    return r.error->sSqlState + QStringLiteral(": ") + r.error->sStatement;
  QStringList a;
  for (int i = 0; i < r.result.RowCount(); ++i)
    a << r.result.AsString(i, 0);
  return a.join(QLatin1Char(','));
}
} // namespace

// Independent reads go in one trip, with what waits for the next statement, and each
// gets its own answer or its own failure: outside a transaction each stands alone;
// inside one with the statement savepoints a failed read is rolled back alone, the
// rows read before it stay locked, and the reads behind it go again from its
// savepoint in one more trip; without them the reads behind it report the aborted
// transaction, each with its own statement, and the commit fails.
TEST(SYS_Connection, ReadsTravelTogetherAndAnswerEachForItself) {
  const char* sDelenie = "SELECT 1 / (id - 2) FROM t WHERE id = 2";
  const char* sZamok = "SELECT id FROM t WHERE id = 1 FOR UPDATE";
  const char* sChyba = "SELECT :chyba";
  const struct {
    const char* sName;
    int nTran;                  // 0 outside a transaction, 1 with savepoints, 2 without
    const char* sTrips;         // trips and statements of ExecReads
    const char* sOdpovede;      // the answers in order, "|" between them
  } aCases[] = {
      {"outside a transaction", 0, "1/4", "1|22012: SELECT 1 / (id - 2) FROM t WHERE id = 2|1,2,3|07001: SELECT :chyba|3"},
      {"inside one, with statement savepoints", 1, "3/20",
       "1|22012: SELECT 1 / (id - 2) FROM t WHERE id = 2|1,2,3,4|07001: SELECT :chyba|3"},
      {"inside one, without them", 2, "1/6",
       "1|22012: SELECT 1 / (id - 2) FROM t WHERE id = 2|25P02: SELECT id FROM t ORDER BY id|07001: SELECT :chyba|"
       "25P02: SELECT id FROM t WHERE id = :id"},
  };
  for (const auto& k : aCases) {
    SCOPED_TRACE(k.sName);
    TConnected t;
    TDruha d(t);
    t.c.ExecScript(QStringLiteral("INSERT INTO t (id) VALUES (1), (2), (3)"));
    t.c.SetSavepoints(k.nTran != 2);
    if (k.nTran > 0) {
      t.c.Begin();
      t.c.ExecLater(QStringLiteral("INSERT INTO t (id) VALUES (4)")); // travels ahead of the reads
    }
    QList<TSYS_Connection::TRead> a = Citania({{sZamok, {}},
                                               {sDelenie, {}},
                                               {"SELECT id FROM t ORDER BY id", {}},
                                               {sChyba, {}},
                                               {"SELECT id FROM t WHERE id = :id", {{QStringLiteral("id"), 3}}}});
    t.c.ResetCounts();
    t.c.ExecReads(a);
    EXPECT_EQ(QStringLiteral("%1/%2").arg(t.c.Counts().nTrips).arg(t.c.Counts().nStatements),
              QString::fromLatin1(k.sTrips));
    QStringList aOdpovede;
    for (const auto& r : a)
      aOdpovede << Odpoved(r);
    EXPECT_EQ(aOdpovede.join(QLatin1Char('|')), QString::fromLatin1(k.sOdpovede));
    ASSERT_TRUE(a[1].error);
    EXPECT_TRUE(a[1].error->Text().contains(QStringLiteral("division by zero"))) << a[1].error->Text().toStdString();
    if (k.nTran == 0)
      continue;
    // The row read for update before the failure is still locked for the transaction.
    const auto zamknuty = [&] {
      try {
        d.c.Exec(QStringLiteral("SELECT id FROM t WHERE id = 1 FOR UPDATE NOWAIT"));
        return false;
      } catch (const EDatabase& e) {
        return e.sSqlState == QLatin1String("55P03");
      }
    };
    if (k.nTran == 1) {
      EXPECT_TRUE(zamknuty());
      EXPECT_EQ(t.Ids(), QStringLiteral("1,2,3,4"));
      t.c.Commit();
      EXPECT_EQ(t.Ids(), QStringLiteral("1,2,3,4"));
    } else {
      EXPECT_THROW(t.c.Commit(), EDatabase);
      EXPECT_EQ(t.Ids(), QStringLiteral("1,2,3"));
    }
    EXPECT_FALSE(zamknuty());
  }
}

// A statement waiting for the next one that fails in the reads' trip raises with its
// own statement, as before any statement, and no read has an answer; the
// transaction stays usable under the savepoints, and the next reads answer again.
TEST(SYS_Connection, AFailedWriteAheadOfTheReadsRaises) {
  TConnected t;
  t.c.Begin();
  t.c.ExecLater(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
  const QString sZla = QStringLiteral("INSERT INTO t (id, meno) VALUES (2, 'príliš dlhý text')");
  t.c.ExecLater(sZla);
  QList<TSYS_Connection::TRead> a = Citania({{"SELECT id FROM t", {}}, {"SELECT 2", {}}});
  try {
    t.c.ExecReads(a);
    ADD_FAILURE() << "the write ahead must fail";
  } catch (const EDatabase& e) {
    EXPECT_EQ(e.sSqlState, QStringLiteral("22001"));
    EXPECT_EQ(e.sStatement, sZla);
  }
  EXPECT_EQ(a[0].result.RowCount(), 0);
  EXPECT_FALSE(a[0].error);
  EXPECT_THROW(t.c.Commit(), EDatabase); // a failed later write leaves the transaction unable to commit
  EXPECT_EQ(t.Count(), 0);
  a = Citania({{"SELECT count(*) FROM t", {}}, {"SELECT 2", {}}});
  t.c.ExecReads(a);
  EXPECT_EQ(Odpoved(a[0]) + Odpoved(a[1]), QStringLiteral("02"));
}

namespace {
// A case of reads on a connection of its own: what it read (";" between), and its trips.
struct TCitania {
  const char* sName;
  std::function<QString(TConnected&)> fRun;
  const char* sOdpoved;
  int nTrips;
};

// Each case on a fresh connection whose table t holds rows 1 'a' and 2 'b' beside an
// empty table u; fPred runs before it, its trips counted with the case's, fPo after
// the count, and a count that differs shows the statements by trip.
template <size_t N>
void SpustiCitania(const TCitania (&aCases)[N], const std::function<void(TConnected&)>& fPred = {},
                   const std::function<void(TConnected&)>& fPo = {}) {
  for (const TCitania& k : aCases) {
    SCOPED_TRACE(k.sName);
    TConnected t;
    t.c.ExecScript(QStringLiteral("INSERT INTO t (id, meno) VALUES (1, 'a'), (2, 'b'); CREATE TABLE u (id int)"));
    t.c.ResetCounts();
    QStringList aStopa;
    t.c.SetTrace([&](qint64 nTrip, TSYS_Connection::TSent, const QByteArray& sSql) {
      aStopa << QString::number(nTrip) + QLatin1Char(' ') + QString::fromUtf8(sSql);
    });
    if (fPred)
      fPred(t);
    EXPECT_EQ(k.fRun(t), QString::fromLatin1(k.sOdpoved));
    t.c.SetTrace({});
    EXPECT_EQ(t.c.Counts().nTrips, k.nTrips) << aStopa.join(QLatin1Char('\n')).toStdString();
    if (fPo)
      fPo(t);
  }
}
} // namespace

// Reads asked ahead travel with the next statement and answer the same statement
// with the same parameters once, without a trip; a write of a table they name, a
// lock, or a transaction's start drops what was read ahead, and a read that locks
// rows goes ahead only outside a transaction. A caller that can do without the
// answer (Odpoved) takes it only once it came, and costs no trip.
TEST(SYS_Connection, ReadsAskedAheadAnswerWithoutATrip) {
  const QString sMeno = QStringLiteral("SELECT meno FROM t WHERE id = :id");
  const auto meno = [&](TConnected& t, int nId) {
    return t.c.Value(sMeno, {{QStringLiteral("id"), nId}}).toString();
  };
  const auto vopred = [&](TConnected& t, std::initializer_list<int> aIds, const char* sZamok = "") {
    QList<TSYS_Connection::TRead> a;
    for (const int n : aIds)
      a.append({sMeno + QString::fromLatin1(sZamok), {{QStringLiteral("id"), n}}, {}, {}});
    t.c.ReadAhead(a);
  };
  const TCitania aCases[] = {
      {"two reads ahead go with the next statement and answer without a trip",
       [&](TConnected& t) {
         vopred(t, {1, 2});
         const QString s = t.c.Value(QStringLiteral("SELECT 'x'")).toString();
         return s + ';' + meno(t, 2) + ';' + meno(t, 1);
       },
       "x;b;a", 1},
      {"an answer is taken once, and another parameter is not answered",
       [&](TConnected& t) {
         vopred(t, {1});
         QString s = meno(t, 3);
         s += ';' + meno(t, 1);
         return s + ';' + meno(t, 1);
       },
       ";a;a", 2},
      {"a write of the table drops the answer, a write of another keeps it",
       [&](TConnected& t) {
         vopred(t, {1, 2});
         t.c.Exec(QStringLiteral("SELECT 1"));
         t.c.Exec(QStringLiteral("INSERT INTO u VALUES (1)"));
         const QString s = meno(t, 2);
         t.c.Exec(QStringLiteral("UPDATE t SET meno = 'z' WHERE id = 1"));
         return s + ';' + meno(t, 1);
       },
       "b;z", 4},
      {"inside a transaction, an advisory lock drops what was read ahead",
       [&](TConnected& t) {
         t.c.Begin();
         vopred(t, {1});
         t.c.Exec(QStringLiteral("INSERT INTO u VALUES (2)"));
         t.c.AdvisoryLock(TLockKind::Riadky, 5);
         const QString s = meno(t, 1);
         t.c.Commit();
         return s;
       },
       "a", 3},
      {"inside a transaction, a read that locks rows drops what was read ahead; asked twice, a read answers twice",
       [&](TConnected& t) {
         t.c.Begin();
         vopred(t, {1, 1, 2});
         t.c.Exec(QStringLiteral("INSERT INTO u VALUES (2)"));
         QString s = meno(t, 1);
         s += ';' + meno(t, 1);
         t.c.Exec(QStringLiteral("SELECT id FROM u FOR UPDATE"));
         s += ';' + meno(t, 2);
         t.c.Commit();
         return s;
       },
       "a;a;b", 4},
      {"a transaction's start drops what was read before it",
       [&](TConnected& t) {
         vopred(t, {1});
         t.c.Exec(QStringLiteral("SELECT 1"));
         t.c.Begin();
         const QString s = meno(t, 1);
         t.c.Rollback();
         return s;
       },
       "a", 3},
      {"a read that locks goes ahead outside a transaction, not inside one",
       [&](TConnected& t) {
         vopred(t, {1}, " FOR UPDATE");
         t.c.Exec(QStringLiteral("SELECT 1"));
         QString s = t.c.Value(sMeno + QStringLiteral(" FOR UPDATE"), {{QStringLiteral("id"), 1}}).toString();
         t.c.Begin();
         vopred(t, {2}, " FOR UPDATE");
         t.c.Exec(QStringLiteral("INSERT INTO u VALUES (3)"));
         s += ';' + t.c.Value(sMeno + QStringLiteral(" FOR UPDATE"), {{QStringLiteral("id"), 2}}).toString();
         t.c.Commit();
         return s;
       },
       "a;b", 4},
      {"an answer taken only where it came: none before its trip, and then it is asked no more",
       [&](TConnected& t) {
         const TSYS_Connection::TRead r{sMeno, {{QStringLiteral("id"), 1}}, {}, {}};
         t.c.ReadAhead({r});
         const std::optional<TSYS_Result> pred = t.c.Odpoved(r);
         const QString s = t.c.Value(QStringLiteral("SELECT 'x'")).toString();
         const std::optional<TSYS_Result> po = t.c.Odpoved(r);
         return QString::fromLatin1(pred || po ? "answered" : "-") + ';' + s + ';' + meno(t, 1);
       },
       "-;x;a", 2},
      {"an answer that came with a trip is taken without one",
       [&](TConnected& t) {
         const TSYS_Connection::TRead r{sMeno, {{QStringLiteral("id"), 2}}, {}, {}};
         t.c.ReadAhead({r});
         const QString s = t.c.Value(QStringLiteral("SELECT 'x'")).toString();
         const std::optional<TSYS_Result> o = t.c.Odpoved(r);
         return s + ';' + (o && o->RowCount() == 1 ? o->AsString(0, 0) : QStringLiteral("-"));
       },
       "x;b", 1},
  };
  SpustiCitania(aCases);
}

// A window's run of reads with nothing written between (its notices after a save and
// its next line's start) keeps each answer for every ask of the same read: asked ahead
// or not, a read goes once; a write of its table, a lock, a transaction or the run's end
// makes the next ask go to the server and see what is stored.
TEST(SYS_Connection, KeptAnswersServeEveryAskUntilTheirTableIsWritten) {
  const QString sMeno = QStringLiteral("SELECT meno FROM t WHERE id = :id");
  const auto meno = [&](TConnected& t, int nId) {
    return t.c.Value(sMeno, {{QStringLiteral("id"), nId}}).toString();
  };
  const TCitania aCases[] = {
      {"a read asked ahead once answers every ask",
       [&](TConnected& t) {
         t.c.ReadAhead({{sMeno, {{QStringLiteral("id"), 1}}, {}, {}}});
         const QString s = t.c.Value(QStringLiteral("SELECT 'x'")).toString();
         return s + ';' + meno(t, 1) + ';' + meno(t, 1) + ';' + meno(t, 1);
       },
       "x;a;a;a", 1},
      {"a read not asked ahead goes once, another parameter goes too",
       [&](TConnected& t) { return meno(t, 1) + ';' + meno(t, 2) + ';' + meno(t, 1) + ';' + meno(t, 2); }, "a;b;a;b",
       2},
      {"a write of its table drops the answer, a write of another keeps it",
       [&](TConnected& t) {
         QString s = meno(t, 1);
         t.c.Exec(QStringLiteral("INSERT INTO u VALUES (1)"));
         s += ';' + meno(t, 1);
         t.c.Exec(QStringLiteral("UPDATE t SET meno = 'z' WHERE id = 1"));
         return s + ';' + meno(t, 1);
       },
       "a;a;z", 4},
      {"another session's change is seen once the run ends",
       [&](TConnected& t) {
         QString s = meno(t, 1);
         TDruha druha(t);
         druha.c.Exec(QStringLiteral("UPDATE t SET meno = 'y' WHERE id = 1"));
         s += ';' + meno(t, 1);
         t.c.SetKeepAnswers(false);
         return s + ';' + meno(t, 1);
       },
       "a;a;y", 2},
      {"inside a transaction every ask goes to the server",
       [&](TConnected& t) {
         t.c.Begin();
         QString s = meno(t, 1);
         s += ';' + meno(t, 1);
         t.c.Commit();
         return s + ';' + meno(t, 1) + ';' + meno(t, 1);
       },
       "a;a;a;a", 4},
  };
  SpustiCitania(
      aCases, [](TConnected& t) { EXPECT_FALSE(t.c.SetKeepAnswers(true)); },
      [](TConnected& t) { t.c.SetKeepAnswers(false); });
}

// A save's reads asked ahead with their locks (ExecReads with reads behind): they go
// in the trip of the save's first reads, hold their shared row locks from there, and
// answer later without a trip also after the transaction took other locks; a write
// of their table drops the answer; a read that would lock for an update does not go.
TEST(SYS_Connection, ReadsAskedAheadWithTheirLocksAnswerAfterLaterLocks) {
  const QString sMeno = QStringLiteral("SELECT meno FROM t WHERE id = :id FOR SHARE");
  const auto meno = [&](TConnected& t, int nId, const QString& sSql) {
    return t.c.Value(sSql, {{QStringLiteral("id"), nId}}).toString();
  };
  const TCitania aCases[] = {
      {"asked ahead with the first reads, answered after an advisory lock and a row lock",
       [&](TConnected& t) {
         QList<TSYS_Connection::TRead> a{{QStringLiteral("SELECT 'x'"), {}, {}, {}}};
         t.c.ExecReads(a, {{sMeno, {{QStringLiteral("id"), 1}}, {}, {}}, {sMeno, {{QStringLiteral("id"), 2}}, {}, {}}});
         t.c.AdvisoryLock(TLockKind::Riadky, 5);
         t.c.Exec(QStringLiteral("SELECT id FROM u FOR UPDATE"));
         return a.first().result.AsString(0, 0) + ';' + meno(t, 2, sMeno) + ';' + meno(t, 1, sMeno);
       },
       "x;b;a", 2},
      {"a write of the table drops the answer",
       [&](TConnected& t) {
         QList<TSYS_Connection::TRead> a{{QStringLiteral("SELECT 'x'"), {}, {}, {}}};
         t.c.ExecReads(a, {{sMeno, {{QStringLiteral("id"), 1}}, {}, {}}});
         t.c.Exec(QStringLiteral("UPDATE t SET meno = 'z' WHERE id = 1"));
         return meno(t, 1, sMeno);
       },
       "z", 3},
      {"a read that locks for an update is read in its place",
       [&](TConnected& t) {
         const QString sNaZmenu = QStringLiteral("SELECT meno FROM t WHERE id = :id FOR UPDATE");
         QList<TSYS_Connection::TRead> a{{QStringLiteral("SELECT 'x'"), {}, {}, {}}};
         t.c.ExecReads(a, {{sNaZmenu, {{QStringLiteral("id"), 1}}, {}, {}}});
         return meno(t, 1, sNaZmenu);
       },
       "a", 2},
  };
  SpustiCitania(
      aCases,
      [](TConnected& t) {
        t.c.SetSavepoints(false);
        t.c.Begin();
      },
      [](TConnected& t) { t.c.Commit(); });
  // The shared lock is held from the first trip on: another user's change waits.
  TConnected t;
  t.c.ExecScript(QStringLiteral("INSERT INTO t (id, meno) VALUES (1, 'a')"));
  t.c.Begin();
  QList<TSYS_Connection::TRead> a{{QStringLiteral("SELECT 'x'"), {}, {}, {}}};
  t.c.ExecReads(a, {{sMeno, {{QStringLiteral("id"), 1}}, {}, {}}});
  TDruha druha(t);
  EXPECT_THROW(druha.c.Exec(QStringLiteral("SELECT meno FROM t WHERE id = 1 FOR UPDATE NOWAIT")), EDatabase);
  t.c.Rollback();
  EXPECT_EQ(druha.c.Value(QStringLiteral("SELECT meno FROM t WHERE id = 1 FOR UPDATE NOWAIT")).toString(),
            QStringLiteral("a"));
}

// A transaction's log keeps the reads that may go ahead next time: not those of a
// table the transaction wrote, nor one locking for an update, a read asked twice
// twice; after a script none.
TEST(SYS_Connection, TransactionLogKeepsTheReadsOfTablesItDidNotWrite) {
  TConnected t;
  t.c.ExecScript(QStringLiteral("INSERT INTO t (id, meno) VALUES (1, 'a'); CREATE TABLE u (id int)"));
  const QString sT = QStringLiteral("SELECT meno FROM t WHERE id = :id FOR SHARE");
  const QString sU = QStringLiteral("SELECT count(*) FROM u");
  for (const bool bSkript : {false, true}) {
    SCOPED_TRACE(bSkript ? "with a script" : "without one");
    TSYS_Connection::TCitaniaTransakcie log;
    t.c.Begin();
    t.c.SetTransactionLog(&log);
    t.c.Exec(sT, {{QStringLiteral("id"), 1}});
    t.c.Exec(sT, {{QStringLiteral("id"), 1}});
    t.c.Exec(sU);
    t.c.Exec(QStringLiteral("SELECT meno FROM t WHERE id = 1 FOR UPDATE"));
    t.c.Exec(QStringLiteral("INSERT INTO u VALUES (1)"));
    if (bSkript)
      t.c.ExecScript(QStringLiteral("SELECT 1"));
    t.c.SetTransactionLog(nullptr);
    t.c.Commit();
    QStringList aPrecitane;
    for (const TSYS_Connection::TRead& r : TSYS_Connection::Nezasiahnute(log))
      aPrecitane << r.sStatement;
    EXPECT_EQ(aPrecitane, bSkript ? QStringList() : QStringList({sT, sT}));
  }
}

// A read ahead that fails costs the statement it travels with nothing: inside a
// transaction with statement savepoints it is rolled back alone, and asked later it
// fails in its own place with its own text; without the savepoints its failure
// aborted the transaction, and the next statement and the commit raise that read's
// own failure, not the aborted transaction's.
TEST(SYS_Connection, AFailedReadAheadFailsWhereItIsAsked) {
  const QString sDelenie = QStringLiteral("SELECT 1 / (id - 1) FROM t WHERE id = 1");
  for (const bool bSavepoints : {true, false}) {
    SCOPED_TRACE(bSavepoints ? "with statement savepoints" : "without them");
    TConnected t;
    t.c.SetSavepoints(bSavepoints);
    t.c.ExecScript(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
    t.c.Begin();
    t.c.ReadAhead({{sDelenie, {}, {}, {}}});
    t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (2)"));
    const auto zlyha = [&](const std::function<void()>& f, const QString& sStatement) {
      try {
        f();
        ADD_FAILURE() << "the division must fail";
      } catch (const EDatabase& e) {
        EXPECT_EQ(e.sSqlState, QStringLiteral("22012"));
        EXPECT_EQ(e.sStatement, sStatement);
      }
    };
    if (bSavepoints) {
      EXPECT_EQ(t.Ids(), QStringLiteral("1,2"));
      zlyha([&] { t.c.Exec(sDelenie); }, sDelenie);
      t.c.Commit();
      EXPECT_EQ(t.Ids(), QStringLiteral("1,2"));
    } else {
      zlyha([&] { t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (3)")); }, sDelenie);
      zlyha([&] { t.c.Commit(); }, sDelenie);
      EXPECT_FALSE(t.c.InTransaction());
      EXPECT_EQ(t.Ids(), QStringLiteral("1"));
    }
  }
}

// A commit left for the next trip sends nothing itself; the next transaction's reads
// carry it in their own trip and run after it, answered as if it had gone alone, and
// its answer comes before theirs; any other statement, and the scope's end, send it in
// a trip of its own first. A write refused there or a check refused at the commit
// leave nothing of the transaction, and the answer is that failure with its cause.
TEST(SYS_Connection, ACommitWithTheNextTripIsAnsweredBeforeIt) {
  enum class TDalej { Citania, Prikaz, Koniec };
  const struct {
    const char* sName;
    const char* sZapis;   // the transaction's last write, waiting for the commit
    const char* sStav;    // the answer: "" committed, else the failure's SQLSTATE
  } aZapisy[] = {
      {"committed", "INSERT INTO d VALUES (2)", ""},
      {"a write refused", "INSERT INTO d VALUES (-1)", "23514"},
      {"refused at the commit", "INSERT INTO d VALUES (13)", "P0001"},
  };
  const struct {
    const char* sName;
    TDalej dalej;
    qint64 nTrips; // from the commit on, the next step's included
  } aDalsie[] = {{"the next reads", TDalej::Citania, 1}, {"a statement", TDalej::Prikaz, 2},
                 {"the scope's end", TDalej::Koniec, 1}};
  for (const auto& z : aZapisy)
    for (const auto& d : aDalsie) {
      SCOPED_TRACE(std::string(z.sName) + ", " + d.sName);
      TConnected t;
      t.c.ExecScript(QStringLiteral(
          "CREATE TABLE d (id int CHECK (id > 0)); "
          "CREATE FUNCTION bez_13() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
          "IF NEW.id = 13 THEN RAISE EXCEPTION 'bez 13'; END IF; RETURN NULL; END $$; "
          "CREATE CONSTRAINT TRIGGER bez_13 AFTER INSERT ON d DEFERRABLE INITIALLY DEFERRED "
          "FOR EACH ROW EXECUTE FUNCTION bez_13()"));
      QStringList aUdalosti;
      const bool bZapisane = *z.sStav == 0;
      {
        const TSYS_Connection::TCommitSDalsim s(t.c, [&](const std::optional<EDatabase>& e) {
          aUdalosti << (e ? QStringLiteral("failed %1: %2").arg(e->sSqlState, e->Text()) : QStringLiteral("committed"));
        });
        t.c.Begin();
        t.c.Exec(QStringLiteral("INSERT INTO d VALUES (1)"));
        t.c.ExecLater(QString::fromLatin1(z.sZapis));
        t.c.ResetCounts();
        t.c.Commit();
        EXPECT_EQ(t.c.Counts().nTrips, 0);
        EXPECT_TRUE(t.c.CommitCaka());
        EXPECT_FALSE(t.c.InTransaction());
        EXPECT_TRUE(aUdalosti.isEmpty());
        if (d.dalej == TDalej::Citania) {
          t.c.Begin();
          QList<TSYS_Connection::TRead> a{{QStringLiteral("SELECT count(*) FROM d"), {}, {}, {}}};
          t.c.ExecReads(a);
          EXPECT_FALSE(a[0].error.has_value()) << a[0].error->Text().toStdString();
          aUdalosti << QStringLiteral("read %1").arg(a[0].result.Value(0, 0).toInt());
          EXPECT_EQ(t.c.Counts().nTrips, d.nTrips);
          t.c.Rollback();
          t.c.ResetCounts();
        } else if (d.dalej == TDalej::Prikaz) {
          aUdalosti << QStringLiteral("read %1").arg(t.c.Value(QStringLiteral("SELECT count(*) FROM d")).toInt());
          EXPECT_EQ(t.c.Counts().nTrips, d.nTrips);
          t.c.ResetCounts();
        }
        EXPECT_EQ(t.c.Counts().nTrips, 0);
      }
      EXPECT_EQ(t.c.Counts().nTrips, d.dalej == TDalej::Koniec ? d.nTrips : 0);
      EXPECT_FALSE(t.c.CommitCaka());
      ASSERT_FALSE(aUdalosti.isEmpty());
      EXPECT_TRUE(bZapisane ? aUdalosti[0] == QStringLiteral("committed")
                            : aUdalosti[0].startsWith(QStringLiteral("failed %1").arg(QLatin1String(z.sStav))))
          << aUdalosti.join('\n').toStdString();
      if (!bZapisane) {
        EXPECT_TRUE(aUdalosti[0].contains(z.sStav[0] == '2' ? QStringLiteral("d_id_check") : QStringLiteral("bez 13")))
            << aUdalosti[0].toStdString();
      }
      if (d.dalej != TDalej::Koniec) {
        EXPECT_EQ(aUdalosti.value(1), QStringLiteral("read %1").arg(bZapisane ? 2 : 0));
      }
      const TDruha druha(t);
      EXPECT_EQ(const_cast<TSYS_Connection&>(druha.c).Value(QStringLiteral("SELECT count(*) FROM d")).toInt(),
                bZapisane ? 2 : 0);
      // The session goes on as after any commit.
      t.c.Begin();
      t.c.Exec(QStringLiteral("INSERT INTO d VALUES (3)"));
      t.c.Commit();
      EXPECT_EQ(t.Count(), 0);
      EXPECT_EQ(t.c.Value(QStringLiteral("SELECT count(*) FROM d WHERE id = 3")).toInt(), 1);
    }
}
