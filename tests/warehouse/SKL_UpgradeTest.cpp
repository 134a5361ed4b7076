/*
 * Checks that opening an older client database builds the same warehouse a new one gets, and that
 * a faulty delivered VAT rate stops the creation. The upgrade test takes a text snapshot of the
 * fresh warehouse, strips it from the database, opens the main window and compares a second
 * snapshot with the first. Snapshot, strip and comparison go through the owner connection of one
 * client session, so their order is fixed. The other test puts altered seed rows into the creation
 * and expects the message that names the row.
 */
#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestClientDatabase.h"
#include "support/TestVerzia.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Serves both the snapshot and the stripping: a table not listed here is neither compared nor
// dropped.
const QStringList aTabulky = {S("skl_mj"), S("skl_sadzby_dph"), S("skl_skupina_materialov"), S("skl_material"),
                              S("skl_druhy_pohybov"), S("skl_uctovanie_pohybov"), S("skl_doklady_hlavicka"),
                              S("skl_doklady_polozka"), S("skl_karty_hlavicka"), S("skl_karty_polozka"),
                              S("skl_konfig")};

// The warehouse as a database has it: its tables, classes, folders, menu and lookups,
// the delivered VAT rates and the configuration rows of the years.
QString Sklad(TSYS_Connection& c) {
  // Classes, folders and relations are taken as whole rows in JSON, so a difference in any of
  // their columns shows. The VAT rates and the configuration are written with their refer codes,
  // since a row created again may get another record number. The coalesce on platnost_do matters:
  // a NULL would make the whole concatenation NULL and string_agg would leave that rate out. Each
  // query orders its rows, otherwise two equal databases could give different texts.
  return KatalogTabuliek(c, aTabulky) +
         KatalogDotazov(
             c, {"SELECT string_agg(row_to_json(t)::text, E'\\n' ORDER BY cislo_triedy) FROM ksz.triedy t "
                 "WHERE cislo_triedy BETWEEN 700 AND 709",
                 "SELECT string_agg(row_to_json(z)::text, E'\\n' ORDER BY cislo_zlozky) FROM ksz.zlozky z "
                 "WHERE cislo_zlozky BETWEEN 700 AND 709",
                 "SELECT string_agg(s.modul || ':' || s.typ || ':' || s.zlozka, ' ' ORDER BY s.modul, s.zlozka) "
                 "FROM ksz.strom s WHERE s.zlozka BETWEEN 700 AND 709",
                 "SELECT string_agg(row_to_json(v)::text || '>' || (SELECT string_agg(cislo_zlozky::text, ',') "
                 "FROM ksz.vztahy_zlozky z WHERE z.cislo_vztahu = v.cislo_vztahu), E'\\n' ORDER BY cislo_vztahu) "
                 "FROM ksz.vztahy v WHERE v.trieda BETWEEN 700 AND 709",
                 "SELECT string_agg(s.refer || ' ' || s.nazov || ' ' || d.percento || ' ' || d.platnost_od || ' ' || "
                 "coalesce(d.platnost_do::text, '-'), E'\\n' ORDER BY s.refer) FROM ksz.skl_sadzby_dph d "
                 "JOIN ksz.subjekty s USING (cislo_subjektu)",
                 "SELECT string_agg(k.rok || ' ' || k.cenove_rucne || ' ' || k.max_rozdiel || ' ' || "
                 "(SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = k.kod_dph_v) || ' ' || "
                 "(SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = k.kod_dph_n) || ' ' || "
                 "(SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = k.kod_dph_nn), ' ' ORDER BY k.rok) "
                 "FROM ksz.skl_konfig k"});
}

// A database as 2.64.33 left it: no warehouse at all.
void PredoslaVerzia(TSYS_Connection& owner) {
  QString sDrop;
  // CASCADE also removes the foreign keys that point at a table, so the order of the list does not
  // matter.
  for (const QString& s : aTabulky)
    sDrop += S("DROP TABLE ksz.%1 CASCADE;").arg(s);
  // The lines of vztahy_zlozky go before vztahy, because their DELETE finds them through the
  // relations still there. Folder 707 and its records stay, though class 707 goes. The version
  // parameter set back to 2.64.33 is what the next opening upgrades from.
  owner.ExecScript(sDrop + S(
      "DELETE FROM ksz.subjekty WHERE zlozka BETWEEN 700 AND 709 AND zlozka <> 707;"
      "DELETE FROM ksz.strom WHERE zlozka BETWEEN 700 AND 709;"
      "DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu IN (SELECT cislo_vztahu FROM ksz.vztahy WHERE trieda BETWEEN 700 AND 709);"
      "DELETE FROM ksz.vztahy WHERE trieda BETWEEN 700 AND 709;"
      "DELETE FROM ksz.zlozky WHERE cislo_zlozky BETWEEN 700 AND 709 AND cislo_zlozky <> 707;"
      "DELETE FROM ksz.triedy WHERE cislo_triedy BETWEEN 700 AND 709;"
      "UPDATE ksz.global_param SET param_value = '2.64.33' WHERE param_name = 'verzia_klienta';"
      "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok';"
      "INSERT INTO ksz.uzavierky (rok, uzavrety, sklad) VALUES (2026, 'N', '1') ON CONFLICT DO NOTHING;"
      "INSERT INTO ksz.lokal_param (rok) VALUES (2026)"));
}

} // namespace

