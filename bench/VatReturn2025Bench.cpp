// The VAT return on the form from July 2025 over working papers of 100 000 lines:
// "Export ..." of the report dialog (the procedure called, the line dialog filled,
// totalled and confirmed, the XML built and written) against one call of the
// form's procedure through the same connection, in the same run (goal: within
// 1.5x). The median of three after a first run that warms the cache.
//   bench_vat_return_2025 [lines]
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "reports/vat/REP_DPH_Napocet_PriznanieForm.h"
#include "reports/vat/REP_DPH_PriznanieVST.h"
#include "support/SharedObjects.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

// Papers of July 2025 with lines spread over the delivered codes of both sides,
// each on a document of its own, a tenth corrective; the firm row of 2025.
int Zasej(TBenchSession& s, int nRiadkov) {
  const int nPodklady = s.Zaznam(64, QStringLiteral("PDPH000001"));
  s.owner.ExecScript(QStringLiteral(
      "INSERT INTO ksz.firma (rok, firma_nazov, dic, icdph, ulica, cislo, psc, obec, telefon, email, danovy_urad) "
      "  VALUES (2025, 'Alfa & Beta s.r.o.', '2020123456', 'SK2020123456', 'Šancová', '12', '81105', 'Bratislava', "
      "  '02/44556677', 'uctaren@alfabeta.sk', 'Daňový úrad Bratislava') ON CONFLICT (rok) DO NOTHING;"
      "INSERT INTO ksz.podklady_dph_hlavicka (cislo_subjektu, druh_vykazu, obdobie_mesiac, obdobie_stvrtrok, "
      "  obdobie_rok, mesiac_od, mesiac_do) VALUES (%1, 'R', 7, 0, 2025, 7, 7);"
      "CREATE TEMPORARY TABLE kody AS SELECT row_number() OVER (ORDER BY s.refer) AS i, s.cislo_subjektu, h.strana "
      "  FROM ksz.subjekty s JOIN ksz.kody_dph_hlavicka h ON h.cislo_subjektu = s.cislo_subjektu WHERE s.zlozka = 26;"
      "WITH d AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
      "  SELECT 31, 2025, 'DF' || lpad(g::text, 6, '0'), 'Partner ' || g % 997, 0, 0 FROM generate_series(1, %2) g "
      "  RETURNING cislo_subjektu, substr(refer, 3)::int AS g) "
      "INSERT INTO ksz.podklady_dph_polozka (cislo_subjektu, riadok, prv_doklad, prv_riadok, datum, zaklad, dph, upr_dph, "
      "  sadzba, opravny_doklad, strana, odsek, upl_zaklad, upl_dph, upl_upr_dph) "
      "SELECT %1, d.g, d.cislo_subjektu, 1, date '2025-07-01' + d.g % 31, 100 + d.g % 900, 23 + d.g % 200, "
      "  23 + d.g % 200, k.cislo_subjektu, CASE WHEN d.g % 10 = 0 THEN 'A' ELSE 'N' END, k.strana, '1', "
      "  100 + d.g % 900, 23 + d.g % 200, 23 + d.g % 200 "
      "FROM d JOIN kody k ON k.i = 1 + d.g % (SELECT count(*) FROM kody);"
      "DROP TABLE kody; ANALYZE ksz.podklady_dph_polozka; ANALYZE ksz.subjekty; ANALYZE ksz.kody_dph_polozka;")
                         .arg(nPodklady)
                         .arg(nRiadkov));
  return nPodklady;
}

} // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const TSharedObjects shared;
  const int nRiadkov = argc > 1 ? std::atoi(argv[1]) : 100000;
  try {
    std::printf("VAT return from July 2025 over %d working-papers lines\n", nRiadkov);
    TBenchSession s;
    const int nPodklady = Zasej(s, nRiadkov);
    QTemporaryDir home;
    QDir().mkpath(home.filePath(QStringLiteral("XML")));
    SYS_Global->sExePath = home.path() + QLatin1Char('/');
    SYS_Global->sRok = QStringLiteral("2025");
    SYS_Global->sDatabaza = QStringLiteral("Firma_2025");
    TREP_DPH_Napocet_PriznanieForm f;
    f.FormCreate();
    f.nSubjektAkt = nPodklady;
    if (!f.FInit(61, 64))
      throw EKolmar(QStringLiteral("the report dialog did not open"));
    f.cmbEDane->setCurrentIndex(f.cmbEDane->count() - 1); // the file only
    const TSYS_Params p{{QStringLiteral("p"), nPodklady}};
    std::vector<double> aProcedura, aExport, aPomer;
    int nRiadkyProcedury = 0;
    for (int i = 0; i < 4; ++i) {
      QElapsedTimer t;
      t.start();
      nRiadkyProcedury =
          s.module.SQLConnect.Exec(QStringLiteral("SELECT * FROM ksz.up_napocet_dph_priznanie_20250701(:p)"), p)
              .RowCount();
      const double nProcedura = Ms(t);
      // The line dialog is confirmed as soon as it is shown.
      QTimer::singleShot(0, &app, [] {
        if (auto* d = qobject_cast<TREP_DPH_PriznanieVST*>(QApplication::activeModalWidget()))
          d->btnOk->click();
      });
      t.restart();
      f.btnExport->click();
      const double nExport = Ms(t);
      if (i == 0) // the first run reads the pages into the cache
        continue;
      aProcedura.push_back(nProcedura);
      aExport.push_back(nExport);
      aPomer.push_back(nExport / nProcedura);
    }
    const QStringList aSubory = QDir(home.filePath(QStringLiteral("XML"))).entryList(QDir::Files);
    std::printf("  one call of the procedure       %8.1f ms (median of 3), %d rows\n", Median(aProcedura),
                nRiadkyProcedury);
    std::printf("  export of the form (XML)        %8.1f ms (median of 3), %lld files   ratio %.2f\n",
                Median(aExport), qlonglong(aSubory.size()), Median(aPomer));
    std::printf("  goal within 1.5x of the procedure: %s\n", Median(aPomer) <= 1.5 ? "met" : "MISSED");
    if (aSubory.size() != 1)
      std::printf("  the export wrote %lld files, not one\n", qlonglong(aSubory.size()));
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_vat_return_2025: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
