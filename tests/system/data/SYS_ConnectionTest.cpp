/*
 * Checks the SQL layer on a live PostgreSQL database: how named parameters become numbered ones,
 * whether bound values survive a round trip, and what a failed statement does to an open
 * transaction. The parser test needs no connection; the others each build their own TConnected,
 * which connects and creates the table t.
 */
#include "support/TestDatabase.h"
#include "system/data/SYS_Connection.h"
#include "system/data/SYS_SqlText.h"

#include <gtest/gtest.h>

namespace {
// Members are destroyed in reverse order, so c goes before db; keep db declared first.
struct TConnected {
  TTestDatabase db;
  TSYS_Connection c{QStringLiteral("test")};
  TConnected() {
    c.Connect(db.Info());
    // The role lasts for the session, so later statements run under it too. The primary key and
    // varchar(10) are the limits the failure tests run into.
    c.ExecScript(QStringLiteral("SET ROLE kolmar_admin; CREATE TABLE t (id int PRIMARY KEY, meno varchar(10), "
                                "suma numeric(19,4), datum date, obsah bytea)"));
  }
  qint64 Count() { return c.Value(QStringLiteral("SELECT count(*) FROM t")).toLongLong(); }
};
} // namespace

TEST(SqlText, NamedParametersBecomeNumbered) {
  // Quoted text, casts, dollar bodies and comments keep their colons. :Rok and :rok fold to one
  // lower-case name and share $1, so :Meno_2 gets $2.
  const TSqlText t = TSqlText::Parse(QStringLiteral(
      "SELECT ':no', \"a:b\", x::text, $$ :body $$ -- :comment\n FROM t WHERE a = :Rok AND b = :rok OR c = :Meno_2 /* :c */"));
  EXPECT_EQ(t.sSql, QStringLiteral(
      "SELECT ':no', \"a:b\", x::text, $$ :body $$ -- :comment\n FROM t WHERE a = $1 AND b = $1 OR c = $2 /* :c */"));
  EXPECT_EQ(t.aNames, QStringList({QStringLiteral("rok"), QStringLiteral("meno_2")}));
}

// Values travel as bound parameters and come back exactly.
TEST(SYS_Connection, BindsAndReadsValuesExactly) {
  TConnected t;
  // The length must be given: the data starts with a zero byte, at which a constructor without it
  // would stop and yield an empty array.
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

// Inside a transaction a failing statement rolls back only itself.
TEST(SYS_Connection, StatementSavepointKeepsTheTransaction) {
  TConnected t;
  t.c.Begin();
  t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
  try {
    // The text has 16 characters and meno takes 10, hence SQLSTATE 22001 below.
    t.c.Exec(QStringLiteral("INSERT INTO t (id, meno) VALUES (2, :m)"), {{QStringLiteral("m"), QStringLiteral("príliš dlhý text")}});
    FAIL() << "too long a value must fail";
  } catch (const EDatabase& e) {
    EXPECT_EQ(e.sSqlState, QStringLiteral("22001"));
    EXPECT_TRUE(e.Text().contains(QStringLiteral("too long")));
  }
  EXPECT_THROW(t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (1)")), EDatabase);
  t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (3)"));
  t.c.ExecScript(QStringLiteral("INSERT INTO t (id) VALUES (4); INSERT INTO t (id) VALUES (5)"));
  // A script fails as a whole: 6 goes in, the duplicate 1 fails and 6 is undone with it, which
  // leaves 1,3,4,5.
  EXPECT_THROW(t.c.ExecScript(QStringLiteral("INSERT INTO t (id) VALUES (6); INSERT INTO t (id) VALUES (1)")), EDatabase);
  EXPECT_TRUE(t.c.InTransaction());
  t.c.Commit();
  EXPECT_FALSE(t.c.InTransaction());
  EXPECT_EQ(t.c.Value(QStringLiteral("SELECT string_agg(id::text, ',' ORDER BY id) FROM t")).toString(),
            QStringLiteral("1,3,4,5"));
}

// Without the savepoints a failure aborts the transaction, and the commit says so
// instead of reporting success.
TEST(SYS_Connection, CommitOfAnAbortedTransactionFails) {
  TConnected t;
  t.c.SetSavepoints(false);
  t.c.Begin();
  t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
  EXPECT_THROW(t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (1)")), EDatabase);
  // PostgreSQL answers COMMIT in an aborted transaction with a rollback and no error, so Commit
  // has to notice that itself.
  EXPECT_THROW(t.c.Commit(), EDatabase);
  EXPECT_FALSE(t.c.InTransaction());
  // Row 1 is lost too; t remains because it was created before Begin.
  EXPECT_EQ(t.Count(), 0);
}
