/*
 * Drives the folder functions and the record column functions against a real PostgreSQL database
 * through a client session. The functions called take no connection, so the session in the fixture
 * has to be built before them. The tests then look at the result from outside, through the owner
 * connection's counts, the getters and the messages collected by the prompter. The folder tests
 * cover numbering, deletion and the split between system and user folders; the record test covers
 * conversion to a column's type and the handling of bad column names.
 */
#include "support/ClientSession.h"
#include "support/SecondSession.h"
#include "system/data/navigation/SYS_Folders.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <gtest/gtest.h>

namespace {
// Folder 9016, of class 9015, is the pattern that the tests pass to CreateZlozka. A new folder
// takes over its class and its three relations, which is where the expected 9015 and "3" come
// from.
struct TFolders : TClientSession {
  TFolders() {
    AsOwner(QStringLiteral(
        "INSERT INTO ksz.triedy (cislo_triedy) VALUES (9015);"
        "INSERT INTO ksz.vztahy (cislo_vztahu) VALUES (1), (2), (3);"
        "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda) VALUES (9016, 'Pokladne', 9015);"
        "INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (1, 9016), (2, 9016), (3, 9016)"));
  }
  // Table and column names cannot be bound as parameters, so they are put into the text and must
  // be literals of the test; only the folder number is bound. The count comes back as text, so
  // callers compare with "0" or "3".
  QString Rows(const char* sTable, const char* sColumn, int nZlozka) {
    return owner
        .Value(QStringLiteral("SELECT count(*) FROM ksz.%1 WHERE %2 = :z").arg(QLatin1String(sTable), QLatin1String(sColumn)),
               {{QStringLiteral("z"), nZlozka}})
        .toString();
  }
};
} // namespace

// Two workstations create a folder at the same moment: the second waits and
// takes the next number.
TEST(SYS_Folders, ConcurrentCreationNumbersInTurn) {
  TFolders t;
  // The transaction stays open after the first creation, so whatever lock the numbering takes is
  // still held when the second session starts.
  t.module.FBeginTransaction();
  EXPECT_EQ(CreateZlozka(QStringLiteral("Pokladňa 'B'"), QStringLiteral("PB####"), 9016, 3, 2, QStringLiteral("A"),
                         QStringLiteral("N")),
            10001);
  // Declared before the session whose callback writes to it, so that it outlives that session; it
  // is read only after Join.
  std::atomic<int> nSecond = 0;
  TSecondSession second(t.db, [&] {
    nSecond = CreateZlozka(QStringLiteral("Pokladňa C"), QString(), 9016, 3, 2, QStringLiteral("A"), QStringLiteral("N"));
  });
  // The wait must be seen before the first transaction ends. Without this check the second
  // creation could simply run after the commit and get 10002 with no contest at all.
  EXPECT_TRUE(second.WaitsForLock(t.owner));
  EXPECT_TRUE(t.module.FEndTransaction());
  second.Join();
  EXPECT_EQ(nSecond, 10002);
  EXPECT_EQ(GetNazovZlozky(10001), QStringLiteral("Pokladňa 'B'"));
  EXPECT_EQ(GetTriedaZlozky(10002), 9015);
  EXPECT_EQ(t.Rows("vztahy_zlozky", "cislo_zlozky", 10001), QStringLiteral("3"));
  EXPECT_EQ(t.Rows("strom", "zlozka", 10002), QStringLiteral("1"));
  // Numbers 10003 to 10006 stay unused: after a row put in by hand as 10007 the next folder is
  // 10008, so numbering follows the highest number present and does not fill gaps.
  t.AsOwner(QStringLiteral("INSERT INTO ksz.zlozky (cislo_zlozky, trieda) VALUES (10007, 9015)"));
  EXPECT_EQ(CreateZlozka(QStringLiteral("Ďalšia"), QString(), 9016, 3, 2, QStringLiteral("N"), QStringLiteral("N")), 10008);
  EXPECT_TRUE(UpdateZlozka(10008, QStringLiteral("Premenovaná"), QStringLiteral("X##"), QStringLiteral("A")));
  EXPECT_EQ(GetNazovZlozky(10008), QStringLiteral("Premenovaná"));
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());
}

