// Opening an overview-sized result into TSYS_DataSet against reading the same rows
// with a bare forward-only QSqlQuery, and the dataset's memory against the rows' text.
#include "BenchApp.h"
#include "BenchFigures.h"
#include "BenchData.h"
#include "BenchDatabase.h"
#include "system/data/datasets/SYS_DataSet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

constexpr int nRows = 100000;
constexpr int nRuns = 9;

QSqlDatabase BareConnection(const TConnectInfo& i) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench_bare"));
  db.setHostName(i.sHost);
  db.setPort(i.nPort);
  db.setDatabaseName(i.sDatabase);
  db.setUserName(i.sUser);
  db.setPassword(i.sPassword);
  if (!db.open() || !QSqlQuery(db).exec(QStringLiteral("SET ROLE kolmar_admin")))
    throw EKolmar(db.lastError().text());
  return db;
}

// Every value of every row through a forward-only QSqlQuery; milliseconds. It keeps
// none of them, where the dataset keeps every row.
double BareRead(const QSqlDatabase& db, qint64& nSink) {
  QElapsedTimer t;
  t.start();
  QSqlQuery q(db);
  q.setForwardOnly(true);
  q.setNumericalPrecisionPolicy(QSql::HighPrecision);
  if (!q.exec(QString::fromLatin1(sBenchRowsSelect)))
    throw EKolmar(q.lastError().text());
  const int nCols = q.record().count();
  while (q.next())
    for (int i = 0; i < nCols; ++i)
      nSink += q.value(i).isNull() ? 0 : 1;
  return Ms(t);
}

std::unique_ptr<TSYS_DataSet> NewDataSet(TSYS_Connection& c) {
  auto ds = std::make_unique<TSYS_DataSet>(&c);
  ds->SQL = QStringList{QString::fromLatin1(sBenchRowsSelect)};
  return ds;
}

double DataSetOpen(TSYS_Connection& c, qint64& nSink) {
  const std::unique_ptr<TSYS_DataSet> ds = NewDataSet(c);
  QElapsedTimer t;
  t.start();
  ds->Open();
  const double ms = Ms(t);
  nSink += ds->RecordCount();
  return ms;
}

qint64 HeapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return qint64(m.uordblks + m.hblkhd); // small blocks and mmapped ones
}

// Heap bytes an open dataset holds (the statement's result is freed by then).
qint64 DataSetMemory(TSYS_Connection& c) {
  const qint64 nBefore = HeapInUse();
  const std::unique_ptr<TSYS_DataSet> ds = NewDataSet(c);
  ds->Open();
  return HeapInUse() - nBefore;
}

// The sum of the server's text lengths of all values.
qint64 TextSize(TSYS_Connection& c) {
  const TSYS_Result r = c.Exec(QString::fromLatin1(sBenchRowsSelect));
  qint64 n = 0;
  for (int row = 0; row < r.RowCount(); ++row)
    for (int col = 0; col < r.ColumnCount(); ++col)
      n += r.RawLength(row, col);
  return n;
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv, false);
  try {
    TBenchDatabase db;
    TSYS_Connection c(QStringLiteral("bench"));
    db.Connect(c);
    CreateBenchRows(c, nRows);
    const QSqlDatabase bare = BareConnection(db.Info());

    qint64 nSink = 0;
    BareRead(bare, nSink); // warm the server's cache
    DataSetOpen(c, nSink);
    std::vector<double> aBare, aDataSet;
    for (int i = 0; i < nRuns; ++i) {
      aBare.push_back(BareRead(bare, nSink));
      aDataSet.push_back(DataSetOpen(c, nSink));
    }
    const qint64 nText = TextSize(c), nMemory = DataSetMemory(c);

    std::printf("open %d rows x 10 columns (ints, texts, numeric, dates), best / median of %d runs\n", nRows, nRuns);
    std::printf("  bare forward-only QSqlQuery, every value   %8.1f / %8.1f ms\n", Best(aBare), Median(aBare));
    std::printf("  TSYS_DataSet::Open                         %8.1f / %8.1f ms   ratio %.2f / %.2f (target <= 1.2)\n",
                Best(aDataSet), Median(aDataSet), Best(aDataSet) / Best(aBare), Median(aDataSet) / Median(aBare));
    std::printf("memory of the open dataset\n");
    std::printf("  server text of the values                  %8.2f MB\n", double(nText) / 1e6);
    std::printf("  dataset on the heap                        %8.2f MB   ratio %.2f (target <= 3)\n",
                double(nMemory) / 1e6, double(nMemory) / double(nText));
    return nSink > 0 ? 0 : 1;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.Text()));
    return 1;
  }
}
