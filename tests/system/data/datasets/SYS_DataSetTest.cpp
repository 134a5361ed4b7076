#include "support/TestDatabase.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/datasets/SYS_DataSetObserver.h"

#include <gtest/gtest.h>

namespace {

// A table of three rows and a cached-updates dataset over it, as a record form has.
struct TTable {
  TTestDatabase db;
  TSYS_Connection c{QStringLiteral("dataset")};
  TSYS_DataSet ds{&c, QStringLiteral("Hlavicka")};

  TTable() {
    c.Connect(db.Info());
    c.ExecScript(QStringLiteral(
        "SET ROLE kolmar_admin;"
        "CREATE TABLE t (id int PRIMARY KEY, refer varchar(20), nazov text, suma numeric(19,4), datum date, obsah bytea);"
        "INSERT INTO t VALUES (1, 'ABC', 'Žltý kôň', 10.5, '2026-01-31', NULL),"
        " (2, 'abd', 'Čierny', -0.0001, NULL, '\\x00ff'), (3, 'XYZ', 'Biely', 0, '2025-12-24', NULL)"));
    ds.SQL = QStringList{QStringLiteral("SELECT id, refer, nazov, suma, datum, obsah"), QStringLiteral("FROM t"),
                         QStringLiteral("ORDER BY id")};
    ds.InsertSQL = QStringList{QStringLiteral(
        "INSERT INTO t (id, refer, nazov, suma, datum, obsah) VALUES (:id, :refer, :nazov, :suma, :datum, :obsah)")};
    ds.ModifySQL = QStringList{QStringLiteral("UPDATE t SET id = :id, refer = :refer, nazov = :nazov, suma = :suma,"
                                              " datum = :datum, obsah = :obsah WHERE id = :OLD_id")};
    ds.DeleteSQL = QStringList{QStringLiteral("DELETE FROM t WHERE id = :OLD_ID")};
    ds.bCachedUpdates = true;
  }
  // The table's rows as one text.
  QString Stored() {
    return c.Value(QStringLiteral("SELECT string_agg(concat_ws('|', id, refer, nazov, suma, coalesce(datum::text, '-'),"
                                  " encode(obsah, 'hex')), ';' ORDER BY id) FROM t"))
        .toString();
  }
  // The dataset's rows as one text, without moving the current record.
  QString Shown() const {
    QStringList rows;
    for (int r = 0; r < ds.RecordCount(); ++r) {
      QStringList cells;
      for (int f = 0; f < ds.FieldCount(); ++f)
        cells << ds.RowText(r, f);
      rows << cells.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char(';'));
  }
  TSYS_Field& F(const char* s) { return ds.FieldByName(QString::fromLatin1(s)); }
};

} // namespace

// Fields come from the result's columns with their types; values are exact.
TEST(SYS_DataSet, OpensTheRowsWithTypedFields) {
  TTable t;
  t.ds.Open();
  ASSERT_TRUE(t.ds.Active());
  EXPECT_EQ(t.ds.RecordCount(), 3);
  EXPECT_EQ(t.ds.RecNo(), 1);
  EXPECT_EQ(t.F("REFER").DataType(), TFieldType::String);
  EXPECT_EQ(t.F("refer").Size(), 20);
  EXPECT_EQ(t.F("Suma").DataType(), TFieldType::Currency);
  EXPECT_EQ(t.F("datum").DataType(), TFieldType::Date);
  EXPECT_EQ(t.F("nazov").AsString(), QStringLiteral("Žltý kôň"));
  EXPECT_EQ(t.F("suma").AsCurrency(), Currency(QStringLiteral("10.5")));
  EXPECT_EQ(t.F("datum").AsDate(), QDate(2026, 1, 31));
  EXPECT_EQ(t.ds.FindField(QStringLiteral("chyba")), nullptr);
  try {
    t.ds.FieldByName(QStringLiteral("chyba"));
    FAIL() << "a missing field must raise";
  } catch (const EKolmar& e) {
    EXPECT_TRUE(e.Text().contains(QStringLiteral("chyba"))) << e.Text().toStdString();
  }
  t.ds.Next();
  EXPECT_EQ(t.F("obsah").AsBlob(), QByteArray("\x00\xff", 2));
  EXPECT_EQ(t.F("suma").AsCurrency(), Currency::FromRaw(-1));

  // Settings made on a field survive opening the statement again with a parameter.
  t.F("suma").DisplayFormat = QStringLiteral(",0.00");
  t.ds.Close();
  t.ds.SQL[1] = QStringLiteral("FROM t WHERE id >= :OD");
  t.ds.SetParam(QStringLiteral("od"), 2);
  t.ds.Open();
  EXPECT_EQ(t.ds.RecordCount(), 2);
  EXPECT_EQ(t.F("suma").DisplayText(), QStringLiteral("0,00"));
}

