/*
 * Times a bulk posting run and the opening of a folder window, each against plain SQL doing
 * comparable work. Uctuj posts through the working session while it counts that connection's
 * traffic, checks the result over the owner's connection, and then lets Mnozinovo copy the journal
 * rows just written, so the copy needs a finished run. MeranieZlozky takes the list statement from
 * the window that Okno opens and gives it to Zoznam. A wrong number of documents raises EKolmar
 * instead of giving a figure.
 */
#include "BenchPosting.h"

#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_Uctovanie.h"
#include "system/data/records/SYS_UctovanieDavka.h"
#include "system/shell/SYS_PrehladForm.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QTreeView>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// The journal rows of the posted documents written again by set-based SQL, with
// register rows of their own, and the documents' state: its time. The table name is
// the benchmark's own.
double Mnozinovo(TSYS_Connection& owner, const QString& sHlavicka) {
  QElapsedTimer t;
  t.start();
  owner.ExecScript(QStringLiteral("BEGIN"));
  // RETURNING gives only columns of the new register row, so the old journal key travels in nazov
  // and the join finds the source row by it. Journal row 812 gets a register row with refer 'M812'
  // and nazov '812', and its copy takes the new key with the values of row 812.
  owner.Exec(QStringLiteral(
                 "WITH d AS (SELECT * FROM ksz.dennik WHERE prv_doklad IN (SELECT cislo_subjektu FROM %1)), "
                 "s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                 "  SELECT 23, 2026, 'M' || d.cislo_subjektu, d.cislo_subjektu::text, 0, 0 FROM d "
                 "  RETURNING cislo_subjektu, nazov) "
                 "INSERT INTO ksz.dennik (cislo_subjektu, prv_doklad, prv_riadok, md_ucet, md_partner, md_parznak, "
                 "  dal_ucet, dal_partner, dal_parznak, suma, datum, typ_riadku, mesiac) "
                 "SELECT s.cislo_subjektu, d.prv_doklad, d.prv_riadok, d.md_ucet, d.md_partner, d.md_parznak, "
                 "  d.dal_ucet, d.dal_partner, d.dal_parznak, d.suma, d.datum, 'Z', d.mesiac "
                 "FROM s JOIN d ON d.cislo_subjektu = s.nazov::integer")
                 .arg(sHlavicka));
  // Setting 'R' where it already stands still writes a new row version, so the state change is
  // paid for again.
  owner.Exec(QStringLiteral("UPDATE %1 SET stav = 'R'").arg(sHlavicka));
  // The rollback takes the copies back and lies inside the measured time.
  owner.ExecScript(QStringLiteral("ROLLBACK"));
  return Ms(t);
}

// The folder window from its creation to its first painted screen.
double Okno(int nZlozka, QStringList& aSql, int nPocet) {
  QElapsedTimer t;
  t.start();
  TSYS_PrehladForm form(nullptr);
  if (!form.Enter(nZlozka, QString(), false))
    throw EKolmar(QStringLiteral("the folder window did not open"));
  form.resize(1400, 800);
  form.show();
  TSYS_Grid& g = *form.GetFormGrid()->DevGrid;
  // repaint paints at once instead of queueing an event, so the first screen is drawn before the
  // clock is read.
  g.View().viewport()->repaint();
  const double ms = Ms(t);
  aSql = form.GetFormGrid()->Hlavicka.SQL;
  if (g.Model().DisplayedCount() != nPocet)
    throw EKolmar(QStringLiteral("the overview lists %1 documents").arg(g.Model().DisplayedCount()));
  form.close();
  return ms;
}

// The baseline for Okno: aSql opened in a dataset without a window, on the program's shared
// connection; only Open is timed.
double Zoznam(const QStringList& aSql, int nPocet) {
  TSYS_DataSet ds(&SYS_ConnectionForm->SQLConnect);
  ds.SQL = aSql;
  QElapsedTimer t;
  t.start();
  ds.Open();
  const double ms = Ms(t);
  if (ds.RecordCount() != nPocet)
    throw EKolmar(QStringLiteral("the list statement gives %1 documents").arg(ds.RecordCount()));
  return ms;
}

} // namespace

QList<int> TBenchPosting::Zapisane(TSYS_Connection& owner, const QString& sHlavicka) {
  const TSYS_Result r =
      owner.Exec(QStringLiteral("SELECT cislo_subjektu FROM %1 WHERE stav = 'Z' ORDER BY cislo_subjektu").arg(sHlavicka));
  QList<int> a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << int(r.AsInteger(i, 0));
  return a;
}

