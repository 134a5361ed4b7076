// The EC sales list of a quarter of 20 000 rows in 6 000 groups (partner VAT number
// and kind): the XML from 2020 (the total, the firm and the groups read, the lines
// built, written as UTF-8) and the print's two datasets (the groups and the rows of
// the documents), each against one SELECT of the grouped rows through the same
// connection, in the same run; the median of three.
//   bench_ec_sales_list [rows] [groups]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "reports/vat/REP_SuhrnnyForm.h"
#include "reports/vat/REP_SuhrnnyUdaje.h"
#include "reports/vat/REP_SuhrnnyXml.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The rows' invoices supplied in April to June 2026, a row each; group g gets the
// rows r with r % groups = g, alternately goods of kind "1" and services "2" by
// the partner's number.
const char* const sData = R"(
INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.firma (rok, firma_nazov, dic, icdph, ulica, cislo, psc, obec, telefon, email, danovy_urad)
VALUES (2026, 'Alfa & Beta s.r.o.', '2020123456', 'SK2020123456', 'Šancová', '12', '81105', 'Bratislava',
        '02/44556677', 'uctaren@alfabeta.sk', 'Daňový úrad Bratislava') ON CONFLICT (rok) DO NOTHING;
CREATE TEMP TABLE r AS SELECT g AS i FROM generate_series(0, %1 - 1) g;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 30, 2026, 'OF' || lpad(i::text, 6, '0'), 'Faktúra ' || i, 0, 0 FROM r RETURNING cislo_subjektu, refer)
INSERT INTO ksz.pohladavky_hlavicka (cislo_subjektu, d_dodania)
  SELECT cislo_subjektu, DATE '2026-04-01' + (substr(refer, 3)::int % 91) FROM s;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil)
  SELECT 48, 2026, 'SV' || lpad(i::text, 6, '0'), 0, 0 FROM r RETURNING cislo_subjektu, refer)
INSERT INTO ksz.suhrnny_vykaz (cislo_subjektu, prv_doklad, v_dic, v_icdph, p_dic, p_icdph, trojstranny, suma)
  SELECT s.cislo_subjektu, f.cislo_subjektu, '2020123456', 'SK2020123456', '', 'DE' || lpad(((r.i % %2) / 2)::text, 9, '0'),
         CASE WHEN r.i % %2 % 2 = 0 THEN '1' ELSE '2' END, 10 + (r.i % 977) + 0.49
    FROM s JOIN r ON s.refer = 'SV' || lpad(r.i::text, 6, '0')
    JOIN ksz.subjekty f ON f.zlozka = 30 AND f.refer = 'OF' || lpad(r.i::text, 6, '0');
ANALYZE ksz.subjekty; ANALYZE ksz.suhrnny_vykaz; ANALYZE ksz.pohladavky_hlavicka;
)";

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nRiadkov = argc > 1 ? std::atoi(argv[1]) : 20000, nSkupin = argc > 2 ? std::atoi(argv[2]) : 6000;
  try {
    std::printf("EC sales list: %d rows in %d groups, the second quarter of 2026\n", nRiadkov, nSkupin);
    TBenchSession s;
    s.owner.ExecScript(QString::fromUtf8(sData).arg(nRiadkov).arg(nSkupin));
    SYS_Global->sRok = QStringLiteral("2026");
    QTemporaryDir dir;
    TREP_SuhrnnyForm f;
    f.FormCreate();
    f.FInit(47, 48);
    f.rbtSuhr2->setChecked(true);
    const TREP_SuhrnnyUdaje u(2026, 4, 6);
    // The grouped rows' statement, as the groups' dataset runs it, bare.
    const auto pVzor = u.Skupiny();
    const QString sSelect = pVzor->SQL.join(u'\n');
    const TSYS_Params params = pVzor->Params;
    std::vector<double> aSelect, aXml, aTlac, aPomerXml, aPomerTlac;
    int nSkupinVykazu = 0, nRiadkovTlace = 0;
    qint64 nBajtov = 0;
    for (int i = 0; i < 4; ++i) {
      QElapsedTimer t;
      t.start();
      const int nVybrane = s.module.SQLConnect.Exec(sSelect, params).RowCount();
      const double nSelect = Ms(t);
      t.restart();
      const TREP_SuhrnnyVykaz v = f.Vykaz(false);
      QByteArray a;
      for (const QString& sRiadok : TREP_SuhrnnyXml::Riadky2020(v))
        a += sRiadok.toUtf8() + "\r\n";
      QFile subor(dir.filePath(QStringLiteral("suhrnny.xml")));
      subor.open(QIODevice::WriteOnly);
      subor.write(a);
      subor.close();
      const double nXml = Ms(t);
      t.restart();
      const auto pSkupiny = u.Skupiny();
      const auto pDetail = u.Detail();
      const double nTlac = Ms(t);
      if (i == 0) // the first run reads the pages into the cache
        continue;
      nSkupinVykazu = int(v.aSkupiny.size());
      nRiadkovTlace = pDetail->RecordCount();
      nBajtov = a.size();
      if (nVybrane != nSkupinVykazu || pSkupiny->RecordCount() != nSkupinVykazu)
        std::printf("  the groups differ: %d selected, %d in the XML, %d in the print\n", nVybrane, nSkupinVykazu,
                    pSkupiny->RecordCount());
      aSelect.push_back(nSelect);
      aXml.push_back(nXml);
      aTlac.push_back(nTlac);
      aPomerXml.push_back(nXml / nSelect);
      aPomerTlac.push_back(nTlac / nSelect);
    }
    std::printf("  one SELECT of the grouped rows         %8.1f ms (median of 3), %d groups\n", Median(aSelect),
                nSkupinVykazu);
    std::printf("  XML from 2020                          %8.1f ms (median of 3), %lld bytes   ratio %.2f\n",
                Median(aXml), nBajtov, Median(aPomerXml));
    std::printf("  print datasets (groups and rows)       %8.1f ms (median of 3), %d rows       ratio %.2f\n",
                Median(aTlac), nRiadkovTlace, Median(aPomerTlac));
    const bool bSplnene = Median(aPomerXml) <= 5 && Median(aPomerTlac) <= 5;
    std::printf("  goal within 5x of the SELECT: %s\n", bSplnene ? "met" : "MISSED");
    return 0;
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_ec_sales_list: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