TEST(SYS_Folders, DeleteOnlyWhenEmpty) {
  TFolders t;
  const int nZlozka = CreateZlozka(QStringLiteral("Banka"), QString(), 9016, 3, 2, QStringLiteral("N"), QStringLiteral("N"));
  // Both rows refer to the folder, but only the record in subjekty blocks the deletion. The
  // favourite is still there when the second attempt succeeds, and goes with the folder. One arg
  // call fills both places of %1.
  t.AsOwner(QStringLiteral("INSERT INTO ksz.oblubene (cislo_zlozky, poradie) VALUES (%1, 1);"
                           "INSERT INTO ksz.subjekty (zlozka, rok, refer) VALUES (%1, 2026, 'B1')").arg(nZlozka));
  EXPECT_FALSE(DeleteZlozka(nZlozka));
  EXPECT_EQ(t.Messages(), QStringLiteral("Chyba pri vymazaní zložky č. %1 !\r\rChybové hlásenie:\r"
                                         "Zložka \"Banka\" už obsahuje záznamy, vymazanie nie je povolené !").arg(nZlozka));
  // A refused deletion must be whole: none of the four tables may have lost its rows for the
  // folder.
  for (const auto& [sTable, sColumn] : {std::pair{"zlozky", "cislo_zlozky"}, std::pair{"oblubene", "cislo_zlozky"},
                                        std::pair{"strom", "zlozka"}, std::pair{"vztahy_zlozky", "cislo_zlozky"}})
    EXPECT_NE(t.Rows(sTable, sColumn, nZlozka), QStringLiteral("0")) << sTable;

  t.AsOwner(QStringLiteral("DELETE FROM ksz.subjekty WHERE zlozka = %1").arg(nZlozka));
  EXPECT_TRUE(DeleteZlozka(nZlozka));
  for (const auto& [sTable, sColumn] : {std::pair{"zlozky", "cislo_zlozky"}, std::pair{"oblubene", "cislo_zlozky"},
                                        std::pair{"strom", "zlozka"}, std::pair{"vztahy_zlozky", "cislo_zlozky"}})
    EXPECT_EQ(t.Rows(sTable, sColumn, nZlozka), QStringLiteral("0")) << sTable;
}