// Opening a database of 2.64.33 brings the warehouse as a new database has it, every
// year of the client with its configuration row; run again, the upgrade changes
// nothing and writes no second VAT rate.
TEST(SKL_Upgrade, BringsTheWarehouseOfANewDatabase) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Sklad(owner);
  // Two snapshots lacking the same rows would compare equal, so the reference is checked first:
  // code 06, its name, 5 percent, valid from 2025-01-01, "-" for no end.
  ASSERT_TRUE(sNovy.contains(S("06 Druhá znížená sadzba 5 % 5 2025-01-01 -"))) << sNovy.toStdString();
  // Year 2026, cenove_rucne N, max_rozdiel 0.0000 and the codes of the three rates the row points
  // to.
  ASSERT_TRUE(sNovy.contains(S("2026 N 0.0000 101 102 103"))) << sNovy.toStdString();
  PredoslaVerzia(owner);
  // to_regclass gives NULL for a missing table instead of raising an error, which proves the
  // stripping took effect.
  ASSERT_TRUE(owner.Value(S("SELECT to_regclass('ksz.skl_konfig') IS NULL")).toBool());
  // The first pass upgrades a database with no warehouse, the second one that already has it; both
  // must end in the same snapshot.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    t.prompter.aMessages.clear();
    {
      // The upgrade message is expected as soon as the constructor returns. The block destroys the
      // window before the snapshot is taken and the version is set back.
      THlavneOkno okno(t.db);
      EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
      // Each list opens from the warehouse's menu in its folder window.
      for (int nZlozka = 700; nZlozka <= 705; ++nZlozka) {
        SCOPED_TRACE(nZlozka);
        TSYS_PrehladGridForm* p = okno.Otvor(nZlozka);
        // A fatal check, because the next one reads through p.
        ASSERT_NE(p, nullptr) << t.Messages().toStdString();
        EXPECT_EQ(p->nTriedaG, nZlozka);
      }
    }
    EXPECT_EQ(Sklad(owner), sNovy);
    // Without the old version number the second pass would have nothing to upgrade.
    owner.ExecScript(S("UPDATE ksz.global_param SET param_value = '2.64.33' WHERE param_name = 'verzia_klienta'"));
  }
}

// A faulty row of the delivered VAT rates of the warehouse stops the creation of the
// client database, naming the row, and leaves nothing.
TEST(SKL_DodaneSadzby, AFaultyRowStopsTheCreation) {
  // Each case holds a piece of the delivered rows, the text put in its place and the message
  // expected: a rate of 0, no start of validity, a code used twice. In the last one row 4 takes
  // code 01, and the message names row 4, the later of the two.
  const struct {
    const char *sFrom, *sTo, *sMessage;
  } aCases[] = {
      {"('03', 'Druhá znížená sadzba 5 %', 5,", "('03', 'Druhá znížená sadzba 5 %', 0,",
       "Dodané sadzby DPH skladu, riadok 3 (03): chybná sadzba alebo platnosť !"},
      {"('05', 'Znížená sadzba 19 %', 19, '2025-01-01', NULL)", "('05', 'Znížená sadzba 19 %', 19, NULL, NULL)",
       "Dodané sadzby DPH skladu, riadok 5 (05): chybná sadzba alebo platnosť !"},
      {"('04', 'Základná sadzba 23 %'", "('01', 'Základná sadzba 23 %'",
       "Dodané sadzby DPH skladu, riadok 4 (01): kód je uvedený druhýkrát !"},
  };
  for (const auto& k : aCases) {
    SCOPED_TRACE(k.sTo);
    TTestClientDatabase::ExpectCreationStops(QStringLiteral("800_"), QString::fromUtf8(k.sFrom),
                                             QString::fromUtf8(k.sTo), QString::fromUtf8(k.sMessage));
  }
}
