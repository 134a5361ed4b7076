// The overview of 100 000 sample partners in its folder window against the database:
// the time to the first painted screen against opening the same list statement in a
// bare dataset, grouping by the town with a footer sum, and paging through the list.
#include "BenchApp.h"
#include "BenchFigures.h"
#include "BenchDatabase.h"
#include "support/SampleModule.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/shell/SYS_PrehladForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int nRows = 100000;
constexpr int nRuns = 5;
constexpr int nPages = 200;

// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
public:
  int nPaints = 0;

protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint)
      ++nPaints;
    return QObject::eventFilter(o, e);
  }
};

// The folder window of the sample partners, listed, shown and painted once.
struct TWindow {
  TSYS_PrehladForm form{nullptr};
  TPaintCounter painted;

  TWindow() {
    if (!form.Enter(SampleModule::nZlozka, QString(), false))
      throw EKolmar(QStringLiteral("the folder window did not open"));
    Grid().View().viewport()->installEventFilter(&painted);
    form.resize(1200, 800);
    form.show();
    Paint();
  }
  ~TWindow() { form.close(); }
  TSYS_Grid& Grid() { return *form.GetFormGrid()->DevGrid; }
  // Waits until the grid's rows have been painted on the screen again.
  void Paint() {
    const int nBefore = painted.nPaints;
    Grid().View().viewport()->update();
    QElapsedTimer t;
    t.start();
    while (painted.nPaints == nBefore) {
      if (t.elapsed() > 5000)
        throw EKolmar(QStringLiteral("the grid was not painted"));
      QCoreApplication::processEvents();
    }
  }
};

// The sample partners in a client database, and the working session on it.
struct TSession : TBenchSession {
  Currency kredit; // the server's sum of every partner's credit

  TSession() {
    SampleModule::Install(owner);
    SampleModule::AddPartners(owner, nRows);
    owner.ExecScript(QStringLiteral("ANALYZE ksz.subjekty; ANALYZE ksz.smp_partner"));
    kredit = owner.Exec(QStringLiteral("SELECT sum(kredit) FROM ksz.smp_partner")).AsCurrency(0, 0);
  }
};

double DataSetOpen(const QStringList& aSql) {
  TSYS_DataSet ds(&SYS_ConnectionForm->SQLConnect);
  ds.SQL = aSql;
  QElapsedTimer t;
  t.start();
  ds.Open();
  const double ms = Ms(t);
  if (ds.RecordCount() != nRows)
    throw EKolmar(QStringLiteral("the dataset holds %1 rows").arg(ds.RecordCount()));
  return ms;
}

// From creating the folder window to its first painted screen.
double WindowOpen(QStringList& aSql) {
  QElapsedTimer t;
  t.start();
  TWindow w;
  const double ms = Ms(t);
  aSql = w.form.GetFormGrid()->Hlavicka.SQL;
  if (w.Grid().Model().DisplayedCount() != nRows)
    throw EKolmar(QStringLiteral("the overview lists %1 rows").arg(w.Grid().Model().DisplayedCount()));
  return ms;
}

// Grouping by the town with a group-footer and footer sum of the credit, painted.
double Group(TWindow& w, const Currency& kredit) {
  TSYS_Grid& g = w.Grid();
  const int nObec = g.FindColumn(QStringLiteral("obec")), nKredit = g.FindColumn(QStringLiteral("kredit"));
  QElapsedTimer t;
  t.start();
  g.Model().BeginUpdate();
  g.SetGroupIndex(nObec, 0);
  g.SetSummary(nKredit, TSumTyp::Sum, TSumTyp::Sum);
  g.Model().EndUpdate();
  g.SetFooterVisible(true);
  w.Paint();
  const double ms = Ms(t);
  if (g.Model().rowCount() != 5)
    throw EKolmar(QStringLiteral("%1 groups instead of 5 towns").arg(g.Model().rowCount()));
  if (g.Model().FooterValue(nKredit).value<Currency>() != kredit)
    throw EKolmar(QStringLiteral("the footer sum is not the server's"));
  return ms;
}

