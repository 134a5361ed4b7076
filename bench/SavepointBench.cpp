// 10 000 single-row INSERTs in one transaction through TSYS_Connection::Exec, with
// the statement savepoints and without them.
#include "BenchApp.h"
#include "BenchDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Each call of Inserts switches the connection's savepoint mode, fills bench_ins inside one
// transaction and rolls it back. main creates the table outside that transaction, so it survives
// the rollbacks, and runs both modes in turn on the same connection.
constexpr int nInserts = 10000;
constexpr int nRuns = 3;

// Milliseconds of the inserts; the transaction is rolled back, so every run starts empty.
double Inserts(TSYS_Connection& c, bool bSavepoints) {
  c.SetSavepoints(bSavepoints);
  QElapsedTimer t;
  t.start();
  c.Begin();
  // The ids 1 to 10 000 satisfy the primary key within a run. The dates wrap after a year: i = 364
  // gives 31 December 2026 and i = 365 is 1 January again.
  for (int i = 1; i <= nInserts; ++i)
    c.Exec(QStringLiteral("INSERT INTO bench_ins (id, nazov, suma, datum) VALUES (:id, :nazov, :suma, :datum)"),
           {{QStringLiteral("id"), i},
            {QStringLiteral("nazov"), QStringLiteral("Položka %1").arg(i)},
            {QStringLiteral("suma"), CurrVar(Currency::FromRaw(qint64(i) * 12345))},
            {QStringLiteral("datum"), QDate(2026, 1, 1).addDays(i % 365)}});
  // Read before Rollback, so the time includes Begin and the inserts but not the undoing.
  const double ms = double(t.nsecsElapsed()) / 1e6;
  c.Rollback();
  return ms;
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv, false);
  try {
    TBenchDatabase db;
    TSYS_Connection c(QStringLiteral("bench"));
    db.Connect(c);
    c.ExecScript(QStringLiteral(
        "CREATE TABLE bench_ins (id int PRIMARY KEY, nazov varchar(50), suma numeric(19,4), datum date)"));
    Inserts(c, true); // warm up
    std::vector<double> aOn, aOff;
    for (int i = 0; i < nRuns; ++i) {
      aOff.push_back(Inserts(c, false));
      aOn.push_back(Inserts(c, true));
    }
    // The smallest time of each mode is compared: 400 ms without and 700 ms with savepoints print
    // a ratio of 1.75. The target is only printed and does not affect the exit code.
    const double nOff = *std::min_element(aOff.begin(), aOff.end());
    const double nOn = *std::min_element(aOn.begin(), aOn.end());
    std::printf("%d single-row INSERTs in one transaction, best of %d runs\n", nInserts, nRuns);
    std::printf("  without statement savepoints               %8.1f ms\n", nOff);
    std::printf("  with statement savepoints                  %8.1f ms   ratio %.2f (target <= 2)\n", nOn,
                nOn / nOff);
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.Text()));
    return 1;
  }
}
