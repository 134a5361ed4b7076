/*
 * Checks a grid and its model over datasets filled in memory. Most tests build the same seven
 * documents, change grouping, sorting, filters, summaries or layout, and compare the record
 * numbers, texts or sums that come out. Grid and dataset share the current record: moving in one
 * moves the other, so tests read the position from either side. Columns are addressed by the
 * number AddColumn returned, which stays the same when a column is moved on screen.
 */
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/connection/SYS_Params.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Builds the amount from text with a decimal point, so expected values never pass through a binary
// fraction. Trailing zeros don't matter: "85" equals a sum of 85.00.
Currency Amount(const char* s) { return Currency(QString::fromLatin1(s)); }

// Seven documents of an overview: record number, name, town, date, amount, state.
struct TDocuments {
  // Declared before the grid, so C++ destroys the grid first, while its dataset still exists.
  TSYS_DataSet ds;
  TSYS_Grid grid;
  // Column numbers from AddColumn, used both in calls to the grid and as column positions in model
  // indexes.
  int nCislo, nNazov, nMesto, nDatum, nSuma, nStav;

  TDocuments() {
    ds.AddField(QStringLiteral("cislo_subjektu"), TFieldType::Integer);
    ds.AddField(QStringLiteral("nazov"), TFieldType::String, 60);
    ds.AddField(QStringLiteral("mesto"), TFieldType::String, 40);
    ds.AddField(QStringLiteral("datum"), TFieldType::Date);
    // The format fixes two decimals, and the text comes out with a decimal comma: 551.5 is shown
    // as "551,50".
    ds.AddField(QStringLiteral("suma"), TFieldType::Currency).DisplayFormat = QStringLiteral("#,##0.00");
    ds.AddField(QStringLiteral("stav"), TFieldType::String, 1);
    // The fields have to be defined by now; rows can be appended only after this call.
    ds.CreateDataSet();
    struct TRow {
      int nCislo;
      const char* sNazov;
      const char* sMesto;
      QDate d;
      const char* sSuma;
      const char* sStav;
    };
    // Expected lists and sums in the tests are worked out by hand from these rows, so a change
    // here reaches far. Čadca occurs three times to make a real group, 20.00 occurs twice to make
    // a tie, and the initials C, Č, Ch, H and Ž as well as "beta" and "Éta" try out the Slovak
    // order. The amounts add up to 551.50.
    const TRow aRows[] = {
        {101, "Alfa s.r.o.", "Žilina", QDate(2024, 1, 15), "100.50", "R"},
        {102, "beta a.s.", "Čadca", QDate(2024, 2, 1), "20.00", "N"},
        {103, "Gama", "Cífer", QDate(2024, 1, 20), "300.25", "R"},
        {104, "Delta", "Čadca", QDate(2024, 3, 5), "45.00", "N"},
        {105, "Epsilon", "Chotín", QDate(2024, 2, 10), "5.75", "R"},
        {106, "Zeta", "Hurbanovo", QDate(2024, 1, 2), "60.00", "N"},
        {107, "Éta", "Čadca", QDate(2024, 1, 31), "20.00", "R"},
    };
    for (const TRow& r : aRows) {
      ds.Append();
      ds.FieldByName(QStringLiteral("cislo_subjektu")).SetAsInteger(r.nCislo);
      ds.FieldByName(QStringLiteral("nazov")).SetAsString(QString::fromUtf8(r.sNazov));
      ds.FieldByName(QStringLiteral("mesto")).SetAsString(QString::fromUtf8(r.sMesto));
      ds.FieldByName(QStringLiteral("datum")).SetAsDate(r.d);
      ds.FieldByName(QStringLiteral("suma")).SetAsCurrency(Amount(r.sSuma));
      ds.FieldByName(QStringLiteral("stav")).SetAsString(QString::fromLatin1(r.sStav));
      ds.Post();
    }
    // The appends left the dataset on its last row; the grid is to start on record 101.
    ds.First();
    grid.SetDataSet(&ds);
    nCislo = grid.AddColumn(QStringLiteral("cislo_subjektu"), QStringLiteral("Číslo"), 60);
    nNazov = grid.AddColumn(QStringLiteral("nazov"), QStringLiteral("Názov"), 160);
    nMesto = grid.AddColumn(QStringLiteral("mesto"), QStringLiteral("Mesto"), 110);
    nDatum = grid.AddColumn(QStringLiteral("datum"), QStringLiteral("Dátum"), 90);
    nSuma = grid.AddColumn(QStringLiteral("suma"), QStringLiteral("Suma"), 100);
    nStav = grid.AddColumn(QStringLiteral("stav"), QStringLiteral("Stav"), 50);
    // The columns take 570 pixels together, so they fit into this width.
    grid.resize(700, 400);
  }
  // Record numbers in the order shown, with sorting, grouping and filters applied.
  QList<int> Shown() const { return grid.DisplayedRecords(); }
  // A row of the top level: a group row when the list is grouped, otherwise a document.
  QModelIndex Top(int nRow) { return grid.Model().index(nRow, 0); }
};

} // namespace

