// The overview grid over 100 000 in-memory rows: the first painted screen against
// filling the dataset, then grouping with group footers and the footer, sorting and
// filtering. With "--png FILE" it instead writes a picture of a small grouped grid.
#include "BenchApp.h"
#include "BenchFigures.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Each run builds a fresh dataset and grid and times seven steps, each starting from the state the
// previous one left: fill, first paint, group, regroup, sort, sort again, filter. Their order is
// therefore part of what is measured. The best time of each step is printed beside its ratio to
// the fill time. With --png, Picture builds a small fixed dataset instead and saves the rendered
// grid.
constexpr int nRows = 100000;
constexpr int nRuns = 5;

// Fill picks from this list with % 25 and from the names below with % 16, so a change in either
// list's length needs the matching change there.
const char* const aTowns[] = {"Bratislava", "Košice", "Prešov", "Žilina", "Banská Bystrica", "Nitra", "Trnava",
                              "Trenčín", "Martin", "Poprad", "Prievidza", "Zvolen", "Považská Bystrica",
                              "Michalovce", "Spišská Nová Ves", "Komárno", "Levice", "Humenné", "Bardejov",
                              "Liptovský Mikuláš", "Čadca", "Chotín", "Šaľa", "Ružomberok", "Piešťany"};
const char* const aNames[] = {"Ábel", "Baláž", "Čierny", "Ďurica", "Horváth", "Chovanec", "Kováč", "Ľupták",
                              "Novák", "Šimko", "Tóth", "Varga", "Zeman", "Žiak", "Oravec", "Polák"};

// The order of the fields is a contract: Fill and Picture address them by index, from 0 for
// cislo_subjektu to 6 for stav.
std::unique_ptr<TSYS_DataSet> NewDataSet() {
  auto ds = std::make_unique<TSYS_DataSet>();
  ds->AddField(QStringLiteral("cislo_subjektu"), TFieldType::Integer);
  ds->AddField(QStringLiteral("refer"), TFieldType::String, 20);
  ds->AddField(QStringLiteral("nazov"), TFieldType::String, 60);
  ds->AddField(QStringLiteral("mesto"), TFieldType::String, 40);
  ds->AddField(QStringLiteral("datum"), TFieldType::Date);
  ds->AddField(QStringLiteral("suma"), TFieldType::Currency).DisplayFormat = QStringLiteral("#,##0.00");
  ds->AddField(QStringLiteral("stav"), TFieldType::String, 1);
  ds->CreateDataSet();
  return ds;
}

// Rows that look like an overview of invoices, the same every run.
void Fill(TSYS_DataSet& ds, int nCount) {
  TSYS_Field &cislo = ds.Field(0), &refer = ds.Field(1), &nazov = ds.Field(2), &mesto = ds.Field(3),
             &datum = ds.Field(4), &suma = ds.Field(5), &stav = ds.Field(6);
  quint32 nSeed = 12345;
  // A linear congruential generator whose unsigned arithmetic wraps at 2^32. The fixed seed
  // repeats the same data in each run: the first draw is 87628868, and % 16 gives 4, Horváth.
  // Adding, removing or reordering draws changes all the values that follow.
  auto next = [&] { return nSeed = nSeed * 1664525u + 1013904223u; };
  ds.DisableControls();
  for (int i = 0; i < nCount; ++i) {
    ds.Append();
    cislo.SetAsInteger(i + 1);
    refer.SetAsString(QStringLiteral("FA%1").arg(i + 1, 6, 10, QLatin1Char('0')));
    nazov.SetAsString(QStringLiteral("%1 %2 s.r.o.").arg(QString::fromUtf8(aNames[next() % 16])).arg(next() % 5000));
    mesto.SetAsString(QString::fromUtf8(aTowns[next() % 25]));
    // 2024 is a leap year, so offsets 0 to 365 reach from 1 January to 31 December.
    datum.SetAsDate(QDate(2024, 1, 1).addDays(int(next() % 366)));
    suma.SetAsCurrency(Currency::FromRaw(qint64(next() % 100000000)));
    // Remainders 1 and 2 give "R" and 0 gives "N", so about a third of the rows are "N".
    stav.SetAsString(next() % 3 ? QStringLiteral("R") : QStringLiteral("N"));
    ds.Post();
  }
  ds.EnableControls();
  // Appending leaves the cursor on the last row; the grid should open at the first.
  ds.First();
}

