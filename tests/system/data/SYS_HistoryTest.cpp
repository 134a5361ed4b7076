/*
 * Runs FHistoryLog on a client session and reads back what it wrote to ksz.historia_zmien.
 * THistory makes a small employee table, registers it as class 902 and leaves employee 7 open for
 * editing. The tests set fields without posting them, call the log and compare Rows with the
 * expected text.
 */
#include "support/ClientSession.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_DataSet.h"

#include <gtest/gtest.h>

namespace {
// Employees (class 902) with a few of their watched columns; partners (11).
struct THistory : TClientSession {
  THistory() {
    AsOwner(QStringLiteral(
        "CREATE TABLE ksz.test_zamestnanec (cislo_subjektu int PRIMARY KEY, meno varchar(30), priezvisko varchar(30), "
        "povodne varchar(30), titul varchar(10), ulica varchar(30), cislo varchar(10), obec varchar(30), psc varchar(6), "
        "pohlavie char(1), datum_nar date, rodne_cislo varchar(11), miesto_nar varchar(30), rod_stav int, "
        "cislo_op varchar(10), cislo_vod varchar(10), cislo_pas varchar(10), telefon varchar(20), email varchar(50), "
        "mobil varchar(20), rc_sp varchar(11), rc_zp varchar(11));"
        "INSERT INTO ksz.triedy (cislo_triedy, tabulka_hlavicka) VALUES (902, 'ksz.test_zamestnanec'), (9010, 'ksz.x');"
        "INSERT INTO ksz.test_zamestnanec (cislo_subjektu, meno, priezvisko, datum_nar, rod_stav) "
        "VALUES (7, 'Ján', 'Kráľ', '1980-03-05', 41)"));
    header.SQL = QStringList({QStringLiteral("SELECT * FROM ksz.test_zamestnanec"), QStringLiteral("WHERE cislo_subjektu = :c")});
    header.SetParam(QStringLiteral("c"), 7);
    header.Open();
    header.Edit();
  }
  // Gives each history row as operation:column:old>new, in id order. The inner coalesce calls
  // matter: joining a NULL with || gives NULL, and string_agg would drop that row. The outer one
  // turns an empty table into an empty string.
  QString Rows() {
    return owner
        .Value(QStringLiteral("SELECT coalesce(string_agg(operacia || ':' || coalesce(atribut, '') || ':' || "
                              "coalesce(povodna_hodnota, '') || '>' || coalesce(nova_hodnota, ''), ' ' ORDER BY id), '') "
                              "FROM ksz.historia_zmien"))
        .toString();
  }
  TSYS_DataSet header{&module.SQLConnect};
};
} // namespace

TEST(SYS_History, WritesOneRowPerChangedWatchedColumn) {
  THistory t;
  EXPECT_TRUE(t.module.FHistoryLog(QStringLiteral("U"), 902, 7, &t.header));
  EXPECT_EQ(t.Rows(), QString()) << "a save without changes writes none";

  // The fields are set in another order than their rows are expected: email comes first here and
  // last there. Its old value is NULL, so nothing stands before the > sign.
  t.header.FieldByName(QStringLiteral("email")).SetAsString(QStringLiteral("jan@kral.sk"));
  t.header.FieldByName(QStringLiteral("datum_nar")).SetAsDate(QDate(1980, 3, 6));
  t.header.FieldByName(QStringLiteral("rod_stav")).SetAsInteger(42);
  EXPECT_TRUE(t.module.FHistoryLog(QStringLiteral("U"), 902, 7, &t.header));
  EXPECT_EQ(t.Rows(), QStringLiteral("U:Dátum narodenia:05.03.1980>06.03.1980 U:Rodinný stav:41>42 "
                                     "U:E-mail:>jan@kral.sk"));

  // A deletion needs no data set and adds a single row without column or values, printed as D::>.
  EXPECT_TRUE(t.module.FHistoryLog(QStringLiteral("D"), 902, 7, nullptr));
  EXPECT_TRUE(t.module.FHistoryLog(QStringLiteral("F"), 9010, 7, nullptr)) << "other classes keep no history";
  EXPECT_TRUE(t.Rows().endsWith(QStringLiteral("U:E-mail:>jan@kral.sk D::>")));
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());
}

TEST(SYS_History, NewRecordAndMissingColumn) {
  THistory t;
  TSYS_DataSet fresh(&t.module.SQLConnect);
  // No employee 8 exists, so the query opens empty and Append starts a new record.
  fresh.SQL = t.header.SQL;
  fresh.SetParam(QStringLiteral("c"), 8);
  fresh.Open();
  fresh.Append();
  fresh.FieldByName(QStringLiteral("meno")).SetAsString(QStringLiteral("Eva"));
  EXPECT_TRUE(t.module.FHistoryLog(QStringLiteral("I"), 902, 8, &fresh));
  EXPECT_EQ(t.Rows(), QStringLiteral("I:Meno:>Eva")) << "only the watched columns that are not empty";

  // This query lacks watched columns such as email. The call then returns false and shows a
  // message instead of throwing; only the start of that message is compared, since the cause
  // follows it.
  TSYS_DataSet partial(&t.module.SQLConnect);
  partial.SQL = QStringList({QStringLiteral("SELECT cislo_subjektu, meno FROM ksz.test_zamestnanec")});
  partial.Open();
  EXPECT_FALSE(t.module.FHistoryLog(QStringLiteral("U"), 902, 7, &partial));
  EXPECT_TRUE(t.Messages().startsWith(QStringLiteral("Chyba pri aktualizácií tabuľky \"historia_zmien\" !\r\rChybové hlásenie:\r")));
}