// A statement opened again keeps its fields (a caller may hold them), each taking
// the type and size its column has now; columns of other names or places make their
// fields anew, by name.
TEST(SYS_DataSet, FieldsOfAStatementOpenedAgainFollowItsColumns) {
  TTable t;
  t.ds.Open();
  TSYS_Field* pSuma = &t.F("suma");
  TSYS_Field* pRefer = &t.F("refer");
  t.ds.Close();
  t.ds.SQL[0] = QStringLiteral("SELECT id, refer::varchar(5) AS refer, nazov, suma::text AS suma, datum, obsah");
  t.ds.Open();
  EXPECT_EQ(&t.F("suma"), pSuma);
  EXPECT_EQ(t.F("suma").DataType(), TFieldType::String);
  EXPECT_EQ(t.F("suma").AsString(), QStringLiteral("10.5000"));
  EXPECT_EQ(t.F("refer").Size(), 5);
  t.ds.Close();
  t.ds.SQL[0] = QStringLiteral("SELECT id, suma, refer FROM t");
  t.ds.SQL[1] = QString();
  t.ds.SQL[2] = QStringLiteral("ORDER BY id DESC");
  t.ds.Open();
  EXPECT_EQ(t.ds.FieldCount(), 3);
  EXPECT_EQ(&t.F("refer"), pRefer) << "a field found again by its name";
  EXPECT_EQ(t.F("refer").Index(), 2);
  EXPECT_EQ(t.F("suma").DataType(), TFieldType::Currency);
  EXPECT_EQ(t.F("refer").AsString(), QStringLiteral("XYZ"));
  EXPECT_EQ(t.ds.FindField(QStringLiteral("nazov")), nullptr);
}

// Cached changes applied inside a transaction that rolls back leave the table as it
// was; CancelUpdates then brings the dataset back too, the deleted row in its place.
// An open for a new record starts empty with the fields of the statement's last open
// on the session, their types and sizes included, and saves what is appended; another
// statement, fields added by hand or a new login open as the statement gives them.
TEST(SYS_DataSet, EmptyOpenForANewRecord) {
  TTable t;
  t.ds.SQL = QStringList{QStringLiteral("SELECT id, refer, nazov, suma, datum, obsah FROM t WHERE id = :id")};
  t.ds.SetParam(QStringLiteral("id"), 1);
  t.ds.Open();
  t.ds.Close();
  t.ds.SetParam(QStringLiteral("id"), 0);
  t.ds.OpenEmpty();
  ASSERT_TRUE(t.ds.Active());
  EXPECT_TRUE(t.ds.IsEmpty());
  ASSERT_EQ(t.ds.FieldCount(), 6);
  EXPECT_EQ(t.F("suma").DataType(), TFieldType::Currency);
  EXPECT_EQ(t.F("refer").Size(), 20);
  t.ds.Append();
  t.F("id").SetAsInteger(4);
  t.F("refer").SetAsString(QStringLiteral("NOV"));
  t.F("suma").SetAsCurrency(Currency(QStringLiteral("1.25")));
  t.ds.Post();
  t.ds.ApplyUpdates();
  EXPECT_TRUE(t.Stored().endsWith(QStringLiteral(";4|NOV|1.2500|-"))) << t.Stored().toStdString();

  const auto prazdny = [&] {
    t.ds.Close();
    t.ds.OpenEmpty();
    EXPECT_TRUE(t.ds.IsEmpty());
    return t.ds.FieldCount();
  };
  t.ds.SQL = QStringList{QStringLiteral("SELECT id, refer FROM t WHERE id = :id")};
  EXPECT_EQ(prazdny(), 2) << "another statement";
  t.ds.Close();
  t.ds.AddField(QStringLiteral("navyse"), TFieldType::String, 5);
  EXPECT_EQ(prazdny(), 2) << "a field added by hand";
  t.c.ExecScript(QStringLiteral("ALTER TABLE t ADD COLUMN druhy int"));
  t.ds.SQL = QStringList{QStringLiteral("SELECT * FROM t WHERE id = :id")};
  EXPECT_EQ(prazdny(), 7);
  t.c.ExecScript(QStringLiteral("ALTER TABLE t DROP COLUMN druhy"));
  t.c.Connect(t.db.Info());
  t.c.ExecScript(QStringLiteral("SET ROLE kolmar_admin"));
  EXPECT_EQ(prazdny(), 6) << "a new login";
}

