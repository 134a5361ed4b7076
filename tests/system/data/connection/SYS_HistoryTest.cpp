/*
 * Exercises the change log written by FHistoryLog against a real database table. The fixture
 * stores one employee and opens that row for editing; the tests then alter fields in the dataset,
 * call FHistoryLog with an operation letter, class and record number, and compare the table's
 * content as one string. The edits are never posted here, so the logged values come from the
 * dataset's pending state.
 */
#include "support/ClientSession.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_DataSet.h"

#include <gtest/gtest.h>

namespace {
// Employees (class 902, the payroll's table with its watched columns); partners (11).
constexpr int nZam = 900007;

struct THistory : TClientSession {
  THistory() {
    owner.Exec(QStringLiteral("INSERT INTO ksz.subjekty (cislo_subjektu, zlozka, refer, nazov) "
                              "VALUES (:c, 902, 'K7', 'Kráľ Ján')"),
               {{QStringLiteral("c"), nZam}});
    owner.Exec(QStringLiteral("INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, meno, priezvisko, datum_nar, rod_stav) "
                              "VALUES (:c, 'Ján', 'Kráľ', '1980-03-05', 41)"),
               {{QStringLiteral("c"), nZam}});
    AsOwner(QStringLiteral("INSERT INTO ksz.triedy (cislo_triedy, tabulka_hlavicka) VALUES (9010, 'ksz.x')"));
    header.SQL = QStringList({QStringLiteral("SELECT * FROM ksz.mzd_zakladne_udaje"), QStringLiteral("WHERE cislo_subjektu = :c")});
    header.SetParam(QStringLiteral("c"), nZam);
    header.Open();
    header.Edit();
  }
  // Joins the log in id order as operation:column:old>new, with nulls shown as empty, so a
  // deletion reads "D::>". There is no filter by record, so exact comparisons need a log that
  // starts empty.
  QString Rows() {
    return owner
        .Value(QStringLiteral("SELECT coalesce(string_agg(operacia || ':' || coalesce(atribut, '') || ':' || "
                              "coalesce(povodna_hodnota, '') || '>' || coalesce(nova_hodnota, ''), ' ' ORDER BY id), '') "
                              "FROM ksz.historia_zmien"))
        .toString();
  }
  // Holds a pointer into the base's module, which is constructed before this member and destroyed
  // after it.
  TSYS_DataSet header{&module.SQLConnect};
};
} // namespace

TEST(SYS_History, WritesOneRowPerChangedWatchedColumn) {
  THistory t;
  EXPECT_TRUE(t.module.FHistoryLog(QStringLiteral("U"), 902, nZam, &t.header));
  EXPECT_EQ(t.Rows(), QString()) << "a save without changes writes none";

  t.header.FieldByName(QStringLiteral("email")).SetAsString(QStringLiteral("jan@kral.sk"));
  t.header.FieldByName(QStringLiteral("datum_nar")).SetAsDate(QDate(1980, 3, 6));
  t.header.FieldByName(QStringLiteral("rod_stav")).SetAsInteger(42);
  EXPECT_TRUE(t.module.FHistoryLog(QStringLiteral("U"), 902, nZam, &t.header));
  // The e-mail was set first but is logged last: row order does not follow the order of
  // assignment.
  EXPECT_EQ(t.Rows(), QStringLiteral("U:Dátum narodenia:05.03.1980>06.03.1980 U:Rodinný stav:41>42 "
                                     "U:E-mail:>jan@kral.sk"));

  EXPECT_TRUE(t.module.FHistoryLog(QStringLiteral("D"), 902, nZam, nullptr));
  EXPECT_TRUE(t.module.FHistoryLog(QStringLiteral("F"), 9010, nZam, nullptr)) << "other classes keep no history";
  // The D row being last also proves that the F call for class 9010 added nothing.
  EXPECT_TRUE(t.Rows().endsWith(QStringLiteral("U:E-mail:>jan@kral.sk D::>")));
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());
}

TEST(SYS_History, NewRecordAndMissingColumn) {
  THistory t;
  TSYS_DataSet fresh(&t.module.SQLConnect);
  fresh.SQL = t.header.SQL;
  // No row has this number, so the query opens empty and Append supplies the record.
  fresh.SetParam(QStringLiteral("c"), nZam + 1);
  fresh.Open();
  fresh.Append();
  fresh.FieldByName(QStringLiteral("meno")).SetAsString(QStringLiteral("Eva"));
  EXPECT_TRUE(t.module.FHistoryLog(QStringLiteral("I"), 902, nZam + 1, &fresh));
  EXPECT_EQ(t.Rows(), QStringLiteral("I:Meno:>Eva")) << "only the watched columns that are not empty";

  TSYS_DataSet partial(&t.module.SQLConnect);
  // Leaves out watched columns such as datum_nar, which makes the call return false and report an
  // error.
  partial.SQL = QStringList({QStringLiteral("SELECT cislo_subjektu, meno FROM ksz.mzd_zakladne_udaje")});
  partial.Open();
  EXPECT_FALSE(t.module.FHistoryLog(QStringLiteral("U"), 902, nZam, &partial));
  EXPECT_TRUE(t.Messages().startsWith(QStringLiteral("Chyba pri aktualizácií tabuľky \"historia_zmien\" !\r\rChybové hlásenie:\r")));
}
