#include "support/ClientSession.h"
#include "support/TripyKlaves.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/navigation/SYS_PrehladKonfig.h"

#include <gtest/gtest.h>

namespace {

// One column layout as a line, so that a whole layout compares at once.
QString Describe(const TGridColumnLayout& c) {
  return QStringLiteral("%1 idx=%2 w=%3 vis=%4 grp=%5 sort=%6/%7 sum=%8/%9")
      .arg(c.sField)
      .arg(c.nIndex)
      .arg(c.nWidth)
      .arg(c.bVisible)
      .arg(c.nGroupIndex)
      .arg(c.nSortIndex)
      .arg(c.nSortOrder)
      .arg(int(c.nSum))
      .arg(int(c.nGroupSum));
}

// Lines joined, so that a difference prints readably.
std::string Lines(const QStringList& a) { return a.join(QLatin1Char('\n')).toStdString(); }

std::string Describe(const TGridLayout& layout) {
  QStringList a;
  for (const TGridColumnLayout& c : layout.aColumns)
    a.append(Describe(c));
  return Lines(a);
}

TGridColumnLayout Column(const char* sField, int nIndex, int nWidth, bool bVisible, int nGroup, int nSort,
                         int nSortOrder, TSumTyp nSum, TSumTyp nGroupSum) {
  TGridColumnLayout c;
  c.sField = QString::fromUtf8(sField);
  c.nIndex = nIndex;
  c.nWidth = nWidth;
  c.bVisible = bVisible;
  c.nGroupIndex = nGroup;
  c.nSortIndex = nSort;
  c.nSortOrder = nSortOrder;
  c.nSum = nSum;
  c.nGroupSum = nGroupSum;
  return c;
}

// The layout of an overview with four columns as the grid hands it over, in index order.
TGridLayout SampleLayout() {
  TGridLayout l;
  l.aColumns = {Column("refer", 0, 80, true, -1, 0, 2, TSumTyp::Count, TSumTyp::None),
                Column("nazov", 1, 3, true, -1, -1, 1, TSumTyp::None, TSumTyp::None),
                Column("mena", 2, 40, false, 0, 1, 3, TSumTyp::None, TSumTyp::Count),
                Column("suma", 3, 120, true, -1, -1, 1, TSumTyp::Sum, TSumTyp::Average)};
  l.bFooter = true;
  return l;
}

std::string StoredRows(TClientSession& t, int nTrieda) {
  const TSYS_Result r = t.owner.Exec(
      QStringLiteral("SELECT concat_ws(',', atribut, poradie, sirka, quote_nullable(zobrazit), hladat, poradie_group, "
                     "poradie_sort, poradie_sort_order, sum_typ, sum_group_typ, sum_riadok) "
                     "FROM ksz.prehlad_konfig WHERE trieda = :t ORDER BY poradie NULLS LAST"),
      {{QStringLiteral("t"), nTrieda}});
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a.append(r.AsString(i, 0));
  return Lines(a);
}

// The session's read-only switch, restored when the test ends.
struct TReadOnly {
  TReadOnly() { SYS_Global->bReadOnly = true; }
  ~TReadOnly() { SYS_Global->bReadOnly = false; }
};

} // namespace

// Saving writes one row per column (widths of 5 or less as 5, hladat 'N', sort
// orders 1/2/3) and the '-1' row, in the trips of one statement; saving again
// replaces the class's rows and leaves other classes alone; reading gives the
// columns back by position descending.
TEST(SYS_PrehladKonfig, SaveAndLoadRoundTrip) {
  TClientSession t;
  t.AsOwner(QStringLiteral("INSERT INTO ksz.prehlad_konfig (trieda, atribut, poradie, sirka) VALUES (-41, 'suma', 0, 60)"));
  TGridLayout first = SampleLayout();
  first.aColumns[3].nWidth = 5;
  ASSERT_TRUE(SaveLayout(41, first));
  // A look-up window's first close stores its layout: the rows go in one statement,
  // not one trip a column.
  bool bUlozene = false;
  const TTripyKlaves ulozenie = TTripyKlaves::Zmeraj(t.module.SQLConnect, [&] { bUlozene = SaveLayout(41, SampleLayout()); });
  ASSERT_TRUE(bUlozene);
  EXPECT_EQ(ulozenie.nTrips, 2) << ulozenie.Stopa();
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.Messages().toStdString();
  EXPECT_EQ(t.module.TranCount(), 0);

  EXPECT_EQ(StoredRows(t, 41), Lines({"refer,0,80,'A',N,-1,0,2,4,0", "nazov,1,5,'A',N,-1,-1,1,0,0",
                                      "mena,2,40,'N',N,0,1,3,0,4", "suma,3,120,'A',N,-1,-1,1,1,5", "-1,'',A"}));
  EXPECT_EQ(StoredRows(t, -41), "suma,0,60,NULL") << "the line grid's rows of the class stay";

  const TGridLayout loaded = LoadLayout(41);
  EXPECT_TRUE(loaded.bFooterKnown);
  EXPECT_TRUE(loaded.bFooter);
  TGridLayout expected = SampleLayout();
  expected.aColumns[1].nWidth = 5;
  std::reverse(expected.aColumns.begin(), expected.aColumns.end());
  EXPECT_EQ(Describe(loaded), Describe(expected));

  TGridLayout hidden = SampleLayout();
  hidden.bFooter = false;
  ASSERT_TRUE(SaveLayout(41, hidden));
  EXPECT_TRUE(LoadLayout(41).bFooterKnown);
  EXPECT_FALSE(LoadLayout(41).bFooter);
}