TEST(SYS_DataSet, CachedUpdatesRollBackAndCancel) {
  TTable t;
  t.ds.Open();
  const QString sStored = t.Stored(), sShown = t.Shown();

  ASSERT_TRUE(t.ds.Locate(QStringLiteral("id"), 1));
  t.ds.Edit();
  t.F("nazov").SetAsString(QStringLiteral("Zelený"));
  t.F("suma").SetAsCurrency(Currency(7));
  t.ds.Post();
  t.ds.Next();
  t.ds.Delete(); // row 2
  t.ds.Append();
  t.F("id").SetAsInteger(4);
  t.F("refer").SetAsString(QStringLiteral("NEW"));
  t.ds.Post();
  EXPECT_TRUE(t.ds.UpdatesPending());
  EXPECT_EQ(t.Stored(), sStored); // nothing written before the apply

  t.c.Begin();
  t.ds.ApplyUpdates();
  EXPECT_EQ(t.Stored(), QStringLiteral("1|ABC|Zelený|7.0000|2026-01-31;3|XYZ|Biely|0.0000|2025-12-24;4|NEW|-"));
  t.c.Rollback();
  EXPECT_EQ(t.Stored(), sStored);

  t.ds.CancelUpdates();
  EXPECT_FALSE(t.ds.UpdatesPending());
  EXPECT_EQ(t.Shown(), sShown);
  EXPECT_EQ(t.ds.RecordCount(), 3);
}

// An apply that fails (at the latest at the commit) changes nothing in the dataset:
// the user's edits stay and the save succeeds once the fault is mended;
// CommitUpdates then makes them the new base.
TEST(SYS_DataSet, FailedApplyKeepsTheEditsForARetry) {
  TTable t;
  t.ds.Open();
  t.ds.Edit();
  t.F("nazov").SetAsString(QStringLiteral("Prvý"));
  t.ds.Post();
  t.ds.Append();
  t.F("id").SetAsInteger(3); // taken
  t.F("refer").SetAsString(QStringLiteral("NOVY"));
  t.ds.Post();
  const QString sShown = t.Shown();

  t.c.Begin();
  try { // a single row's statement travels with the next one: at the latest the commit fails
    t.ds.ApplyUpdates();
    t.c.Commit();
    FAIL() << "a duplicate key must fail";
  } catch (const EDatabase& e) {
    EXPECT_EQ(e.sSqlState, QStringLiteral("23505"));
  }
  EXPECT_FALSE(t.c.InTransaction());
  EXPECT_TRUE(t.ds.UpdatesPending());
  EXPECT_EQ(t.Shown(), sShown);

  t.ds.Edit();
  t.F("id").SetAsInteger(5);
  t.ds.Post();
  t.c.Begin();
  t.ds.ApplyUpdates();
  t.c.Commit();
  t.ds.CommitUpdates();
  EXPECT_FALSE(t.ds.UpdatesPending());
  EXPECT_EQ(t.F("id").OldValue(), QVariant(5));
  EXPECT_EQ(t.Stored(), QStringLiteral("1|ABC|Prvý|10.5000|2026-01-31;2|abd|Čierny|-0.0001|-|00ff;"
                                       "3|XYZ|Biely|0.0000|2025-12-24;5|NOVY|-"));
}

// Rows are stored as the server sends them. A statement that fails after its first
// rows, on the server or on a value the dataset cannot hold, leaves no rows; the rest
// is read away, so the connection and its transaction go on.
TEST(SYS_DataSet, OpenFailingAfterTheFirstRowsLeavesNone) {
  const struct {
    const char* sSelect;
    const char* sError; // the server's SQLSTATE, or a part of the dataset's text
  } aCases[] = {
      {"SELECT id, 1 / (3 - id) AS q FROM generate_series(1, 5) id", "22012"},
      {"SELECT id, CASE WHEN id = 3 THEN 1e20 ELSE id END::numeric AS suma FROM generate_series(1, 5) id", "mimo"},
  };
  for (const bool bInTransaction : {false, true}) {
    for (const auto& k : aCases) {
      SCOPED_TRACE(std::string(k.sSelect) + (bInTransaction ? " in a transaction" : ""));
      TTable t;
      t.ds.SQL = QStringList{QString::fromLatin1(k.sSelect)};
      if (bInTransaction) {
        t.c.Begin();
        t.c.Exec(QStringLiteral("INSERT INTO t (id) VALUES (4)"));
      }
      try {
        t.ds.Open();
        FAIL() << "the open must raise";
      } catch (const EKolmar& e) {
        const auto* pServer = dynamic_cast<const EDatabase*>(&e);
        EXPECT_TRUE((pServer ? pServer->sSqlState : e.Text()).contains(QString::fromLatin1(k.sError)))
            << e.Text().toStdString();
      }
      EXPECT_FALSE(t.ds.Active());
      EXPECT_EQ(t.ds.RecordCount(), 0);
      EXPECT_EQ(t.c.Value(QStringLiteral("SELECT count(*) FROM t")).toInt(), bInTransaction ? 4 : 3);
      if (bInTransaction)
        t.c.Commit();
      t.ds.SQL = QStringList{QStringLiteral("SELECT id FROM t ORDER BY id")};
      t.ds.Open();
      EXPECT_EQ(t.ds.RecordCount(), bInTransaction ? 4 : 3);
    }
  }
}

