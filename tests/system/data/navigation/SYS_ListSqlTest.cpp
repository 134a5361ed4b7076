/*
 * Compares list statements assembled from a design, a list of SQL lines, and a request with the
 * lines they should consist of, and checks designs against the rules for such statements. The
 * designs at the top are shared constants: one without a WHERE, one with a WHERE of its own and
 * one whose only WHERE sits inside a joined subquery. The first two tests work on text alone. The
 * last runs a built statement in a client session and reads the rows it returns.
 */
#include "support/ClientSession.h"
#include "support/SampleModule.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/navigation/SYS_ListSql.h"

#include <gtest/gtest.h>

namespace {
// With no WHERE here, the conditions arrive as a new line just before the ORDER BY.
const QStringList aPartneri = {
    QStringLiteral("SELECT p.cislo_subjektu, subjekty.refer AS refer, subjekty.nazov AS nazov, p.obec"),
    QStringLiteral("FROM ksz.partneri p"),
    QStringLiteral("LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = p.cislo_subjektu"),
    QStringLiteral("ORDER BY subjekty.nazov")};
// The outer WHERE line ends in a nested one, so new conditions must land after its closing
// bracket. The line behind the ORDER BY does not reach the built statement.
const QStringList aDoklady = {
    QStringLiteral("SELECT d.cislo_subjektu, subjekty.refer AS refer, subjekty.nazov AS nazov"),
    QStringLiteral("FROM ksz.doklady d LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = d.cislo_subjektu"),
    QStringLiteral("WHERE d.stav <> 'X' AND d.cislo_subjektu IN (select x from y where z = 1)"),
    QStringLiteral("ORDER BY refer"), QStringLiteral("-- dropped")};
// A list whose joined subquery has a WHERE of its own, after the outer one or alone.
const QStringList aFaktury = {
    QStringLiteral("SELECT f.cislo_subjektu, subjekty.refer AS refer, subjekty.nazov AS nazov, dph.dph"),
    QStringLiteral("  FROM ksz.pohladavky_hlavicka f"),
    QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = f.cislo_subjektu"),
    QStringLiteral("  LEFT OUTER JOIN LATERAL (SELECT sum(d.dph) AS dph FROM ksz.suma_dph d WHERE d.prv_doklad = "
                   "f.cislo_subjektu) dph ON true"),
    QStringLiteral(" ORDER BY refer")};
} // namespace