// Grouping turns the model into a tree: group rows are at the top, and the documents of a group
// are its children, followed by the group's footer. The test goes through one level, then adds a
// second.
TEST(SYS_Grid, GroupsTownsInSlovakOrderWithGroupFootersAndFooter) {
  TDocuments t;
  t.grid.SetGroupIndex(t.nMesto, 0);
  // The second argument sets the summary of the list's footer, the third that of the group
  // footers.
  t.grid.SetSummary(t.nSuma, TSumTyp::Sum, TSumTyp::Sum);
  t.grid.SetFooterVisible(true);
  TSYS_GridModel& m = t.grid.Model();
  // "č" after "c", "ch" after "h", "ž" last.
  const QStringList aCaptions{QStringLiteral("Mesto: Cífer (1)"), QStringLiteral("Mesto: Čadca (3)"),
                              QStringLiteral("Mesto: Hurbanovo (1)"), QStringLiteral("Mesto: Chotín (1)"),
                              QStringLiteral("Mesto: Žilina (1)")};
  // Seven documents lie in five towns, as three of them share Čadca.
  ASSERT_EQ(m.rowCount(), 5);
  for (int g = 0; g < 5; ++g)
    EXPECT_EQ(m.data(t.Top(g)).toString(), aCaptions[g]);
  const QModelIndex cadca = t.Top(1);
  ASSERT_EQ(m.rowCount(cadca), 4); // three documents and the group footer
  // Rows 0 to 2 are the documents 102, 104 and 107, so the footer is row 3. Its sum is 20.00 +
  // 45.00 + 20.00 = 85.00.
  const QModelIndex footer = m.index(3, t.nSuma, cadca);
  EXPECT_EQ(m.Kind(footer), TSYS_GridModel::TRowKind::GroupFooter);
  EXPECT_EQ(m.data(footer).toString(), QStringLiteral("85,00"));
  EXPECT_EQ(m.GroupFooterValue(footer, t.nSuma).value<Currency>(), Amount("85"));
  EXPECT_EQ(m.FooterValue(t.nSuma).value<Currency>(), Amount("551.5"));
  EXPECT_EQ(m.FooterText(t.nSuma), QStringLiteral("551,50"));

  // A second level: state within the town; the sums of both levels.
  t.grid.SetGroupIndex(t.nStav, 1);
  t.grid.SetSummary(t.nCislo, TSumTyp::None, TSumTyp::Count);
  // Fetched again, because the new grouping level changes the tree and Qt model indexes aren't
  // valid across such a change.
  const QModelIndex cadca2 = t.Top(1);
  // Records 102 and 104 have state N and 107 has R, so the town now holds two subgroups instead of
  // three documents.
  ASSERT_EQ(m.rowCount(cadca2), 3); // N, R and the footer
  const QModelIndex n = m.index(0, 0, cadca2);
  EXPECT_EQ(m.data(n).toString(), QStringLiteral("Stav: N (2)"));
  // Within N the footer follows two documents, so it is row 2 there as well: 20.00 + 45.00 =
  // 65.00.
  EXPECT_EQ(m.GroupFooterValue(m.index(2, 0, n), t.nSuma).value<Currency>(), Amount("65"));
  EXPECT_EQ(m.GroupFooterValue(m.index(2, 0, n), t.nCislo).toLongLong(), 2);
  // The town's footer counts documents, not subgroups: 3, although just two subgroups lie above
  // it.
  EXPECT_EQ(m.data(m.index(2, t.nCislo, cadca2)).toString(), QStringLiteral("Počet: 3"));
  EXPECT_EQ(m.GroupFooterValue(m.index(2, 0, cadca2), t.nSuma).value<Currency>(), Amount("85"));
}

TEST(SYS_Grid, FooterSummaryKinds) {
  TDocuments t;
  const struct {
    TSumTyp nKind;
    QVariant value;
    QString sText;
  } aCases[] = {
      {TSumTyp::Sum, CurrVar(Amount("551.5")), QStringLiteral("551,50")},
      {TSumTyp::Min, CurrVar(Amount("5.75")), QStringLiteral("Min: 5,75")},
      {TSumTyp::Max, CurrVar(Amount("300.25")), QStringLiteral("Max: 300,25")},
      {TSumTyp::Count, QVariant(qint64(7)), QStringLiteral("Počet: 7")},
      {TSumTyp::Average, CurrVar(Amount("78.7857")), QStringLiteral("Priemer: 78,79")},
  };
  for (const auto& c : aCases) {
    t.grid.SetSummary(t.nSuma, c.nKind);
    // A count is a plain integer even over an amount column, so it can't be compared as Currency.
    if (c.value.metaType() == QMetaType::fromType<Currency>())
      EXPECT_EQ(t.grid.Model().FooterValue(t.nSuma).value<Currency>(), c.value.value<Currency>()) << int(c.nKind);
    else
      EXPECT_EQ(t.grid.Model().FooterValue(t.nSuma).toLongLong(), c.value.toLongLong()) << int(c.nKind);
    EXPECT_EQ(t.grid.Model().FooterText(t.nSuma), c.sText) << int(c.nKind);
  }
  // Minimum and maximum of a text column by the Slovak order, and of dates.
  t.grid.SetSummary(t.nMesto, TSumTyp::Max);
  EXPECT_EQ(t.grid.Model().FooterValue(t.nMesto).toString(), QStringLiteral("Žilina"));
  t.grid.SetSummary(t.nDatum, TSumTyp::Min);
  EXPECT_EQ(t.grid.Model().FooterValue(t.nDatum).toDate(), QDate(2024, 1, 2));
}