// Rows written by older versions or by hand: nulls read with the table's
// defaults, unknown sort orders as descending, a row without a position last.
TEST(SYS_PrehladKonfig, NullsAndOddValuesRead) {
  TClientSession t;
  t.AsOwner(QStringLiteral(
      "INSERT INTO ksz.prehlad_konfig (trieda, atribut, poradie, sirka, zobrazit, poradie_group, poradie_sort, "
      "poradie_sort_order, sum_typ, sum_group_typ) VALUES "
      "(7, 'nulls', 1, 50, 'A', NULL, NULL, NULL, NULL, NULL),"
      "(7, 'zero_order', 2, 60, 'N', 1, 0, 0, 3, 2),"
      "(7, 'odd_order', 3, 70, NULL, -1, 2, 7, 9, 1),"
      "(7, 'no_position', NULL, NULL, 'A', -1, -1, 2, 0, 0),"
      "(8, 'other_class', 9, 10, 'A', -1, -1, 1, 0, 0)"));
  const TGridLayout l = LoadLayout(7);
  EXPECT_EQ(Describe(l), Lines({"odd_order idx=3 w=70 vis=0 grp=-1 sort=2/3 sum=0/1",
                                "zero_order idx=2 w=60 vis=0 grp=1 sort=0/3 sum=3/2",
                                "nulls idx=1 w=50 vis=1 grp=-1 sort=-1/1 sum=0/0",
                                "no_position idx=0 w=0 vis=1 grp=-1 sort=-1/2 sum=0/0"}));
  EXPECT_FALSE(l.bFooterKnown) << "no '-1' row";
}

// The footer is known only when the class has exactly one '-1' row.
TEST(SYS_PrehladKonfig, FooterKnownOnlyFromOneRow) {
  struct {
    const char* sRows;
    bool bKnown;
    bool bFooter;
  } cases[] = {
      {"", false, false},
      {"('A')", true, true},
      {"('N')", true, false},
      {"(NULL)", true, false},
      {"('A'), ('A')", false, false},
      {"('N'), ('A')", false, false},
  };
  for (const auto& c : cases) {
    TClientSession t;
    t.AsOwner(QStringLiteral("INSERT INTO ksz.prehlad_konfig (trieda, atribut, poradie, sirka, zobrazit) "
                             "VALUES (5, 'refer', 0, 50, 'A'), (6, '-1', NULL, NULL, 'A')"));
    if (*c.sRows)
      t.AsOwner(QStringLiteral("INSERT INTO ksz.prehlad_konfig (trieda, atribut, zobrazit, sum_riadok) "
                               "SELECT 5, '-1', '', v FROM (VALUES %1) AS x (v)")
                    .arg(QLatin1String(c.sRows)));
    const TGridLayout l = LoadLayout(5);
    EXPECT_EQ(l.bFooterKnown, c.bKnown) << c.sRows;
    EXPECT_EQ(l.bFooter, c.bFooter) << c.sRows;
    EXPECT_EQ(l.aColumns.size(), 1) << "the '-1' row is no column";
  }
}

// A failure after the old rows were deleted and some new ones written rolls
// everything back; a read-only session writes nothing and says nothing.
TEST(SYS_PrehladKonfig, FailedOrReadOnlySaveKeepsOldRows) {
  TClientSession t;
  ASSERT_TRUE(SaveLayout(41, SampleLayout()));
  const std::string aOld = StoredRows(t, 41);

  TGridLayout bad = SampleLayout();
  bad.aColumns[2].sField = QString(101, QLatin1Char('x')); // longer than the column holds
  EXPECT_FALSE(SaveLayout(41, bad));
  ASSERT_EQ(t.prompter.aMessages.size(), 1);
  EXPECT_TRUE(t.Messages().startsWith(QStringLiteral("Chyba pri zatváraní okna prehľadu !\r\rChybové hlásenie:\r")))
      << t.Messages().toStdString();
  EXPECT_EQ(StoredRows(t, 41), aOld);
  EXPECT_EQ(t.module.TranCount(), 0);
  EXPECT_FALSE(t.module.SQLConnect.InTransaction());

  t.prompter.aMessages.clear();
  TGridLayout other = SampleLayout();
  other.aColumns.removeLast();
  other.bFooter = false;
  {
    TReadOnly readOnly;
    EXPECT_FALSE(SaveLayout(41, other));
  }
  EXPECT_EQ(StoredRows(t, 41), aOld);
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());
}