TEST(ListSql, ConditionsGoToTheOuterWhere) {
  struct {
    const QStringList* pDesign;
    // Filled by position, so the member order of TListSqlRequest matters. A folder number gives "=
    // 18"; 0 gives "<> 0", or the IN subquery when a class number closes the list. Folder 100 with
    // class 30 still gives "= 100". The first flag adds the year condition, and the second turns
    // its "=" into "<=".
    TListSqlRequest r;
    // Conditions that start with a blank follow another blank, hence the two spaces before some
    // ANDs. The request's sort column replaces the design's: "subjekty.nazov" becomes "refer" in
    // the first case.
    QStringList aExpected;
  } cases[] = {
      {&aPartneri, {18, false, "2026", false, {}, {}, "refer"},
       {aPartneri[0], aPartneri[1], aPartneri[2], "WHERE (subjekty.zlozka = 18)", "ORDER BY refer"}},
      {&aPartneri, {0, false, "2026", false, {}, " AND (p.obec = :AKTROK:)", "nazov"},
       {aPartneri[0], aPartneri[1], aPartneri[2], "WHERE (subjekty.zlozka <> 0)  AND (p.obec = 2026)", "ORDER BY nazov"}},
      {&aDoklady, {100, true, "2026", false, " AND (x >= :AKTROK:) OR (y = :AKTROK:)", {}, "refer"},
       {aDoklady[0], aDoklady[1],
        aDoklady[2] + " AND (subjekty.zlozka = 100)  AND (subjekty.rok = 2026)  AND (x >= 2026) OR (y = 2026)",
        "ORDER BY refer"}},
      // Every folder of a class that shares its table with another: the class's folders.
      {&aPartneri, {0, false, "2026", false, {}, {}, "refer", 30},
       {aPartneri[0], aPartneri[1], aPartneri[2],
        "WHERE (subjekty.zlozka IN (SELECT cislo_zlozky FROM ksz.zlozky WHERE trieda = 30))", "ORDER BY refer"}},
      {&aDoklady, {0, false, "2026", false, {}, {}, "refer", 30},
       {aDoklady[0], aDoklady[1],
        aDoklady[2] + " AND (subjekty.zlozka IN (SELECT cislo_zlozky FROM ksz.zlozky WHERE trieda = 30))",
        "ORDER BY refer"}},
      // A subquery's WHERE takes no condition of the list.
      {&aFaktury, {30, false, "2026", false, {}, {}, "refer"},
       {aFaktury[0], aFaktury[1], aFaktury[2], aFaktury[3], "WHERE (subjekty.zlozka = 30)", "ORDER BY refer"}},
      {&aFaktury, {0, false, "2026", false, {}, {}, "refer", 31},
       {aFaktury[0], aFaktury[1], aFaktury[2], aFaktury[3],
        "WHERE (subjekty.zlozka IN (SELECT cislo_zlozky FROM ksz.zlozky WHERE trieda = 31))", "ORDER BY refer"}},
      {&aDoklady, {100, true, "2026", true, {}, {}, "datum", 30},
       {aDoklady[0], aDoklady[1], aDoklady[2] + " AND (subjekty.zlozka = 100)  AND (subjekty.rok <= 2026)",
        "ORDER BY datum"}},
  };
  // The text before the ORDER BY is trimmed, so the line before it loses its trailing blank.
  for (const auto& c : cases)
    EXPECT_EQ(BuildListSql(*c.pDesign, c.r).join(QLatin1Char('|')).toStdString(),
              c.aExpected.join(QLatin1Char('|')).toStdString());
}

// The check returns one entry per broken rule, so an empty list means the design passes.
TEST(ListSql, DesignRules) {
  EXPECT_TRUE(CheckListSqlRules(aPartneri).isEmpty());
  EXPECT_EQ(CheckListSqlRules({QStringLiteral("SELECT refer FROM ksz.x ORDER BY refer")}).size(), 3);
  EXPECT_EQ(CheckListSqlRules(aDoklady).size(), 1) << "the ORDER BY is not on the last line";
}

// The sample module's list statement follows the rules and lists only its folder.
TEST(ListSql, SampleModuleListsItsFolder) {
  TClientSession t;
  SampleModule::Install(t.owner);
  SampleModule::AddPartners(t.owner, 12);
  t.AsOwner(QStringLiteral("INSERT INTO ksz.zlozky (cislo_zlozky, trieda) VALUES (9002, 9001);"
                           "INSERT INTO ksz.subjekty (zlozka, rok, refer) VALUES (9002, 2026, 'X1')"));
  const QStringList aDesign = {
      QStringLiteral("SELECT p.cislo_subjektu, subjekty.refer AS refer, subjekty.nazov AS nazov, p.obec, p.kredit, p.stav"),
      QStringLiteral("FROM ksz.smp_partner p"),
      QStringLiteral("LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = p.cislo_subjektu"),
      QStringLiteral("ORDER BY refer")};
  EXPECT_TRUE(CheckListSqlRules(aDesign).isEmpty());
  // Takes the address of a connection inside t, so it is declared after t and destroyed before it.
  TSYS_DataSet list(&t.module.SQLConnect);
  TListSqlRequest r;
  r.nZlozka = SampleModule::nZlozka;
  // Starts with AND because it is appended behind the folder condition, which already opens the
  // WHERE.
  r.sUserFilter = QStringLiteral(" AND (p.obec = 'Košice')");
  list.SQL = BuildListSql(aDesign, r);
  list.Open();
  EXPECT_EQ(list.RecordCount(), 3); // 1, 6 and 11 of 12 lie in Košice
  // Read from the row the list stands on after opening, the lowest refer of the three.
  EXPECT_EQ(list.FieldByName(QStringLiteral("refer")).AsString(), QStringLiteral("P00001"));
}