// The place of a pair in aSort is its sort level, so the first field decides and the second breaks
// ties. By town and falling amount, Čadca gives 104 with 45.00, then 102 and 107, which tie at
// 20.00 and stay in dataset order. By amount and falling name the same tie gives 107 (Éta) before
// 102 (beta).
TEST(SYS_Grid, SortsByOneOrTwoColumnsOfEachKind) {
  const struct {
    const char* sName;
    QList<std::tuple<QString, int>> aSort; // field, order (2 ascending, 3 descending)
    QList<int> aExpected;
  } aCases[] = {
      {"town up, amount down; equal rows keep their order",
       {{QStringLiteral("mesto"), 2}, {QStringLiteral("suma"), 3}},
       {103, 104, 102, 107, 106, 105, 101}},
      {"amount up, name down", {{QStringLiteral("suma"), 2}, {QStringLiteral("nazov"), 3}}, {105, 107, 102, 104, 106, 101, 103}},
      {"date down", {{QStringLiteral("datum"), 3}}, {104, 105, 102, 107, 103, 101, 106}},
      {"name up, letter case and accents the Slovak way", {{QStringLiteral("nazov"), 2}}, {101, 102, 104, 105, 107, 103, 106}},
      {"number down", {{QStringLiteral("cislo_subjektu"), 3}}, {107, 106, 105, 104, 103, 102, 101}},
  };
  for (const auto& c : aCases) {
    // A new fixture for each case, so no sort setting carries over to the next.
    TDocuments t;
    for (int i = 0; i < c.aSort.size(); ++i)
      t.grid.SetSort(t.grid.FindColumn(std::get<0>(c.aSort[i])), i, std::get<1>(c.aSort[i]));
    EXPECT_EQ(t.Shown(), c.aExpected) << c.sName;
  }
}

// Letter case is ignored but accents count: "ETA" finds beta and Zeta, not Éta. Text that is no
// number, such as "abc", doesn't filter an amount column at all, whereas "103,5" is a number and
// matches no integer. Dates are matched by their shown text, so ".01." finds the four documents of
// January.
TEST(SYS_Grid, FilterRowIgnoresCaseAndNonNumbersInNumberColumns) {
  const struct {
    const char* sName;
    QList<std::pair<QString, QString>> aFilters; // field, typed text
    QList<int> aExpected;
  } aCases[] = {
      {"text contains, case ignored", {{QStringLiteral("nazov"), QStringLiteral("ETA")}}, {102, 106}},
      {"amount with a decimal comma", {{QStringLiteral("suma"), QStringLiteral("20,00")}}, {102, 107}},
      {"amount as a whole number", {{QStringLiteral("suma"), QStringLiteral("100,5")}}, {101}},
      {"amount with a blank in thousands", {{QStringLiteral("suma"), QStringLiteral("1 000")}}, {}},
      {"not a number in an amount column", {{QStringLiteral("suma"), QStringLiteral("abc")}}, {101, 102, 103, 104, 105, 106, 107}},
      {"integer column", {{QStringLiteral("cislo_subjektu"), QStringLiteral("103")}}, {103}},
      {"fraction in an integer column", {{QStringLiteral("cislo_subjektu"), QStringLiteral("103,5")}}, {}},
      {"date text", {{QStringLiteral("datum"), QStringLiteral(".01.")}}, {101, 103, 106, 107}},
      {"two columns, lower-case accented letter",
       {{QStringLiteral("mesto"), QStringLiteral("čad")}, {QStringLiteral("suma"), QStringLiteral("20")}},
       {102, 107}},
  };
  for (const auto& c : aCases) {
    TDocuments t;
    // Filters in several columns have to hold together: "čad" leaves 102, 104 and 107, then "20"
    // drops 104, whose amount is 45.00.
    for (const auto& [sField, sText] : c.aFilters)
      t.grid.SetFilterText(t.grid.FindColumn(sField), sText);
    EXPECT_EQ(t.Shown(), c.aExpected) << c.sName;
  }

  // Typed into the filter row's editor, and cleared again.
  TDocuments t;
  t.grid.show();
  // The filter editors are children of the header's viewport, one per column. They are picked by
  // column number below, so the count is asserted first to keep the index within the list.
  QList<QLineEdit*> aEditors = t.grid.Header().viewport()->findChildren<QLineEdit*>();
  ASSERT_EQ(aEditors.size(), t.grid.Model().ColumnCount());
  aEditors[t.nNazov]->setText(QStringLiteral("ALFA"));
  EXPECT_EQ(t.Shown(), QList<int>{101});
  // Both setText and clear emit textChanged, so the list follows the text with no Enter pressed;
  // empty text lifts the filter.
  aEditors[t.nNazov]->clear();
  EXPECT_EQ(t.Shown().size(), 7);
}