// The largest amounts pass exactly through open, edit, post and the statement,
// cached and at once; NULL dates stay NULL on the way.
TEST(SYS_DataSet, AmountsAndNullDatesRoundTripExactly) {
  for (const bool bCached : {true, false}) {
    SCOPED_TRACE(bCached ? "cached" : "at once");
    TTable t;
    t.c.Exec(QStringLiteral("UPDATE t SET suma = 12345678901234.5678 WHERE id = 1"));
    t.ds.bCachedUpdates = bCached;
    t.ds.Open();
    EXPECT_EQ(t.F("suma").AsCurrency().ToNumeric(), QStringLiteral("12345678901234.5678"));
    EXPECT_EQ(t.F("suma").Value().value<Currency>(), Currency(QStringLiteral("12345678901234.5678")));

    t.ds.Edit();
    t.F("suma").SetAsCurrency(Currency(QStringLiteral("-12345678901234.5678")));
    t.F("datum").SetAsDate(QDate());
    t.ds.Post();
    t.ds.Next();
    EXPECT_TRUE(t.F("datum").IsNull());
    EXPECT_FALSE(t.F("datum").AsDate().isValid());
    EXPECT_EQ(t.F("datum").DisplayText(), QString());
    t.ds.Edit();
    t.F("datum").SetAsString(QStringLiteral("29.2.2028"));
    t.ds.Post();
    t.ds.Next();
    t.ds.Edit();
    t.F("datum").SetAsString(QString());
    t.ds.Post();
    if (bCached)
      t.ds.ApplyUpdates();

    EXPECT_EQ(t.c.Value(QStringLiteral("SELECT string_agg(suma::text || ' ' || coalesce(datum::text, 'NULL'), ', ' "
                                       "ORDER BY id) FROM t"))
                  .toString(),
              QStringLiteral("-12345678901234.5678 NULL, -0.0001 2028-02-29, 0.0000 NULL"));
  }
}

// Locate compares texts ignoring letter case unless told otherwise, and as a prefix
// on request; values of other types compare exactly, NULL matches NULL.
TEST(SYS_DataSet, LocateIgnoresCaseAndTakesPrefixes) {
  TTable t;
  t.ds.Open();
  struct TCase {
    const char* sFields;
    QVariant value;
    TLocateOptions options;
    int nId; // 0: not found
  };
  const TCase aCases[] = {
      {"refer", QStringLiteral("abc"), loCaseInsensitive, 1},
      {"REFER", QStringLiteral("abc"), {}, 0},
      {"refer", QStringLiteral("ab"), loCaseInsensitive | loPartialKey, 1},
      {"refer", QStringLiteral("ab"), loPartialKey, 2},
      {"refer", QStringLiteral("ab"), loCaseInsensitive, 0},
      {"nazov", QStringLiteral("ŽLTÝ KÔŇ"), loCaseInsensitive, 1},
      {"nazov", QStringLiteral("čie"), loCaseInsensitive | loPartialKey, 2},
      {"refer;suma", QVariantList{QStringLiteral("xyz"), 0}, loCaseInsensitive, 3},
      {"suma", CurrVar(Currency::FromRaw(-1)), loCaseInsensitive, 2},
      {"datum", QVariant(), loCaseInsensitive, 2},
      {"datum", QDate(2025, 12, 24), loCaseInsensitive, 3},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sFields);
    t.ds.Last(); // a miss leaves the current record here
    EXPECT_EQ(t.ds.Locate(QString::fromLatin1(c.sFields), c.value, c.options), c.nId != 0);
    EXPECT_EQ(t.F("id").AsInteger(), c.nId ? c.nId : 3);
  }
  EXPECT_TRUE(t.ds.Locate(QStringLiteral("refer"), QStringLiteral("abd"))); // case ignored by default
}