void Ungroup(TWindow& w) {
  TSYS_Grid& g = w.Grid();
  g.SetFooterVisible(false);
  g.Model().BeginUpdate();
  g.SetGroupIndex(g.FindColumn(QStringLiteral("obec")), -1);
  g.SetSummary(g.FindColumn(QStringLiteral("kredit")), TSumTyp::None, TSumTyp::None);
  g.Model().EndUpdate();
}

// Page Down in the grid nPages times, each page painted at once; ms per page.
double PageDown(TWindow& w) {
  QTreeView& v = w.Grid().View();
  v.setFocus();
  w.Grid().First();
  const int nStart = w.Grid().CurrentDataSetRow(), nPainted = w.painted.nPaints;
  QElapsedTimer t;
  t.start();
  for (int i = 0; i < nPages; ++i) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(&v, &e);
    v.viewport()->repaint();
  }
  const double ms = Ms(t) / nPages;
  if (w.Grid().CurrentDataSetRow() == nStart)
    throw EKolmar(QStringLiteral("Page Down did not move"));
  if (w.painted.nPaints - nPainted < nPages)
    throw EKolmar(QStringLiteral("the pages were not painted"));
  if (!v.viewport()->findChildren<QWidget*>().isEmpty())
    throw EKolmar(QStringLiteral("the rows hold widgets of their own"));
  return ms;
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  try {
    TSession session;
    QStringList aSql;
    WindowOpen(aSql); // warms the server's cache and the first-use costs
    DataSetOpen(aSql);
    std::vector<double> aDataSet, aWindow, aGroup, aRegroup, aFlatPage, aGroupPage;
    for (int nRun = 0; nRun < nRuns; ++nRun) {
      aDataSet.push_back(DataSetOpen(aSql));
      aWindow.push_back(WindowOpen(aSql));
      TWindow w;
      aFlatPage.push_back(PageDown(w));
      aGroup.push_back(Group(w, session.kredit));
      w.Grid().ExpandAll();
      aGroupPage.push_back(PageDown(w));
      Ungroup(w);
      aRegroup.push_back(Group(w, session.kredit));
      Ungroup(w); // the window stores its layout when it closes: the next one opens ungrouped
    }
    const double nDataSet = Best(aDataSet), nWindow = Best(aWindow), nGroup = Best(aGroup);
    auto verdict = [](bool b) { return b ? "met" : "MISSED"; };
    std::printf("overview of %d sample partners in the folder window, best / median of %d runs (ms)\n", nRows,
                nRuns);
    std::printf("  TSYS_DataSet::Open of the list statement   %8.1f / %8.1f\n", nDataSet, Median(aDataSet));
    std::printf("  folder window to its first painted screen  %8.1f / %8.1f   ratio %.2f (goal <= 2: %s)\n", nWindow,
                Median(aWindow), nWindow / nDataSet, verdict(nWindow <= 2 * nDataSet));
    std::printf("  group by obec, sum of kredit, painted      %8.1f / %8.1f   ratio %.2f (goal <= 500 ms: %s)\n",
                nGroup, Median(aGroup), nGroup / nDataSet, verdict(nGroup <= 500));
    std::printf("  ungrouped and grouped again, painted       %8.1f / %8.1f   ratio %.2f\n", Best(aRegroup),
                Median(aRegroup), Best(aRegroup) / nDataSet);
    std::printf("  Page Down and paint, per page (%d pages)  %8.2f / %8.2f\n", nPages, Best(aFlatPage),
                Median(aFlatPage));
    std::printf("  the same grouped, all groups expanded      %8.2f / %8.2f\n", Best(aGroupPage), Median(aGroupPage));
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.Text()));
    return 1;
  }
}