// Searching looks in the column of the current cell and adds the new text to what was typed
// before. When a match is found, the dataset moves to that record too, which is why the test reads
// the result from ds.
TEST(SYS_Grid, IncrementalSearchMovesToTheFirstMatchingRow) {
  TDocuments t;
  t.grid.show();
  // Sorted by name the list runs Alfa, beta, Delta, Epsilon, Éta, Gama, Zeta.
  t.grid.SetSort(t.nNazov, 0, 2);
  QTreeView& v = t.grid.View();
  v.setCurrentIndex(t.grid.Model().IndexAt(0, t.nNazov));
  EXPECT_TRUE(t.grid.IncrementalSearch(QStringLiteral("d")));
  EXPECT_EQ(t.ds.FieldByName(QStringLiteral("nazov")).AsString(), QStringLiteral("Delta"));
  // Extends "d" to "dE". The letters are kept as typed, while the comparison with "Delta" ignores
  // case.
  EXPECT_TRUE(t.grid.IncrementalSearch(QStringLiteral("E")));
  EXPECT_FALSE(t.grid.IncrementalSearch(QStringLiteral("x"))); // "dex": no row; stays on "de"
  EXPECT_EQ(t.grid.SearchText(), QStringLiteral("dE"));
  EXPECT_EQ(t.ds.FieldByName(QStringLiteral("nazov")).AsString(), QStringLiteral("Delta"));

  // Keys typed into the view: a new search after another row was chosen.
  v.setCurrentIndex(t.grid.Model().IndexAt(0, t.nNazov));
  EXPECT_TRUE(t.grid.SearchText().isEmpty());
  QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
  QApplication::sendEvent(&v, &z);
  EXPECT_EQ(t.ds.FieldByName(QStringLiteral("cislo_subjektu")).AsInteger(), 106);
  // Backspace takes the last letter off the search text; with just "z" typed, nothing is left.
  QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(&v, &back);
  EXPECT_TRUE(t.grid.SearchText().isEmpty());
  // In the town column the text that the row shows is searched.
  v.setCurrentIndex(t.grid.Model().IndexAt(0, t.nMesto));
  EXPECT_TRUE(t.grid.IncrementalSearch(QStringLiteral("ch")));
  EXPECT_EQ(t.ds.FieldByName(QStringLiteral("mesto")).AsString(), QStringLiteral("Chotín"));
}