// ExecSQL runs a statement without rows; Refresh reads the rows again and stays on
// the record with the same key.
TEST(SYS_DataSet, RefreshFindsTheRecordAgain) {
  TTable t;
  t.ds.KeyFields = QStringLiteral("id");
  t.ds.Open();
  ASSERT_TRUE(t.ds.Locate(QStringLiteral("id"), 2));
  TSYS_DataSet upd(&t.c);
  upd.SQL = QStringList{QStringLiteral("UPDATE t SET nazov = :nazov"), QStringLiteral("WHERE id >= :od")};
  upd.SetParam(QStringLiteral("NAZOV"), QStringLiteral("Sivý"));
  upd.SetParam(QStringLiteral("od"), 2);
  EXPECT_EQ(upd.ExecSQL(), 2);
  t.c.Exec(QStringLiteral("INSERT INTO t (id, refer) VALUES (0, 'ZERO')"));
  t.ds.Refresh();
  EXPECT_EQ(t.ds.RecordCount(), 4);
  EXPECT_EQ(t.ds.RecNo(), 3);
  EXPECT_EQ(t.F("nazov").AsString(), QStringLiteral("Sivý"));
}

// Reading one record again takes the stored row into that record alone; a
// statement that does not give exactly one row of the dataset's columns leaves it as
// it was.
TEST(SYS_DataSet, RefreshRecordReadsOnlyTheCurrentRecord) {
  const QString sJeden = QStringLiteral("SELECT id, refer, nazov, suma, datum, obsah FROM t WHERE id = :id");
  const struct {
    const char* sName;
    QString sSql;
    int nId;
    bool bOk;
  } aCases[] = {
      {"the record's own row", sJeden, 2, true},
      {"no row", sJeden, 7, false},
      {"two rows", QStringLiteral("SELECT id, refer, nazov, suma, datum, obsah FROM t WHERE id >= :id"), 2, false},
      {"a column less", QStringLiteral("SELECT id, refer, nazov, suma, datum FROM t WHERE id = :id"), 2, false},
      {"other names", QStringLiteral("SELECT id, refer, nazov AS text, suma, datum, obsah FROM t WHERE id = :id"), 2, false},
      {"other types", QStringLiteral("SELECT id, refer, nazov, suma::float8, datum, obsah FROM t WHERE id = :id"), 2, false},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    TTable t;
    t.ds.Open();
    ASSERT_TRUE(t.ds.Locate(QStringLiteral("id"), 2));
    t.c.Exec(QStringLiteral("UPDATE t SET nazov = nazov || '+', suma = suma + 1"));
    const QString sPred = t.Shown();
    EXPECT_EQ(t.ds.RefreshRecord(c.sSql, {{QStringLiteral("id"), c.nId}}), c.bOk);
    EXPECT_EQ(t.ds.RecNo(), 2);
    if (!c.bOk) {
      EXPECT_EQ(t.Shown(), sPred);
      continue;
    }
    // The other records keep what was read before.
    const QStringList aPred = sPred.split(QLatin1Char(';')), aPo = t.Shown().split(QLatin1Char(';'));
    ASSERT_EQ(aPo.size(), 3);
    EXPECT_EQ(aPo[0], aPred[0]);
    EXPECT_EQ(aPo[2], aPred[2]);
    EXPECT_EQ(t.F("nazov").AsString(), QStringLiteral("Čierny+"));
    EXPECT_EQ(t.F("suma").AsCurrency(), Currency(QStringLiteral("0.9999")));
    // Its values are the record's stored ones: an edit changes it against them.
    t.ds.Edit();
    t.F("refer").SetAsString(QStringLiteral("ABE"));
    t.ds.Post();
    t.ds.ApplyUpdates();
    t.ds.CommitUpdates();
    EXPECT_EQ(t.Stored(), QStringLiteral("1|ABC|Žltý kôň+|11.5000|2026-01-31;2|ABE|Čierny+|0.9999|-|00ff;"
                                         "3|XYZ|Biely+|1.0000|2025-12-24"));
  }
  // A record with changes not yet applied is not read over.
  TTable t;
  t.ds.Open();
  t.ds.Edit();
  t.F("refer").SetAsString(QStringLiteral("ABX"));
  t.ds.Post();
  EXPECT_THROW(t.ds.RefreshRecord(sJeden, {{QStringLiteral("id"), 1}}), EKolmar);
  EXPECT_EQ(t.F("refer").AsString(), QStringLiteral("ABX"));
}