// Reading and writing one column of any class's record.
TEST(SYS_RecordRoutines, ColumnsOfAnyClass) {
  TFolders t;
  // The class row names its header and line tables, and this is how the functions below get from
  // 9015 to the two tables made here. The record itself carries only its folder, 9016, so its
  // class is found through that folder.
  t.AsOwner(QStringLiteral(
      "CREATE TABLE ksz.test_karta (cislo_subjektu int PRIMARY KEY, suma2 numeric(19,2), suma4 numeric(19,4), "
      "datum date, text varchar(20), poradie integer);"
      "CREATE TABLE ksz.test_riadok (cislo_objektu int PRIMARY KEY, suma numeric(19,4));"
      "UPDATE ksz.triedy SET tabulka_hlavicka = 'ksz.test_karta', tabulka_polozka = 'ksz.test_riadok' WHERE cislo_triedy = 9015;"
      "INSERT INTO ksz.subjekty (cislo_subjektu, zlozka, rok, refer, nazov) VALUES (900050, 9016, 2026, 'K''1', 'Karta');"
      "INSERT INTO ksz.test_karta (cislo_subjektu) VALUES (900050); INSERT INTO ksz.test_riadok VALUES (9, 0)"));
  // Currency keeps four decimals, so 12.34567 becomes 12.3457, while 12.345 is held exactly and is
  // rounded only by the column that takes it: 12.35 with scale 2, 12.3450 with scale 4, 12 as an
  // integer.
  const Currency n(QStringLiteral("12.345")), nLine(QStringLiteral("12.34567"));
  EXPECT_TRUE(SetTriedaVarN(9015, 900050, QStringLiteral("suma2"), n));
  EXPECT_TRUE(SetTriedaVarN(9015, 900050, QStringLiteral("SUMA4"), n));
  EXPECT_TRUE(SetTriedaVarN(9015, 900050, QStringLiteral("poradie"), n));
  EXPECT_TRUE(SetTriedaVarS(9015, 900050, QStringLiteral("datum"), QStringLiteral("20260315")));
  EXPECT_TRUE(SetTriedaVarS(9015, 900050, QStringLiteral("text"), QStringLiteral("O'Brien")));
  EXPECT_TRUE(SetTriedaPolVarN(9015, 9, QStringLiteral("suma"), nLine));
  EXPECT_EQ(GetTriedaVarN(9015, 900050, QStringLiteral("suma2")).ToNumeric(), QStringLiteral("12.3500")) << "the column's scale";
  EXPECT_EQ(GetTriedaVarN(9015, 900050, QStringLiteral("suma4")).ToNumeric(), QStringLiteral("12.3450"));
  EXPECT_EQ(GetTriedaVarN(9015, 900050, QStringLiteral("poradie")).ToNumeric(), QStringLiteral("12.0000")) << "an integer column";
  EXPECT_EQ(GetTriedaVarD(9015, 900050, QStringLiteral("datum")).date(), QDate(2026, 3, 15));
  EXPECT_EQ(GetTriedaVarS(9015, 900050, QStringLiteral("text")), QStringLiteral("O'Brien"));
  EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT suma FROM ksz.test_riadok")).value<Currency>().ToNumeric(),
            QStringLiteral("12.3457"));
  EXPECT_FALSE(t.owner.Value(QStringLiteral("SELECT datum_zmeny FROM ksz.subjekty WHERE cislo_subjektu = 900050")).isNull())
      << "the record is stamped as changed";

  // The apostrophe in the reference must survive the search by folder, the search by class and the
  // reading back.
  EXPECT_EQ(GetCisloSubjektu(QStringLiteral("K'1"), 9016), 900050);
  int nFound = 0;
  EXPECT_TRUE(FindSubjektTriedy(QStringLiteral("K'1"), 9015, nFound));
  EXPECT_EQ(nFound, 900050);
  EXPECT_EQ(GetTriedaSubjektu(900050), 9015);
  EXPECT_EQ(GetReferSubjektu(900050), QStringLiteral("K'1"));
  EXPECT_EQ(GetTriedaVarN(9015, 900051, QStringLiteral("suma2")), Currency()) << "a missing record gives 0 silently";
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());

  // Unlike a missing record, an unknown column is reported, though the value returned is 0 in both
  // cases. The second name carries a whole statement after a semicolon; the message must quote it
  // all as one column name, and the read after the loop shows that the table still exists.
  struct {
    QString sColumn;
    const char* sMessage;
  } bad[] = {{QStringLiteral("neexistuje"), "Chyba pri načítaní hodnoty stľpca neexistuje z triedy 9015!"},
             {QStringLiteral("suma2; DROP TABLE ksz.subjekty"), "Chyba pri načítaní hodnoty stľpca suma2; DROP TABLE ksz.subjekty z triedy 9015!"}};
  for (const auto& b : bad) {
    t.prompter.aMessages.clear();
    EXPECT_EQ(GetTriedaVarN(9015, 900050, b.sColumn), Currency());
    EXPECT_TRUE(t.Messages().startsWith(QString::fromUtf8(b.sMessage))) << t.Messages().toStdString();
  }
  EXPECT_EQ(GetReferSubjektu(900050), QStringLiteral("K'1"));
}

