// Saving a document of 1 000 lines from code, the way posting and payroll build
// documents (a hidden form: reset, header fields, then per line FResetPolozka and
// line fields), against inserting the same 1 000 rows with one multi-row INSERT in
// the same run. Printed as ratios (the median of three runs): each line saved by its
// own FUpdate, and every line posted and all saved by one FUpdate; for the saves line
// by line the last 100 lines' time against the first 100's, the round trips and
// statements per line as the session's connection counts them, and the statements
// of one line's save, trip by trip.
#include "BenchApp.h"
#include "BenchFigures.h"
#include "BenchDatabase.h"
#include "BenchTrips.h"
#include "support/SMP_DokladForm.h"
#include "support/SampleModule.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int nLines = 1000;
constexpr int nRuns = 3;

QString Text(int i) { return QStringLiteral("Položka %1").arg(i); }
QString Cena(int i) { return QString::number(i % 97) + QStringLiteral(".25"); }

struct TSession : TBenchSession {
  TSession() {
    SampleModule::Install(owner);
    SampleModule::InstallDoklad(owner);
    owner.ExecScript(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
                                    "INSERT INTO ksz.lokal_param (rok) VALUES (2026)"));
  }
  // The stored lines of a document must be 1 .. nCount with their texts.
  void Check(int nCS, int nCount) {
    const int nOk = owner.Value(QStringLiteral("SELECT count(*) FROM ksz.smp_doklad_polozka "
                                               "WHERE cislo_subjektu = :cs AND text = 'Položka ' || riadok"),
                                {{QStringLiteral("cs"), nCS}})
                        .toInt();
    if (nOk != nCount)
      throw EKolmar(QStringLiteral("%1 of %2 lines stored as given").arg(nOk).arg(nCount));
  }
};

// What a line by line save measures besides its time.
struct TPoRiadkoch {
  std::vector<double> aRiadky; // ms of each line's reset, fields and save
  qint64 nTrips = 0, nPrikazy = 0, nBezSavepointov = 0;
  int nStopa = 0;          // the line whose save is traced (0: none)
  QStringList aStopa;      // its statements, "trip: statement"
};

// The whole document through the hidden form, one save per line or one save for
// all (bJedenSave, pRiadky null); its record number in nCS.
double ThroughForm(TSession& s, int nCount, bool bJedenSave, int& nCS, TPoRiadkoch* pRiadky = nullptr) {
  TSMP_DokladForm f;
  f.nCislo_triedy = SampleModule::nTriedaDoklad;
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const TBenchTrips trips(c);
  QElapsedTimer t, tRiadok;
  t.start();
  if (!f.FReset(SampleModule::nZlozkaDoklad))
    throw EKolmar(QStringLiteral("FReset failed"));
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Doklad s riadkami"));
  for (int i = 1; i <= nCount; ++i) {
    tRiadok.start();
    std::optional<TBenchStopa> stopa;
    if (pRiadky && pRiadky->nStopa == i)
      stopa.emplace(c, pRiadky->aStopa);
    if (!f.FResetPolozka())
      throw EKolmar(QStringLiteral("FResetPolozka failed at line %1").arg(i));
    f.Polozka.FieldByName(QStringLiteral("text")).SetAsString(Text(i));
    f.Polozka.FieldByName(QStringLiteral("mnozstvo")).SetAsString(QStringLiteral("2"));
    f.Polozka.FieldByName(QStringLiteral("cena")).SetAsString(Cena(i));
    if (bJedenSave)
      f.Polozka.Post();
    else if (!f.FUpdate(true))
      throw EKolmar(QStringLiteral("FUpdate failed at line %1").arg(i));
    if (pRiadky)
      pRiadky->aRiadky.push_back(Ms(tRiadok));
  }
  if (bJedenSave && !f.FUpdate(true))
    throw EKolmar(QStringLiteral("FUpdate of all lines failed"));
  const double ms = Ms(t);
  if (pRiadky) {
    pRiadky->nTrips = trips.Trips();
    pRiadky->nPrikazy = trips.Statements();
    pRiadky->nBezSavepointov = trips.WithoutSavepoints();
  }
  nCS = f.nCislo_subjektu;
  s.Check(nCS, nCount);
  return ms;
}