namespace {
// An in-memory table whose every event writes its name into a log.
struct TLogged {
  TSYS_DataSet ds{nullptr, QStringLiteral("tblParams")};
  QStringList log;
  TLogged() {
    ds.AddField(QStringLiteral("kod"), TFieldType::String, 10);
    ds.AddField(QStringLiteral("suma"), TFieldType::Currency);
    ds.CreateDataSet();
    auto logged = [this](const char* s) { return [this, s](TSYS_DataSet&) { log << QString::fromLatin1(s); }; };
    ds.BeforeInsert = logged("BeforeInsert");
    ds.AfterInsert = logged("AfterInsert");
    ds.OnNewRecord = [this](TSYS_DataSet& d) {
      log << QStringLiteral("OnNewRecord");
      d.FieldByName(QStringLiteral("suma")).SetAsCurrency(Currency(1));
    };
    ds.BeforeEdit = logged("BeforeEdit");
    ds.AfterEdit = logged("AfterEdit");
    ds.BeforePost = logged("BeforePost");
    ds.AfterPost = logged("AfterPost");
    ds.BeforeCancel = logged("BeforeCancel");
    ds.AfterCancel = logged("AfterCancel");
    ds.BeforeDelete = logged("BeforeDelete");
    ds.AfterDelete = logged("AfterDelete");
    ds.BeforeScroll = logged("BeforeScroll");
    ds.AfterScroll = logged("AfterScroll");
    ds.OnStateChange = logged("StateChange");
    ds.OnDataChange = [this](TSYS_DataSet&, TSYS_Field* f) {
      log << QStringLiteral("DataChange(%1)").arg(f ? f->FieldName() : QString());
    };
    ds.FieldByName(QStringLiteral("kod")).OnChange = [this](TSYS_Field&) { log << QStringLiteral("OnChange"); };
    ds.OnFieldChange = [this](TSYS_Field& f) { log << QStringLiteral("OnFieldChange(%1)").arg(f.FieldName()); };
  }
  QString Take() {
    const QString s = log.join(QLatin1Char(' '));
    log.clear();
    return s;
  }
};
} // namespace

TEST(SYS_DataSet, EventsComeInTheVclOrder) {
  TLogged t;
  t.ds.Append();
  EXPECT_EQ(t.Take(), QStringLiteral("BeforeInsert BeforeScroll StateChange OnNewRecord OnFieldChange(suma) "
                                     "DataChange(suma) DataChange() AfterInsert AfterScroll"));
  t.ds.FieldByName(QStringLiteral("KOD")).SetAsString(QStringLiteral("A"));
  EXPECT_EQ(t.Take(), QStringLiteral("OnChange OnFieldChange(kod) DataChange(kod)"));
  t.ds.Post();
  EXPECT_EQ(t.Take(), QStringLiteral("BeforePost StateChange DataChange() AfterPost"));
  t.ds.Edit();
  EXPECT_EQ(t.Take(), QStringLiteral("BeforeEdit StateChange DataChange() AfterEdit"));
  t.ds.Cancel();
  EXPECT_EQ(t.Take(), QStringLiteral("BeforeCancel StateChange DataChange() AfterCancel"));
  t.ds.Append();
  t.Take();
  t.ds.Cancel();
  EXPECT_EQ(t.Take(), QStringLiteral("BeforeCancel StateChange DataChange() AfterCancel"));
  EXPECT_EQ(t.ds.RecordCount(), 1);
  t.ds.Delete();
  EXPECT_EQ(t.Take(), QStringLiteral("BeforeDelete BeforeScroll DataChange() AfterDelete AfterScroll"));
}

// A Before* handler that throws EAbort stops its operation and leaves the dataset
// as it was; the abort reaches the caller.
TEST(SYS_DataSet, BeforeEventVetoesByAbort) {
  TLogged t;
  t.ds.Append();
  t.ds.FieldByName(QStringLiteral("kod")).SetAsString(QStringLiteral("A"));
  t.ds.Post();
  auto veto = [](TSYS_DataSet&) { throw EAbort(); };

  t.ds.BeforeInsert = veto;
  EXPECT_THROW(t.ds.Append(), EAbort);
  EXPECT_EQ(t.ds.State(), TDataSetState::Browse);
  EXPECT_EQ(t.ds.RecordCount(), 1);

  t.ds.BeforePost = veto;
  t.ds.Edit();
  t.ds.FieldByName(QStringLiteral("kod")).SetAsString(QStringLiteral("B"));
  EXPECT_THROW(t.ds.Post(), EAbort);
  EXPECT_EQ(t.ds.State(), TDataSetState::Edit);
  EXPECT_EQ(t.ds.FieldByName(QStringLiteral("kod")).AsString(), QStringLiteral("B"));
  EXPECT_THROW(t.ds.Next(), EAbort); // leaving the record posts, and is vetoed too
  t.ds.Cancel();
  EXPECT_EQ(t.ds.FieldByName(QStringLiteral("kod")).AsString(), QStringLiteral("A"));

  t.ds.BeforeDelete = veto;
  EXPECT_THROW(t.ds.Delete(), EAbort);
  EXPECT_EQ(t.ds.RecordCount(), 1);

  t.ds.BeforeInsert = nullptr;
  t.ds.OnNewRecord = veto; // a failing default undoes the insert
  EXPECT_THROW(t.ds.Insert(), EAbort);
  EXPECT_EQ(t.ds.State(), TDataSetState::Browse);
  EXPECT_EQ(t.ds.RecordCount(), 1);
}

