// Saving a document of 1 000 lines from code, the way posting and payroll build
// documents (a hidden form: reset, header fields, then per line FResetPolozka and
// line fields), against inserting the same 1 000 rows with one multi-row INSERT in
// the same run. Printed as ratios: each line saved by its own FUpdate, and every
// line posted and all saved by one FUpdate.
#include "BenchFigures.h"
#include "BenchDatabase.h"
#include "support/SharedObjects.h"
#include "support/SMP_DokladForm.h"
#include "support/SampleModule.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_ConnectionForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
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

// The whole document through the hidden form, one save per line or one save for
// all (bJedenSave); its record number in nCS.
double ThroughForm(TSession& s, int nCount, bool bJedenSave, int& nCS) {
  TSMP_DokladForm f;
  f.nCislo_triedy = SampleModule::nTriedaDoklad;
  QElapsedTimer t;
  t.start();
  if (!f.FReset(SampleModule::nZlozkaDoklad))
    throw EKolmar(QStringLiteral("FReset failed"));
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Doklad s riadkami"));
  for (int i = 1; i <= nCount; ++i) {
    if (!f.FResetPolozka())
      throw EKolmar(QStringLiteral("FResetPolozka failed at line %1").arg(i));
    f.Polozka.FieldByName(QStringLiteral("text")).SetAsString(Text(i));
    f.Polozka.FieldByName(QStringLiteral("mnozstvo")).SetAsString(QStringLiteral("2"));
    f.Polozka.FieldByName(QStringLiteral("cena")).SetAsString(Cena(i));
    if (bJedenSave)
      f.Polozka.Post();
    else if (!f.FUpdate(true))
      throw EKolmar(QStringLiteral("FUpdate failed at line %1").arg(i));
  }
  if (bJedenSave && !f.FUpdate(true))
    throw EKolmar(QStringLiteral("FUpdate of all lines failed"));
  const double ms = Ms(t);
  nCS = f.nCislo_subjektu;
  s.Check(nCS, nCount);
  return ms;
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
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const TSharedObjects shared;
  try {
    TSession session;
    int nCS = 0;
    ThroughForm(session, 20, false, nCS); // first-use costs
    ThroughForm(session, 20, true, nCS);
    MultiRowInsert(session, 20);
    std::vector<double> aForm, aBatch, aInsert;
    for (int nRun = 0; nRun < nRuns; ++nRun) {
      aInsert.push_back(MultiRowInsert(session, nLines));
      aForm.push_back(ThroughForm(session, nLines, false, nCS));
      aBatch.push_back(ThroughForm(session, nLines, true, nCS));
    }
    const double nForm = Best(aForm), nBatch = Best(aBatch), nInsert = Best(aInsert);
    std::printf("document of %d lines saved line by line through the hidden form: %.1f ms (%.3f ms per line)\n",
                nLines, nForm, nForm / nLines);
    std::printf("the same lines posted and saved by one FUpdate:                 %.1f ms (%.3f ms per line)\n",
                nBatch, nBatch / nLines);
    std::printf("the same rows in one multi-row INSERT:                          %.1f ms\n", nInsert);
    std::printf("ratio line by line: %.1fx, one save: %.1fx (goal: within 5x)\n", nForm / nInsert, nBatch / nInsert);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_doklad: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