// The grid's column numbers follow the order of these calls, not that of the dataset's fields: the
// amount is column 4 but field 5, and stav is column 5 but field 6. The grouping, sorting, summary
// and filter calls below use column numbers.
void AddColumns(TSYS_Grid& g) {
  g.AddColumn(QStringLiteral("refer"), QStringLiteral("Číslo dokladu"), 110);
  g.AddColumn(QStringLiteral("nazov"), QStringLiteral("Odberateľ"), 220);
  g.AddColumn(QStringLiteral("mesto"), QStringLiteral("Mesto"), 140);
  g.AddColumn(QStringLiteral("datum"), QStringLiteral("Dátum"), 90);
  g.AddColumn(QStringLiteral("suma"), QStringLiteral("Suma"), 110);
  g.AddColumn(QStringLiteral("stav"), QStringLiteral("Stav"), 50);
  g.AddColumn(QStringLiteral("cislo_subjektu"), QStringLiteral("cislo_subjektu"), 80);
}

// The return value becomes the exit code of the process: 0 when the image was saved, 1 when it was
// not.
int Picture(const QString& sFile) {
  std::unique_ptr<TSYS_DataSet> ds = NewDataSet();
  struct TRow {
    const char* sRefer;
    const char* sNazov;
    const char* sMesto;
    QDate d;
    const char* sSuma;
    const char* sStav;
  };
  const TRow aRows[] = {
      {"FA2024001", "Agrodružstvo Čadca", "Čadca", QDate(2024, 1, 12), "1250.00", "R"},
      {"FA2024002", "Ďurica a syn, s.r.o.", "Žilina", QDate(2024, 1, 15), "318.40", "N"},
      {"FA2024003", "Horváth Ľubomír", "Čadca", QDate(2024, 2, 1), "86.90", "R"},
      {"FA2024004", "Stavebniny Šaľa a.s.", "Žilina", QDate(2024, 2, 3), "12480.55", "R"},
      {"FA2024005", "Chovanec Peter", "Čadca", QDate(2024, 2, 20), "540.00", "N"},
      {"FA2024006", "Kováčik & partneri", "Žilina", QDate(2024, 3, 8), "2100.00", "R"},
      {"FA2024007", "Tóth Mária – účtovníctvo", "Žilina", QDate(2024, 3, 11), "75.25", "R"},
  };
  int n = 0;
  for (const TRow& r : aRows) {
    ds->Append();
    ds->Field(0).SetAsInteger(++n);
    ds->Field(1).SetAsString(QString::fromUtf8(r.sRefer));
    ds->Field(2).SetAsString(QString::fromUtf8(r.sNazov));
    ds->Field(3).SetAsString(QString::fromUtf8(r.sMesto));
    ds->Field(4).SetAsDate(r.d);
    ds->Field(5).SetAsCurrency(Currency(QString::fromLatin1(r.sSuma)));
    ds->Field(6).SetAsString(QString::fromLatin1(r.sStav));
    ds->Post();
  }
  ds->First();
  TSYS_Grid g;
  g.SetDataSet(ds.get());
  AddColumns(g);
  g.SetColumnVisible(6, false);
  g.SetGroupIndex(2, 0);
  // Grouped by town, the amounts add up to 1876.90 for Čadca's three rows and 14974.20 for
  // Žilina's four, 16851.10 in all, which helps when checking the picture.
  g.SetSummary(4, TSumTyp::Sum, TSumTyp::Sum);
  g.SetSummary(0, TSumTyp::Count, TSumTyp::Count);
  g.SetFooterVisible(true);
  // The 6 here is a dataset field, stav, unlike the hidden grid column 6 above. The lambda refers
  // to ds, which is declared before the grid and so is destroyed after it.
  g.SetRowStyle([&](int nRow) {
    return ds->RowText(nRow, 6) == QStringLiteral("N") ? TGridRowStyle::Red : TGridRowStyle::Default;
  });
  g.resize(760, 420);
  g.show();
  g.ExpandAll();
  g.Next();
  // Pending show and layout events are handled before the grid is rendered into the image.
  QApplication::processEvents();
  return g.grab().toImage().save(sFile) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv, false);
  const QStringList aArgs = QCoreApplication::arguments();
  // The program name counts as an argument, so exactly one file name has to follow --png; any
  // other command line runs the benchmark.
  if (aArgs.size() == 3 && aArgs[1] == QStringLiteral("--png"))
    return Picture(aArgs[2]);

  std::vector<double> aFill, aFirst, aGroup, aRegroup, aSortText, aResort, aFilter;
  for (int nRun = 0; nRun < nRuns; ++nRun) {
    // A new dataset for each run makes the first paint, grouping and sort start without anything
    // kept from the run before.
    std::unique_ptr<TSYS_DataSet> ds = NewDataSet();
    QElapsedTimer t;
    t.start();
    Fill(*ds, nRows);
    aFill.push_back(Ms(t));

    t.start();
    TSYS_Grid g;
    g.SetDataSet(ds.get());
    AddColumns(g);
    g.resize(1200, 800);
    // The grab that follows renders the widget at once, so the painting is included in the time
    // without running an event loop. The later steps end with a grab for the same reason.
    g.show();
    (void)g.grab();
    aFirst.push_back(Ms(t));

    // Grouping by the town with a group-footer sum and the footer: the first time
    // also ranks the column's texts.
    t.start();
    // The grouping and the summary are set as one update of the model; each BeginUpdate needs its
    // EndUpdate.
    g.Model().BeginUpdate();
    g.SetGroupIndex(2, 0);
    g.SetSummary(4, TSumTyp::Sum, TSumTyp::Sum);
    g.Model().EndUpdate();
    g.SetFooterVisible(true);
    (void)g.grab();
    aGroup.push_back(Ms(t));

    // Ungrouped and grouped again: the ranks are kept.
    t.start();
    // Index -1 takes the town out of the grouping. Nothing is painted between the two calls, so
    // one paint of the final state is timed.
    g.SetGroupIndex(2, -1);
    g.SetGroupIndex(2, 0);
    (void)g.grab();
    aRegroup.push_back(Ms(t));

    t.start();
    g.SetSort(1, 0, 2); // names: 80 000 different texts
    (void)g.grab();
    aSortText.push_back(Ms(t));

    t.start();
    g.SetSort(1, 0, 3);
    // The second argument is the place in the sort order: the name stays first (0) and the amount
    // follows (1). In the third, 3 sorts down, as the printed label says of the name.
    g.SetSort(4, 1, 2);
    (void)g.grab();
    aResort.push_back(Ms(t));

    t.start();
    // The grouping and both sorts are still in force while the filter is applied. The text is in
    // lower case though the data has "Kováč", so the step relies on matching without regard to
    // case.
    g.SetFilterText(1, QStringLiteral("kováč"));
    (void)g.grab();
    aFilter.push_back(Ms(t));
    // An empty result would make the filter look fast for the wrong reason, so it is reported,
    // though its time is still recorded.
    if (g.Model().DisplayedCount() == 0)
      std::printf("filter found nothing\n");
  }
  // The best time is taken for each step separately, so the printed figures may come from
  // different runs. A step of 150 ms against a fill of 300 ms prints 0.50 x fill.
  const double nFill = Best(aFill);
  std::printf("grid over %d in-memory rows x 7 columns, best of %d runs (ms)\n", nRows, nRuns);
  std::printf("  fill the dataset (Append/Post)          %8.1f\n", nFill);
  std::printf("  first painted screen of the grid        %8.1f  (%.2f x fill)\n", Best(aFirst), Best(aFirst) / nFill);
  std::printf("  group by town, group footers + footer   %8.1f  (%.2f x fill)\n", Best(aGroup), Best(aGroup) / nFill);
  std::printf("  ungroup and group again                 %8.1f  (%.2f x fill)\n", Best(aRegroup), Best(aRegroup) / nFill);
  std::printf("  sort by name (first time)               %8.1f  (%.2f x fill)\n", Best(aSortText), Best(aSortText) / nFill);
  std::printf("  sort by name down, then amount          %8.1f  (%.2f x fill)\n", Best(aResort), Best(aResort) / nFill);
  std::printf("  filter row on name                      %8.1f  (%.2f x fill)\n", Best(aFilter), Best(aFilter) / nFill);
  return 0;
}