TBenchPosting TBenchPosting::Uctuj(TBenchSession& s, int nTrieda, const QList<int>& aDoklady, const QString& sHlavicka,
                                   QStringList* pStopa) {
  TSYS_UctovanieDavka davka(nTrieda, aDoklady);
  davka.bKontrola = true;
  // Counted over the owner's connection, which keeps this query out of the session's trips.
  const qint64 nPred = s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.dennik")).toLongLong();
  SYS_AuditLog->StartAudit();
  TBenchPosting b;
  const TBenchTrips trips(s.module.SQLConnect);
  QElapsedTimer t;
  t.start();
  {
    // The trace ends with this block, so pStopa receives only what the posting sends.
    std::optional<TBenchStopa> stopa;
    if (pStopa)
      stopa.emplace(s.module.SQLConnect, *pStopa);
    SYS_Uctovanie()->FUctuj(davka);
  }
  b.nMs = Ms(t);
  b.nTrips = trips.Trips();
  b.nPrikazy = trips.Statements();
  b.nBezSavepointov = trips.WithoutSavepoints();
  SYS_AuditLog->StopAudit();
  // The keys go as one text parameter, for example '5,7,9', which the server splits into an
  // integer array.
  const QString sZauctovane = QStringLiteral("SELECT count(*) FROM %1 WHERE stav = 'R' AND cislo_subjektu = "
                                             "ANY(string_to_array(:d, ',')::integer[])")
                                  .arg(sHlavicka);
  QStringList aKluce;
  for (int n : aDoklady)
    aKluce << QString::number(n);
  const int nZauctovane = s.owner.Value(sZauctovane, {{QStringLiteral("d"), aKluce.join(QLatin1Char(','))}}).toInt();
  if (nZauctovane < aDoklady.size()) {
    for (const TAuditRow& r : SYS_AuditLog->Rows())
      if (r.sTyp == QLatin1String("E")) {
        std::fprintf(stderr, "  %s\n", qPrintable(r.sSprava));
        break;
      }
    throw EKolmar(QStringLiteral("only %1 of %2 documents posted").arg(nZauctovane).arg(aDoklady.size()));
  }
  // The difference is the run's own lines only while nobody else writes the journal.
  b.nRiadkov = s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.dennik")).toLongLong() - nPred;
  b.nMnozinovo = Mnozinovo(s.owner, sHlavicka);
  return b;
}

// With 500 documents in 2000 ms the rate is 500 / 2.0 = 250.0 per second. The divisions are in
// floating point, so a zero count or time prints inf or nan rather than stopping the program.
void TBenchPosting::Vypis(const char* sNazov, int nDokladov, const char* sCo) const {
  std::printf("  %-36s %8.0f ms  %7.1f %s/s; set-based SQL %6.0f ms, ratio %.1f\n", sNazov, nMs,
              nDokladov / (nMs / 1000.0), sCo, nMnozinovo, nMs / nMnozinovo);
  std::printf("    %lld journal lines; %.1f round trips per document (goal: at most 10); %.1f statements per journal "
              "line (%.1f without statement savepoints; goal: at most 25)\n",
              nRiadkov, double(nTrips) / nDokladov, double(nPrikazy) / double(nRiadkov),
              double(nBezSavepointov) / double(nRiadkov));
}

void MeranieZlozky(int nZlozka, int nPocet, const QString& sNazov) {
  QStringList aSql;
  // This run also fills aSql, which Zoznam needs, so it has to come first.
  Okno(nZlozka, aSql, nPocet); // warms the server's cache and the first-use costs
  Zoznam(aSql, nPocet);
  std::vector<double> aOkno, aZoznam;
  // Taking turns lets a change in the server's load fall on both series.
  for (int i = 0; i < 3; ++i) {
    aZoznam.push_back(Zoznam(aSql, nPocet));
    aOkno.push_back(Okno(nZlozka, aSql, nPocet));
  }
  const double nOkno = Median(aOkno), nZoznam = Median(aZoznam);
  std::printf("overview of a folder of %d %s, median of 3 (ms)\n", nPocet, qPrintable(sNazov));
  std::printf("  TSYS_DataSet::Open of the list statement    %8.1f\n", nZoznam);
  std::printf("  folder window to its first painted screen   %8.1f   ratio %.2f (goal: at most 2, under 1 s)\n", nOkno,
              nOkno / nZoznam);
}