// The lines nOd .. nOd + n - 1 (from 0) of a save line by line, in ms.
double Usek(const TPoRiadkoch& r, int nOd, int n) {
  double nMs = 0;
  for (int i = nOd; i < nOd + n; ++i)
    nMs += r.aRiadky[size_t(i)];
  return nMs;
}

// The same lines for a register row of its own, in one INSERT with bound values.
double MultiRowInsert(TSession& s, int nCount) {
  const int nCS = s.owner
                      .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                                            "VALUES (9002, 2026, 'X' || nextval('ksz.ts_seq'), 'Vzor', 0, 0) "
                                            "RETURNING cislo_subjektu"))
                      .toInt();
  QString sSql = QStringLiteral("INSERT INTO ksz.smp_doklad_polozka (cislo_subjektu, riadok, text, mnozstvo, cena) VALUES ");
  TSYS_Params params{{QStringLiteral("cs"), nCS}};
  for (int i = 1; i <= nCount; ++i) {
    sSql += QStringLiteral("%1(:cs, %2, :t%2, 2, :c%2)").arg(i > 1 ? QStringLiteral(", ") : QString()).arg(i);
    params.Set(QStringLiteral("t%1").arg(i), Text(i));
    params.Set(QStringLiteral("c%1").arg(i), Cena(i));
  }
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  QElapsedTimer t;
  t.start();
  c.Exec(sSql, params);
  const double ms = Ms(t);
  s.Check(nCS, nCount);
  return ms;
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  try {
    TSession session;
    int nCS = 0;
    ThroughForm(session, 20, false, nCS); // first-use costs
    ThroughForm(session, 20, true, nCS);
    MultiRowInsert(session, 20);
    std::vector<double> aForm, aBatch, aInsert, aPoslednych;
    TPoRiadkoch riadky;
    for (int nRun = 0; nRun < nRuns; ++nRun) {
      riadky = TPoRiadkoch();
      riadky.nStopa = nRun == nRuns - 1 ? nLines / 2 : 0;
      aInsert.push_back(MultiRowInsert(session, nLines));
      aForm.push_back(ThroughForm(session, nLines, false, nCS, &riadky));
      aPoslednych.push_back(Usek(riadky, nLines - 100, 100) / Usek(riadky, 0, 100));
      aBatch.push_back(ThroughForm(session, nLines, true, nCS));
    }
    const double nForm = Median(aForm), nBatch = Median(aBatch), nInsert = Median(aInsert);
    std::printf("document of %d lines, median of %d runs\n", nLines, nRuns);
    std::printf("saved line by line through the hidden form: %.1f ms (%.3f ms per line)\n", nForm, nForm / nLines);
    std::printf("the same lines posted and saved by one FUpdate: %.1f ms (%.3f ms per line)\n", nBatch, nBatch / nLines);
    std::printf("the same rows in one multi-row INSERT: %.1f ms\n", nInsert);
    std::printf("ratio line by line: %.1fx, one save: %.1fx (goal: within 5x)\n", nForm / nInsert, nBatch / nInsert);
    std::printf("line by line, the last 100 lines against the first 100: %.2f (goal: within 1.3)\n",
                Median(aPoslednych));
    std::printf("line by line: %.2f round trips per line, %.1f statements per line (%.1f without statement "
                "savepoints; goal: at most 25)\n",
                double(riadky.nTrips) / nLines, double(riadky.nPrikazy) / nLines,
                double(riadky.nBezSavepointov) / nLines);
    std::printf("the statements of the save of line %d, by trip:\n", riadky.nStopa);
    for (const QString& sRiadok : std::as_const(riadky.aStopa))
      std::printf("  %s\n", qPrintable(sRiadok));
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_doklad: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
