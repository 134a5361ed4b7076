// Function 126's export of a VAT control statement of 50 000 lines (default): the
// statement loaded through its record, the firm and the lines read, the checks, the
// lines built and the file written into the XML folder (the file only, no client
// started); against one SELECT of the same lines through the same connection, in
// the same run. The median of three, with the ratio.
//   bench_kv_dph_export [lines]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "vat/UCT_KVDPHXml.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// One statement of the first quarter of 2025 whose lines cycle through the sections
// that name an invoice (A1, B2, C1, C2), partners and invoice numbers of their own.
const char* const sData = R"(
INSERT INTO ksz.firma (rok, firma_nazov, icdph, ulica, cislo, psc, obec, telefon, email, ts)
VALUES (2025, 'Alfa & Beta s.r.o.', 'SK2020123456', 'Šancová', '12', '81105', 'Bratislava', '02/44556677',
        'uctaren@alfabeta.sk', 1) ON CONFLICT (rok) DO NOTHING;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  VALUES (60, 2025, 'KV000001', 'KV DPH', 0, 0) RETURNING cislo_subjektu)
INSERT INTO ksz.kv_dph_hlavicka (cislo_subjektu, druh_vykazu, obdobie_stvrtrok, obdobie_rok, mesiac_od, mesiac_do)
  SELECT cislo_subjektu, 'R', 1, 2025, 1, 3 FROM s;
INSERT INTO ksz.kv_dph_polozka (cislo_subjektu, riadok, typ_riadku, icdph, cislo_faktury, cislo_opr_faktury, datum,
                                zaklad, dan, odp_dan, rozdiel_zaklad, rozdiel_dan, rozdiel_odp_dan, sadzba,
                                nevymahatelna_pohladavka)
  SELECT h.cislo_subjektu, g, (ARRAY['A1', 'B2', 'C1', 'C2'])[g % 4 + 1], 'SK' || lpad((g % 997 + 1)::text, 10, '0'),
         'F' || g, CASE WHEN g % 4 >= 2 THEN 'D' || g END, DATE '2025-01-01' + g % 90, 100 + g % 977 + 0.49,
         23 + g % 11, 23 + g % 11, -10 - g % 7, -2.3, -2.3, 23, 'N'
    FROM ksz.kv_dph_hlavicka h CROSS JOIN generate_series(1, %1) g;
ANALYZE ksz.kv_dph_polozka; ANALYZE ksz.subjekty;
)";

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nRiadkov = argc > 1 ? std::atoi(argv[1]) : 50000;
  try {
    std::printf("Control statement XML: %d lines, the first quarter of 2025\n", nRiadkov);
    TBenchSession s;
    s.owner.ExecScript(QString::fromUtf8(sData).arg(nRiadkov));
    SYS_Global->sRok = QStringLiteral("2025");
    const int nVykaz = s.owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.kv_dph_hlavicka")).toInt();
    QTemporaryDir dir;
    const QString sOldExePath = SYS_Global->sExePath;
    SYS_Global->sExePath = dir.path() + u'/';
    QDir().mkpath(dir.filePath(QStringLiteral("XML")));
    // The lines as the statement's overview of lines would read them, bare.
    const QString sSelect = QStringLiteral("SELECT * FROM ksz.kv_dph_polozka WHERE cislo_subjektu = :v ORDER BY riadok");
    std::vector<double> aSelect, aExport, aPomer;
    qint64 nBajtov = 0;
    for (int i = 0; i < 4; ++i) {
      QElapsedTimer t;
      t.start();
      const int nVybrane = s.module.SQLConnect.Exec(sSelect, {{QStringLiteral("v"), nVykaz}}).RowCount();
      const double nSelect = Ms(t);
      SYS_Error->Reset();
      t.restart();
      TUCT_KVDPHXml::Export(TUCT_KVDPHXml::TPisar::Od2021, {nVykaz}, 2);
      const double nExport = Ms(t);
      const QStringList aSubory = QDir(dir.filePath(QStringLiteral("XML"))).entryList(QDir::Files);
      if (SYS_Error->Failed() || aSubory.size() != 1 || nVybrane != nRiadkov) {
        std::fprintf(stderr, "bench_kv_dph_export: the export failed (%d lines selected)\n", nVybrane);
        return 1;
      }
      if (i == 0) // the first run reads the pages into the cache
        continue;
      nBajtov = QFileInfo(dir.filePath(QStringLiteral("XML/") + aSubory[0])).size();
      aSelect.push_back(nSelect);
      aExport.push_back(nExport);
      aPomer.push_back(nExport / nSelect);
    }
    SYS_Global->sExePath = sOldExePath;
    std::printf("  one SELECT of the lines                %8.1f ms (median of 3), %d lines\n", Median(aSelect),
                nRiadkov);
    std::printf("  export to XML                          %8.1f ms (median of 3), %lld bytes   ratio %.2f\n",
                Median(aExport), nBajtov, Median(aPomer));
    std::printf("  goal within 5x of the SELECT: %s\n", Median(aPomer) <= 5 ? "met" : "MISSED");
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_kv_dph_export: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