// A floating-point field with a display format (a rate of six decimals) shows its
// value by the format; it keeps no whole number to read.
TEST(SYS_DataSet, FloatFieldShownByItsFormat) {
  TSYS_DataSet tbl;
  tbl.AddField(QStringLiteral("kod"), TFieldType::String, 1);
  tbl.AddField(QStringLiteral("sadzba"), TFieldType::Float).DisplayFormat = QStringLiteral(",0.000000");
  tbl.CreateDataSet();
  tbl.Append();
  tbl.FieldByName(QStringLiteral("sadzba")).SetAsFloat(7936.5079365);
  EXPECT_EQ(tbl.FieldByName(QStringLiteral("sadzba")).DisplayText(), QStringLiteral("7 936,507937"));
  tbl.Post();
  EXPECT_EQ(tbl.FieldByName(QStringLiteral("sadzba")).DisplayText(), QStringLiteral("7 936,507937"));
}

// An in-memory table keeps its rows in the order they were put in and moves, finds,
// formats and deletes as a query does.
TEST(SYS_DataSet, InMemoryTable) {
  TSYS_DataSet tbl;
  tbl.AddField(QStringLiteral("stav"), TFieldType::String, 1).OnGetText = [](const TSYS_Field&, const QVariant& v) {
    return TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu).Text(v.toString());
  };
  tbl.AddField(QStringLiteral("suma"), TFieldType::Currency).DisplayFormat = QStringLiteral(",0.00");
  tbl.AddField(QStringLiteral("datum"), TFieldType::Date).DisplayFormat = QStringLiteral("dd.mm.yyyy");
  tbl.AddField(QStringLiteral("pocet"), TFieldType::Integer).Tag = -1;
  tbl.AddField(QStringLiteral("hodiny"), TFieldType::Float).DisplayFormat = QStringLiteral("0.0");
  tbl.CreateDataSet();
  EXPECT_TRUE(tbl.IsEmpty());
  EXPECT_TRUE(tbl.Eof() && tbl.Bof());

  for (const char* s : {"Z", "S"}) {
    tbl.Append();
    tbl.FieldByName(QStringLiteral("stav")).SetValue(QString::fromLatin1(s));
    tbl.FieldByName(QStringLiteral("suma")).SetValue(QStringLiteral("1234567,891"));
    tbl.FieldByName(QStringLiteral("pocet")).SetAsInteger(int(tbl.RecordCount()));
    tbl.FieldByName(QStringLiteral("hodiny")).SetAsFloat(56.25 * double(tbl.RecordCount()));
    tbl.Post();
  }
  tbl.First();
  tbl.Insert(); // before the first row
  tbl.FieldByName(QStringLiteral("stav")).SetAsString(QStringLiteral("R"));
  tbl.FieldByName(QStringLiteral("datum")).SetAsDate(QDate(2026, 3, 1));
  tbl.Next(); // posts the new row
  EXPECT_EQ(tbl.State(), TDataSetState::Browse);
  EXPECT_EQ(tbl.RecordCount(), 3);

  QStringList shown;
  for (tbl.First(); !tbl.Eof(); tbl.Next())
    shown << tbl.FieldByName(QStringLiteral("stav")).DisplayText() + QLatin1Char('/') +
                 tbl.FieldByName(QStringLiteral("suma")).DisplayText() + QLatin1Char('/') +
                 tbl.FieldByName(QStringLiteral("datum")).DisplayText() + QLatin1Char('/') +
                 tbl.FieldByName(QStringLiteral("hodiny")).DisplayText();
  EXPECT_EQ(shown, QStringList({QStringLiteral("Rozúčtovaný//01.03.2026/"), QStringLiteral("Zapísaný/1 234 567,89//56,3"),
                                QStringLiteral("Stornovaný/1 234 567,89//112,5")}));
  EXPECT_EQ(tbl.RowValue(1, 3), QVariant(1));
  EXPECT_EQ(tbl.RowText(2, 0), QStringLiteral("Stornovaný"));
  EXPECT_EQ(tbl.FieldByName(QStringLiteral("pocet")).Tag, -1);

  ASSERT_TRUE(tbl.Locate(QStringLiteral("stav"), QStringLiteral("z")));
  const TBookmark b = tbl.GetBookmark();
  tbl.First();
  tbl.Delete(); // "R"
  tbl.GotoBookmark(b);
  EXPECT_EQ(tbl.RecNo(), 1);
  EXPECT_EQ(tbl.FieldByName(QStringLiteral("suma")).AsCurrency(), Currency(QStringLiteral("1234567.891")));
  EXPECT_THROW(tbl.FieldByName(QStringLiteral("stav")).SetAsString(QStringLiteral("X")), EKolmar); // browse state
  tbl.Last();
  tbl.Delete();
  EXPECT_TRUE(tbl.Eof());
  EXPECT_EQ(tbl.RecordCount(), 1);
  EXPECT_FALSE(tbl.BookmarkValid(TBookmark(-1)));
}

