/*
 * Creates a table through the owner's connection, reads its description through the client's
 * connection and checks each column's type, nullability, reference flag and length. The same
 * description is then asked for after a column is added, first in the same session and then after
 * a new connect; a missing table must raise an error.
 */
#include "support/ClientSession.h"
#include "system/data/records/SYS_KatalogTabulky.h"

#include <gtest/gtest.h>

// The columns as the catalogue declares them, read once per session of the
// connection: a column added later is seen only by the next session.
TEST(SYS_KatalogTabulky, ColumnsAsDeclaredReadOncePerSession) {
  TClientSession t;
  // The text prepended runs first, because the two-column foreign key needs its target table to
  // exist.
  t.AsOwner(QStringLiteral("CREATE TABLE ksz.kt_tabulka (id integer PRIMARY KEY, suma numeric(19,4) NOT NULL, "
                           "partner integer REFERENCES ksz.subjekty, text varchar(5), "
                           "a integer, b integer, FOREIGN KEY (a, b) REFERENCES ksz.kt_tabulka_2 (a, b))")
                .prepend(QStringLiteral("CREATE TABLE ksz.kt_tabulka_2 (a integer, b integer, PRIMARY KEY (a, b));")));
  TSYS_Connection& c = t.module.SQLConnect;
  const TSYS_KatalogTabulky& k = TSYS_KatalogTabulky::Nacitaj(c, QStringLiteral("ksz.kt_tabulka"));
  // PRIMARY KEY alone makes id NOT NULL, and varchar(5) comes back under its full type name with
  // length 5.
  const struct {
    const char *sNazov, *sTyp;
    bool bNotNull, bCiselny, bOdkaz;
    TFieldType nDruh;
    int nDlzka;
  } aStlpce[] = {{"id", "integer", true, true, false, TFieldType::Integer, 0},
                 {"suma", "numeric(19,4)", true, true, false, TFieldType::Currency, 0},
                 {"partner", "integer", false, true, true, TFieldType::Integer, 0},
                 {"text", "character varying(5)", false, false, false, TFieldType::String, 5},
                 // one column of a key of two references nothing alone
                 {"a", "integer", false, true, false, TFieldType::Integer, 0},
                 {"b", "integer", false, true, false, TFieldType::Integer, 0}};
  // The loop below walks only the expected columns, so an extra one would show up only in this
  // count.
  ASSERT_EQ(k.aStlpce.size(), std::size(aStlpce));
  for (const auto& e : aStlpce) {
    SCOPED_TRACE(e.sNazov);
    // Upper case here checks that a column is found whatever the case of its name.
    const TSYS_KatalogTabulky::TStlpec* p = k.Stlpec(QString::fromUtf8(e.sNazov).toUpper());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sTyp, QString::fromUtf8(e.sTyp));
    EXPECT_EQ(p->bNotNull, e.bNotNull);
    EXPECT_EQ(p->bCiselny, e.bCiselny);
    EXPECT_EQ(p->bOdkaz, e.bOdkaz);
    EXPECT_EQ(p->nDruh, e.nDruh);
    EXPECT_EQ(p->nDlzka, e.nDlzka);
  }

  t.AsOwner(QStringLiteral("ALTER TABLE ksz.kt_tabulka ADD COLUMN nova integer"));
  // Equal addresses show that the kept description was returned, not an equal one read again.
  EXPECT_EQ(&TSYS_KatalogTabulky::Nacitaj(c, QStringLiteral("ksz.kt_tabulka")), &k);
  EXPECT_EQ(k.Stlpec(QStringLiteral("nova")), nullptr);
  t.db.Connect(c);
  EXPECT_NE(TSYS_KatalogTabulky::Nacitaj(c, QStringLiteral("ksz.kt_tabulka")).Stlpec(QStringLiteral("nova")), nullptr);

  try {
    TSYS_KatalogTabulky::Nacitaj(c, QStringLiteral("ksz.kt_ziadna"));
    // Reached only when nothing was thrown; without it the test would pass silently.
    ADD_FAILURE() << "a missing table was read";
  } catch (const EKolmar& e) {
    EXPECT_EQ(e.Text(), QStringLiteral("Tabuľka ksz.kt_ziadna neexistuje v databáze !"));
  }
}