// A group row has no record of its own and is reported as 0. The result follows the order on
// screen, not the order of marking.
TEST(SYS_Grid, MarkedRecordsInDisplayedOrderWithGroupRowsAsZero) {
  TDocuments t;
  t.grid.SetGroupIndex(t.nMesto, 0);
  TSYS_GridModel& m = t.grid.Model();
  QItemSelectionModel& s = *t.grid.View().selectionModel();
  // The Čadca group row first, then the Cífer document shown above it.
  t.grid.ClearSelection();
  // Top(1) is marked first, yet 103 under Top(0) comes before its 0 in the result.
  s.select(t.Top(1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  s.select(m.index(0, 0, t.Top(0)), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  EXPECT_EQ(t.grid.MarkedRecords(), (QList<int>{103, 0}));

  t.grid.SelectAll(); // collapsed groups too
  // Five group rows and seven documents make twelve entries; each 0 opens a town, and its records
  // follow.
  EXPECT_EQ(t.grid.MarkedRecords(), (QList<int>{0, 103, 0, 102, 104, 107, 0, 106, 0, 105, 0, 101}));

  // Marking by state: not posted, then posted; their groups open.
  const int nStav = t.ds.FieldByName(QStringLiteral("stav")).Index();
  // SelectWhere replaces the former selection and marks documents alone, so no 0 is left from
  // SelectAll. The callback gets a row of the dataset, not a position on screen.
  t.grid.SelectWhere([&](int nRow) { return t.ds.RowText(nRow, nStav) != QStringLiteral("R"); });
  EXPECT_EQ(t.grid.MarkedRecords(), (QList<int>{102, 104, 106}));
  EXPECT_TRUE(t.grid.View().isExpanded(t.Top(1)));
  // Cífer holds only record 103 with state R, so nothing in it was marked and it stays closed.
  EXPECT_FALSE(t.grid.View().isExpanded(t.Top(0)));
  t.grid.SelectWhere([&](int nRow) { return t.ds.RowText(nRow, nStav) == QStringLiteral("R"); });
  EXPECT_EQ(t.grid.MarkedRecords(), (QList<int>{103, 107, 105, 101}));

  // The selection follows the filter's rows only.
  t.grid.SetGroupIndex(t.nMesto, -1);
  t.grid.SetFilterText(t.nSuma, QStringLiteral("20"));
  t.grid.SelectAll();
  EXPECT_EQ(t.grid.MarkedRecords(), (QList<int>{102, 107}));
}

// Moves go by the order on screen, and the dataset has to follow each of them. With amounts
// falling the order is 103, 101, 106, 104, 102, 107, 105.
TEST(SYS_Grid, NavigatesInDisplayedOrderWithTheDataSet) {
  TDocuments t;
  t.grid.show();
  t.grid.SetSort(t.nSuma, 0, 3);
  const QList<int> aOrder{103, 101, 106, 104, 102, 107, 105};
  EXPECT_EQ(t.grid.DisplayedRecords(), aOrder);
  // Record positions count from 1, so 103, the third row added, gives 3. CurrentDataSetRow counts
  // from 0, hence the "- 1" in the loop below.
  EXPECT_EQ(t.grid.DisplayedRecNos(), (QList<int>{3, 1, 6, 4, 2, 7, 5}));
  // Reads the record from the dataset, not from the grid, so it shows whether a move got through.
  auto current = [&] { return t.ds.FieldByName(QStringLiteral("cislo_subjektu")).AsInteger(); };
  // The steps run one after another on the same grid, so each expected record depends on the step
  // before. Next on the last row and Prior on the first stay where they are.
  const struct {
    void (TSYS_Grid::*pMove)();
    int nExpected;
    bool bFirst, bLast;
  } aSteps[] = {{&TSYS_Grid::First, 103, true, false}, {&TSYS_Grid::Next, 101, false, false},
                {&TSYS_Grid::Next, 106, false, false}, {&TSYS_Grid::Prior, 101, false, false},
                {&TSYS_Grid::Last, 105, false, true},  {&TSYS_Grid::Next, 105, false, true},
                {&TSYS_Grid::Prior, 107, false, false}, {&TSYS_Grid::First, 103, true, false},
                {&TSYS_Grid::Prior, 103, true, false}};
  for (const auto& s : aSteps) {
    (t.grid.*s.pMove)();
    SCOPED_TRACE(s.nExpected);
    EXPECT_EQ(current(), s.nExpected);
    EXPECT_EQ(t.grid.CurrentDataSetRow(), t.ds.RecNo() - 1);
    EXPECT_EQ(t.grid.AtFirst(), s.bFirst);
    EXPECT_EQ(t.grid.AtLast(), s.bLast);
  }
  // The dataset moved by someone else: the grid's current row follows.
  t.ds.SetRecNo(4);
  EXPECT_EQ(t.grid.CurrentDataSetRow(), 3);

  // Grouped: from a group row Next enters its first record, opening the group.
  t.grid.SetGroupIndex(t.nMesto, 0);
  t.grid.View().setCurrentIndex(t.Top(1));
  t.grid.Next();
  EXPECT_EQ(current(), 104); // Čadca, amounts descending
  EXPECT_TRUE(t.grid.View().isExpanded(t.Top(1)));
  // Three steps: to 102, to 107, then over Hurbanovo's group row straight to its document 106.
  t.grid.Next();
  t.grid.Next();
  t.grid.Next();
  EXPECT_EQ(current(), 106); // on into Hurbanovo

  // A record appended to the dataset appears in its place.
  t.ds.Append();
  t.ds.FieldByName(QStringLiteral("cislo_subjektu")).SetAsInteger(108);
  t.ds.FieldByName(QStringLiteral("mesto")).SetAsString(QStringLiteral("Cífer"));
  t.ds.FieldByName(QStringLiteral("suma")).SetAsCurrency(Amount("1"));
  t.ds.Post();
  EXPECT_EQ(t.grid.DisplayedRecords().mid(0, 3), (QList<int>{103, 108, 104}));
  EXPECT_EQ(t.grid.CurrentDataSetRow(), 7);

  // One row shown is both the first and the last.
  t.grid.SetGroupIndex(t.nMesto, -1);
  t.grid.SetFilterText(t.nNazov, QStringLiteral("gama"));
  t.grid.First();
  EXPECT_EQ(current(), 103);
  EXPECT_TRUE(t.grid.AtFirst());
  EXPECT_TRUE(t.grid.AtLast());
}

// A record's amount changed and posted: the row shows the new amount and the footer
// its new sum. In a list in the dataset's order the rows keep their places (the
// view is not rebuilt, so a long list costs no more per edit than a short one); a
// sorted, filtered or grouped list puts the row where it now belongs.
TEST(SYS_Grid, EditedRecordShowsItsValueAndTakesItsPlace) {
  const struct {
    const char* sName;
    // Arranges the list before the edit, so each case starts with the record in a different
    // setting.
    std::function<void(TDocuments&)> fPriprav;
    QList<int> aExpected; // records shown after Gama's amount became 1.00
    bool bRebuilt;
  } aCases[] = {
      {"in the dataset's order", [](TDocuments&) {}, {101, 102, 103, 104, 105, 106, 107}, false},
      {"amount descending", [](TDocuments& t) { t.grid.SetSort(t.nSuma, 0, 3); }, {101, 106, 104, 102, 107, 105, 103}, true},
      {"filtered by the amount 300.25", [](TDocuments& t) { t.grid.SetFilterText(t.nSuma, QStringLiteral("300,25")); },
       {}, true},
      {"grouped by state", [](TDocuments& t) { t.grid.SetGroupIndex(t.nStav, 0); }, {102, 104, 106, 101, 103, 105, 107}, true},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    TDocuments t;
    t.grid.SetSummary(t.nSuma, TSumTyp::Sum);
    t.grid.SetFooterVisible(true);
    c.fPriprav(t);
    t.grid.show();
    int nResets = 0;
    // Connected after the preparation, so the count holds resets caused by the edit and not those
    // of sorting, filtering or grouping.
    QObject::connect(&t.grid.Model(), &QAbstractItemModel::modelReset, [&] { ++nResets; });
    ASSERT_TRUE(t.ds.Locate(QStringLiteral("cislo_subjektu"), 103));
    t.ds.Edit();
    t.ds.FieldByName(QStringLiteral("suma")).SetAsCurrency(Amount("1"));
    t.ds.Post();
    EXPECT_EQ(t.Shown(), c.aExpected);
    EXPECT_EQ(nResets > 0, c.bRebuilt);
    // Under the filter the changed record no longer matches and the list is empty, so there is no
    // row left to check.
    if (c.aExpected.isEmpty())
      continue;
    // 551.50 - 300.25 + 1.00 = 252.25.
    EXPECT_EQ(t.grid.Model().FooterValue(t.nSuma).value<Currency>(), Amount("252.25"));
    // The record stays at row 2 of the dataset wherever the list shows it, so it is looked up by
    // that row and not by its place on screen.
    const QModelIndex gama = t.grid.Model().IndexOfDataSetRow(2, t.nSuma);
    EXPECT_EQ(t.grid.Model().data(gama).toString(), QStringLiteral("1,00"));
    EXPECT_EQ(t.grid.CurrentDataSetRow(), 2);
  }
}

namespace {

void ExpectSameLayout(const TGridLayout& a, const TGridLayout& b) {
  // Ends the function on a mismatch, since the loop would otherwise index beyond the shorter list.
  // ASSERT_EQ returns without a value, so the function has to stay void.
  ASSERT_EQ(a.aColumns.size(), b.aColumns.size());
  EXPECT_EQ(a.bFooter, b.bFooter);
  for (int i = 0; i < a.aColumns.size(); ++i) {
    const TGridColumnLayout &x = a.aColumns[i], &y = b.aColumns[i];
    SCOPED_TRACE(x.sField.toStdString());
    EXPECT_EQ(x.sField, y.sField);
    EXPECT_EQ(x.nIndex, y.nIndex);
    EXPECT_EQ(x.nWidth, y.nWidth);
    EXPECT_EQ(x.bVisible, y.bVisible);
    EXPECT_EQ(x.nGroupIndex, y.nGroupIndex);
    EXPECT_EQ(x.nSortIndex, y.nSortIndex);
    EXPECT_EQ(x.nSortOrder, y.nSortOrder);
    EXPECT_EQ(x.nSum, y.nSum);
    EXPECT_EQ(x.nGroupSum, y.nGroupSum);
  }
}

} // namespace

// Sets up one grid, hands its layout to a second one with the same columns and compares the two.
// The entries of a layout stand in screen order: after the move it is cislo_subjektu, suma, nazov,
// mesto, datum, stav, so entry 1 is suma and entry 5 is stav.
TEST(SYS_Grid, LayoutRoundTrip) {
  TDocuments a;
  a.grid.MoveColumn(a.nSuma, 1);
  a.grid.SetColumnWidth(a.nNazov, 3); // stored as 5
  a.grid.SetColumnWidth(a.nMesto, 130);
  a.grid.SetColumnVisible(a.nStav, false);
  // The width is set while the column is hidden and still has to reach the layout.
  a.grid.SetColumnWidth(a.nStav, 44);
  a.grid.SetGroupIndex(a.nMesto, 0);
  a.grid.SetSort(a.nDatum, 0, 3);
  a.grid.SetSummary(a.nSuma, TSumTyp::Sum, TSumTyp::Average);
  a.grid.SetFooterVisible(true);
  const TGridLayout l = a.grid.Layout();
  EXPECT_EQ(l.aColumns[1].sField, QStringLiteral("suma"));
  EXPECT_EQ(l.aColumns[2].nWidth, 5);
  EXPECT_EQ(l.aColumns[5].nWidth, 44);
  EXPECT_FALSE(l.aColumns[5].bVisible);

  TDocuments b;
  b.grid.SetLayout(l);
  ExpectSameLayout(b.grid.Layout(), l);
  EXPECT_TRUE(b.grid.FooterVisible());
  EXPECT_FALSE(b.grid.ColumnVisible(b.nStav));
  // The second grid was never grouped or given a summary directly, so the five towns and the sum
  // come from the layout.
  EXPECT_EQ(b.grid.Model().rowCount(), 5); // grouped by town
  EXPECT_EQ(b.grid.Model().FooterValue(b.nSuma).value<Currency>(), Amount("551.5"));
}

// Of the four entries only stav takes effect. An unknown field, a position past the last one and a
// name in other letter case are passed over, and the rest of the layout is still applied.
TEST(SYS_Grid, LayoutSkipsMissingColumnsAndPositionsBeyondTheLast) {
  TDocuments t;
  TGridLayout l;
  TGridColumnLayout missing;
  missing.sField = QStringLiteral("neexistuje");
  missing.nIndex = 0;
  missing.nWidth = 300;
  TGridColumnLayout beyond;
  beyond.sField = QStringLiteral("nazov");
  // Six columns have positions 0 to 5, so 6 lies just beyond the end. The whole entry is dropped,
  // including bVisible, and nazov stays visible at its width of 160.
  beyond.nIndex = 6;
  beyond.bVisible = false;
  TGridColumnLayout stav;
  stav.sField = QStringLiteral("stav");
  stav.nIndex = 0;
  stav.nWidth = 70;
  stav.nSortIndex = 0;
  stav.nSortOrder = 7; // any other value than 1 or 2: descending
  TGridColumnLayout upper;
  upper.sField = QStringLiteral("MESTO"); // names compare exactly
  upper.nIndex = 1;
  l.aColumns = {missing, beyond, stav, upper};
  t.grid.SetFooterVisible(true);
  t.grid.SetLayout(l); // the footer keeps its setting
  EXPECT_TRUE(t.grid.FooterVisible());
  EXPECT_EQ(t.grid.VisualIndex(t.nStav), 0);
  EXPECT_EQ(t.grid.ColumnWidth(t.nStav), 70);
  // Moving stav to the front shifts this column to 1. Had "MESTO" been taken for mesto, that
  // column would hold position 1.
  EXPECT_EQ(t.grid.VisualIndex(t.nCislo), 1);
  EXPECT_TRUE(t.grid.ColumnVisible(t.nNazov));
  EXPECT_EQ(t.grid.ColumnWidth(t.nNazov), 160);
  // The 7 given above is read back as 3, the value for descending order.
  EXPECT_EQ(t.grid.Layout().aColumns[0].nSortOrder, 3);
  EXPECT_EQ(t.Shown().mid(0, 4), (QList<int>{101, 103, 105, 107})); // posted first
}

// The grid is read through its export interface, which gives rows from top to bottom without
// regard to closed groups. Texts come formatted as on screen, and values come beside them in their
// own type.
TEST(SYS_Grid, ExportTableHasEveryRowWithGroupsExpanded) {
  TDocuments t;
  t.grid.SetTitle(QStringLiteral("Doklady"));
  t.grid.SetColumnVisible(t.nDatum, false);
  t.grid.SetGroupIndex(t.nMesto, 0);
  t.grid.SetSummary(t.nSuma, TSumTyp::Sum, TSumTyp::Sum);
  t.grid.SetFooterVisible(true);
  // Closes the groups first, so the rows counted below can't depend on what is open.
  t.grid.CollapseAll();
  const TSYS_ExportTable& e = t.grid;
  EXPECT_EQ(e.Title(), QStringLiteral("Doklady"));
  const QList<TExportColumn> aCols = e.Columns();
  // The hidden date column is left out, so suma is export column 3, although its grid number is 4.
  ASSERT_EQ(aCols.size(), 5);
  EXPECT_EQ(aCols[3].sCaption, QStringLiteral("Suma"));
  EXPECT_TRUE(aCols[3].bNumeric);
  EXPECT_FALSE(aCols[1].bNumeric);

  // Five groups with a header and a footer each, seven documents and the list's footer make 18
  // rows.
  ASSERT_EQ(e.RowCount(), 5 * 2 + 7 + 1);
  using K = TExportRowKind;
  const QList<K> aKinds{K::Group, K::Data, K::GroupFooter, K::Group, K::Data, K::Data, K::Data, K::GroupFooter,
                        K::Group, K::Data, K::GroupFooter, K::Group, K::Data, K::GroupFooter,
                        K::Group, K::Data, K::GroupFooter, K::Footer};
  for (int r = 0; r < e.RowCount(); ++r)
    EXPECT_EQ(e.Row(r).nKind, aKinds[r]) << r;
  // Cífer takes rows 0 to 2 with header, document and footer, so row 3 is the header of Čadca.
  const TExportRow g = e.Row(3);
  EXPECT_EQ(g.nLevel, 0);
  EXPECT_EQ(g.aTexts[0], QStringLiteral("Mesto: Čadca (3)"));
  // Row 4 is record 102 and row 5 is 104. Documents lie one level below their group row.
  const TExportRow d = e.Row(5);
  EXPECT_EQ(d.nLevel, 1);
  EXPECT_EQ(d.aTexts, (QStringList{QStringLiteral("104"), QStringLiteral("Delta"), QStringLiteral("Čadca"),
                                   QStringLiteral("45,00"), QStringLiteral("N")}));
  EXPECT_EQ(d.aValues[3].value<Currency>(), Amount("45"));
  EXPECT_EQ(e.Row(7).aTexts[3], QStringLiteral("85,00"));
  EXPECT_EQ(e.Row(7).aValues[3].value<Currency>(), Amount("85"));
  const TExportRow f = e.Row(17);
  EXPECT_EQ(f.nLevel, 0);
  EXPECT_EQ(f.aTexts[3], QStringLiteral("551,50"));
  EXPECT_EQ(f.aValues[3].value<Currency>(), Amount("551.5"));

  // Takes away just the last row; the group footers stay.
  t.grid.SetFooterVisible(false);
  EXPECT_EQ(e.RowCount(), 17);
}

// The callback is asked by dataset row and its style comes back through the model's roles. The
// list is neither sorted nor grouped here, so row numbers of model and dataset agree.
TEST(SYS_Grid, RowStylesAndEvenRows) {
  TDocuments t;
  const int nStav = t.ds.FieldByName(QStringLiteral("stav")).Index();
  t.grid.SetRowStyle([&](int nRow) {
    // Row 5 is record 106 with state N; this test comes before the one by state, so the row is
    // bold and not red.
    if (nRow == 5)
      return TGridRowStyle::Bold;
    return t.ds.RowText(nRow, nStav) == QStringLiteral("R") ? TGridRowStyle::Green : TGridRowStyle::Red;
  });
  TSYS_GridModel& m = t.grid.Model();
  EXPECT_EQ(m.data(m.index(0, 2), Qt::BackgroundRole).value<QColor>(), QColor(191, 240, 202));
  EXPECT_EQ(m.data(m.index(1, 2), Qt::BackgroundRole).value<QColor>(), QColor(255, 168, 168));
  EXPECT_TRUE(m.data(m.index(5, 2), Qt::FontRole).value<QFont>().bold());
  // Bold gives no background of its own, which leaves the row to the view's alternating colours.
  EXPECT_FALSE(m.data(m.index(5, 2), Qt::BackgroundRole).isValid());
  EXPECT_TRUE(t.grid.View().alternatingRowColors());
  EXPECT_EQ(t.grid.View().palette().color(QPalette::AlternateBase), QColor(241, 251, 255));
  // The role may hold vertical alignment bits too, so only the bit for the right side is compared.
  EXPECT_EQ(m.data(m.index(0, t.nSuma), Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);
  EXPECT_FALSE(m.flags(m.index(0, 1)) & Qt::ItemIsEditable);
}

namespace {

// Pixels in the top band of the list area that differ from its background.
int InkAtTop(TSYS_Grid& grid) {
  QApplication::processEvents();
  const QImage img = grid.View().viewport()->grab().toImage();
  const QRgb bg = img.pixel(img.width() - 2, img.height() - 2);
  int n = 0;
  for (int y = 0; y < 40 && y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      n += img.pixel(x, y) != bg;
  return n;
}

} // namespace

// Covers two ways to an empty list: a filter that no record passes and a dataset without rows. The
// test looks for drawn pixels, as the text is no row of the model and rowCount stays 0.
TEST(SYS_Grid, EmptyListShowsItsText) {
  TDocuments t;
  t.grid.show();
  t.grid.SetFilterText(t.nNazov, QStringLiteral("nič také"));
  ASSERT_EQ(t.grid.Model().rowCount(), 0);
  EXPECT_GT(InkAtTop(t.grid), 30);

  TSYS_DataSet empty;
  empty.AddField(QStringLiteral("nazov"), TFieldType::String, 20);
  empty.CreateDataSet();
  TSYS_Grid g;
  g.SetDataSet(&empty);
  g.AddColumn(QStringLiteral("nazov"));
  g.resize(400, 200);
  g.show();
  EXPECT_GT(InkAtTop(g), 30);
}

// Return and a double click each emit EditRequested once, while Shift+Return doesn't. The grid
// leaves the editing to whoever is connected, so the dataset remains in Browse.
TEST(SYS_Grid, DoubleClickAndEnterAskToEditTheRecord) {
  TDocuments t;
  t.grid.show();
  int nEdits = 0;
  QObject::connect(&t.grid, &TSYS_Grid::EditRequested, [&] { ++nEdits; });
  QTreeView& v = t.grid.View();
  v.setCurrentIndex(t.grid.Model().index(2, 1));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&v, &enter);
  QKeyEvent shiftEnter(QEvent::KeyPress, Qt::Key_Return, Qt::ShiftModifier);
  QApplication::sendEvent(&v, &shiftEnter);
  EXPECT_EQ(nEdits, 1);
  // The click has to hit the row, so its point is taken from the row's rectangle in viewport
  // coordinates.
  const QPoint p = v.visualRect(t.grid.Model().index(2, 1)).center();
  QMouseEvent dbl(QEvent::MouseButtonDblClick, p, v.viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(v.viewport(), &dbl);
  EXPECT_EQ(nEdits, 2);
  EXPECT_EQ(t.ds.State(), TDataSetState::Browse);
}

// The inner block destroys the dataset while the grid lives on. The grid has to let go of it by
// itself: its pointer becomes null, and both rows and selection are emptied.
TEST(SYS_Grid, OutlivesItsDataSet) {
  TSYS_Grid g;
  {
    TSYS_DataSet ds;
    ds.AddField(QStringLiteral("cislo_subjektu"), TFieldType::Integer);
    ds.CreateDataSet();
    for (int n : {7, 8}) {
      ds.Append();
      ds.Field(0).SetAsInteger(n);
      ds.Post();
    }
    g.SetDataSet(&ds);
    g.AddColumn(QStringLiteral("cislo_subjektu"));
    // Groups by the only column, so each record gets a group of its own, and marking gives 0, 7,
    // 0, 8.
    g.SetGroupIndex(0, 0);
    g.SelectAll();
    ASSERT_EQ(g.MarkedRecords(), (QList<int>{0, 7, 0, 8}));
  }
  EXPECT_EQ(g.DataSet(), nullptr);
  EXPECT_EQ(g.Model().rowCount(), 0);
  EXPECT_TRUE(g.MarkedRecords().isEmpty());
  EXPECT_EQ(g.RowCount(), 0);
}

// A grouped list whose dataset closes or loses rows (a refresh, a new retrieval)
// is rebuilt without reading the rows that are gone; open groups stay open.
TEST(SYS_Grid, GroupedListSurvivesFewerRows) {
  TSYS_DataSet ds;
  ds.AddField(QStringLiteral("cislo_subjektu"), TFieldType::Integer);
  ds.AddField(QStringLiteral("obec"), TFieldType::String, 20);
  ds.CreateDataSet();
  for (int n = 1; n <= 6; ++n) {
    ds.Append();
    ds.Field(0).SetAsInteger(n);
    // Odd numbers go to Nitra and even ones to Trnava, three records in each group.
    ds.Field(1).SetAsString(n % 2 ? QStringLiteral("Nitra") : QStringLiteral("Trnava"));
    ds.Post();
  }
  TSYS_Grid g;
  g.SetDataSet(&ds);
  g.AddColumn(QStringLiteral("cislo_subjektu"));
  g.AddColumn(QStringLiteral("obec"));
  g.SetGroupIndex(1, 0);
  g.View().expandAll();
  ds.Last();
  // Each Delete reaches the grid while it is grouped and open, until two of the six records are
  // left.
  while (ds.RecordCount() > 2)
    ds.Delete();
  EXPECT_EQ(g.DisplayedRecNos().size(), 2);
  ds.Close();
  EXPECT_EQ(g.Model().rowCount(), 0);
  // Opens the same dataset again with the fields defined above. The grid was neither attached nor
  // grouped anew, yet the new record comes under a group row, hence 0 before 9.
  ds.CreateDataSet();
  ds.Append();
  ds.Field(0).SetAsInteger(9);
  ds.Field(1).SetAsString(QStringLiteral("Nitra"));
  ds.Post();
  g.SelectAll();
  EXPECT_EQ(g.MarkedRecords(), (QList<int>{0, 9}));
}