// A field is found by its name in any letter case, also where the name is not ASCII.
TEST(SYS_DataSet, FieldsAreFoundInAnyLetterCase) {
  TSYS_DataSet tbl;
  for (const char* s : {"suma_r", "Čiastka", "DPH_2", "kurz"})
    tbl.AddField(QString::fromUtf8(s), TFieldType::String, 10);
  const struct {
    const char* sHladane;
    const char* sNajdene; // nullptr: none
  } aCases[] = {
      {"SUMA_R", "suma_r"}, {"Suma_R", "suma_r"},     {"čiastka", "Čiastka"}, {"ČIASTKA", "Čiastka"},
      {"dph_2", "DPH_2"},   {"KURZ", "kurz"},         {"kurz ", nullptr},     {"ciastka", nullptr},
      {"suma", nullptr},    {"suma_r_cm", nullptr},
  };
  for (const auto& c : aCases) {
    const TSYS_Field* p = tbl.FindField(QString::fromUtf8(c.sHladane));
    EXPECT_EQ(p ? p->FieldName() : QStringLiteral("-"), c.sNajdene ? QString::fromUtf8(c.sNajdene) : QStringLiteral("-"))
        << c.sHladane;
  }
}

namespace {
struct TRecorder : TSYS_DataSetObserver {
  QStringList log;
  void StateChanged(TSYS_DataSet&) override { log << QStringLiteral("state"); }
  void RecordChanged(TSYS_DataSet&) override { log << QStringLiteral("record"); }
  void FieldChanged(TSYS_DataSet&, TSYS_Field& f) override { log << QStringLiteral("field ") + f.FieldName(); }
  void RowsInserted(TSYS_DataSet&, int n, int k) override { log << QStringLiteral("inserted %1+%2").arg(n).arg(k); }
  void RowsRemoved(TSYS_DataSet&, int n, int k) override { log << QStringLiteral("removed %1+%2").arg(n).arg(k); }
  void Reloaded(TSYS_DataSet&) override { log << QStringLiteral("reloaded"); }
  QString Take() {
    const QString s = log.join(QLatin1String(", "));
    log.clear();
    return s;
  }
};
} // namespace

// Observers hear of rows, states and values; while controls are disabled they hear
// nothing, and the last EnableControls sends one reload and one record change.
TEST(SYS_DataSet, ObserversAndDisabledControls) {
  TSYS_DataSet tbl;
  tbl.AddField(QStringLiteral("n"), TFieldType::LargeInt);
  TRecorder a, b;
  tbl.AddObserver(&a);
  tbl.AddObserver(&b);
  tbl.CreateDataSet();
  EXPECT_EQ(a.Take(), QStringLiteral("state, reloaded, record"));
  tbl.Append();
  tbl.FieldByName(QStringLiteral("n")).SetAsLargeInt(1);
  tbl.Post();
  EXPECT_EQ(a.Take(), QStringLiteral("inserted 0+1, state, record, field n, state, record"));
  tbl.RemoveObserver(&b);
  b.Take();

  tbl.DisableControls();
  tbl.DisableControls();
  for (int i = 2; i <= 4; ++i) {
    tbl.Append();
    tbl.FieldByName(QStringLiteral("n")).SetAsLargeInt(i);
    tbl.Post();
  }
  tbl.EnableControls();
  EXPECT_EQ(a.Take(), QString());
  tbl.EnableControls();
  EXPECT_EQ(a.Take(), QStringLiteral("reloaded, record"));
  tbl.First();
  tbl.Delete();
  EXPECT_EQ(a.Take(), QStringLiteral("record, removed 0+1, record"));
  EXPECT_EQ(b.Take(), QString());
  EXPECT_EQ(tbl.RecordCount(), 3);
}