// The folders delivered with the database are the database's: under the
// application role PostgreSQL refuses to change their rows in the folders, the menu
// tree and the relations' folders, while user folders are made, renamed and deleted
// as before; the owner's scripts still change system folders.
TEST(SYS_Folders, ApplicationChangesUserFoldersOnly) {
  TFolders t;
  const int nUser = CreateZlozka(QStringLiteral("Pokladňa"), QString(), 9016, 3, 2, QStringLiteral("N"), QStringLiteral("N"));
  // The statements below spell out 10001, so the test stops here if the folder got another number.
  ASSERT_EQ(nUser, 10001) << t.Messages().toStdString();
  EXPECT_EQ(t.Rows("vztahy_zlozky", "cislo_zlozky", nUser), QStringLiteral("3"));

  // The delivered chart of accounts (folder 17) keeps its name.
  EXPECT_FALSE(UpdateZlozka(17, QStringLiteral("Premenovaný rozvrh"), QString(), QStringLiteral("N")));
  EXPECT_EQ(t.Messages(), QStringLiteral("Chyba pri úprave zložky Premenovaný rozvrh !\r\rChybové hlásenie:\r"
                                         "Systémovú zložku č. 17 nie je povolené meniť !"));
  EXPECT_EQ(GetNazovZlozky(17), QStringLiteral("Účtovný rozvrh"));
  t.prompter.aMessages.clear();
  // 9016 was inserted by the fixture, yet it counts as a system folder: the number decides, not
  // who made the row. The cases below place the border between 10000, refused, and 10001, allowed.
  EXPECT_FALSE(DeleteZlozka(9016));
  EXPECT_EQ(GetNazovZlozky(9016), QStringLiteral("Pokladne"));

  TSYS_Connection& app = t.module.SQLConnect;
  // The refusals mean something only under the application's role, so the role is checked first.
  ASSERT_EQ(app.Value(QStringLiteral("SELECT current_user")).toString(), QStringLiteral("app"));
  // The cases run in order on one database and build on each other: the last insert puts back the
  // relation deleted just before it, and the new name of 10001 is read after the loop. Renumbering
  // is tried both ways, 10001 to 9999 and 17 to 10002, since both the old and the new number must
  // be a user folder's. The update without WHERE is refused because it also reaches system rows.
  const struct {
    const char* sStatement;
    bool bAllowed;
  } aCases[] = {
      {"UPDATE ksz.zlozky SET nazov = 'Iný' WHERE cislo_zlozky = 17", false},
      {"UPDATE ksz.zlozky SET maska = 'X##'", false},
      {"DELETE FROM ksz.zlozky WHERE cislo_zlozky = 10000", true}, // no such row: nothing to refuse
      {"INSERT INTO ksz.zlozky (cislo_zlozky, nazov) VALUES (10000, 'Podvrh')", false},
      {"UPDATE ksz.zlozky SET cislo_zlozky = 9999 WHERE cislo_zlozky = 10001", false},
      {"UPDATE ksz.zlozky SET cislo_zlozky = 10002 WHERE cislo_zlozky = 17", false},
      {"DELETE FROM ksz.strom WHERE zlozka = 17", false},
      {"UPDATE ksz.strom SET modul = 1 WHERE zlozka = 26", false},
      {"INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (3, 1, 17)", false},
      // A function in the tree is numbered as a function, whatever its number.
      {"INSERT INTO ksz.strom (modul, typ, zlozka) VALUES (3, 8, 10001)", false},
      {"INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (1, 17)", false},
      {"DELETE FROM ksz.vztahy_zlozky WHERE cislo_zlozky = 9016", false},
      {"UPDATE ksz.zlozky SET nazov = 'Pokladňa EUR' WHERE cislo_zlozky = 10001", true},
      {"UPDATE ksz.strom SET modul = 4 WHERE zlozka = 10001", true},
      {"DELETE FROM ksz.vztahy_zlozky WHERE cislo_zlozky = 10001 AND cislo_vztahu = 3", true},
      {"INSERT INTO ksz.vztahy_zlozky (cislo_vztahu, cislo_zlozky) VALUES (3, 10001)", true},
  };
  for (const auto& c : aCases) {
    QString sState;
    try {
      app.Exec(QString::fromUtf8(c.sStatement));
    } catch (const EDatabase& e) {
      sState = e.sSqlState;
    }
    // An empty state means that the statement raised nothing; 42501 is PostgreSQL's code for
    // insufficient privilege. Another error, such as a duplicate key, would therefore not pass as
    // a refusal.
    EXPECT_EQ(sState.toStdString(), c.bAllowed ? "" : "42501") << c.sStatement;
  }
  EXPECT_EQ(GetNazovZlozky(10001), QStringLiteral("Pokladňa EUR"));

  // The refused deletion of 9016 may have left its message here; clearing it lets the last check
  // speak for the rename and deletion of the user folder alone.
  t.prompter.aMessages.clear();
  EXPECT_TRUE(UpdateZlozka(nUser, QStringLiteral("Pokladňa USD"), QStringLiteral("P##"), QStringLiteral("N")));
  EXPECT_EQ(GetNazovZlozky(nUser), QStringLiteral("Pokladňa USD"));
  EXPECT_TRUE(DeleteZlozka(nUser));
  EXPECT_EQ(t.Rows("zlozky", "cislo_zlozky", nUser), QStringLiteral("0"));
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.Messages().toStdString();

  // The owner's scripts deliver and change system folders.
  t.AsOwner(QStringLiteral("UPDATE ksz.zlozky SET nazov = 'Rozvrh' WHERE cislo_zlozky = 17;"
                           "DELETE FROM ksz.strom WHERE zlozka = 17"));
  // The same getter gave the delivered name earlier in this test, so it must follow the owner's
  // change and not an older reading.
  EXPECT_EQ(GetNazovZlozky(17), QStringLiteral("Rozvrh"));
}
