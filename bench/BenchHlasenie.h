#pragma once
// What the benches of the tax statements share: the annual statement's data of a working year,
// the review form confirmed as it opens, and an export measured against one set-based query.
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "reports/tax/REP_MZDHlasenieDanForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

// %1 employees of working year %2.
inline const char* const sDataHlasenia = R"(
INSERT INTO ksz.firma (rok, firma_nazov, dic, typ_organizacie, ulica, cislo, psc, obec, ts)
VALUES (%2, 'Alfa s.r.o.', '2020123456', 'PO', 'Hlavná', '1', '81101', 'Bratislava', 1)
ON CONFLICT (rok) DO UPDATE SET typ_organizacie = 'PO', dic = excluded.dic;
INSERT INTO ksz.mzd_konfig_modul (rok, denvyp) VALUES (%2, '15') ON CONFLICT (rok) DO UPDATE SET denvyp = excluded.denvyp;
INSERT INTO ksz.mzd_konfig_prikaz (rok, iban) VALUES (%2, 'SK3111000000002945123456') ON CONFLICT (rok) DO NOTHING;
WITH z AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 902, NULL, '%2-' || g, 'Z', 0, 0 FROM generate_series(1, %1) g RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, priezvisko, meno, ulica, cislo, psc, obec, rodne_cislo)
  SELECT cislo_subjektu, 'Priezvisko ' || refer, 'Meno', 'Hlavná', '1', '81101', 'Bratislava',
         lpad(split_part(refer, '-', 2), 10, '7') FROM z;
CREATE TEMP TABLE e AS SELECT s.cislo_subjektu AS p, split_part(s.refer, '-', 2)::integer AS g FROM ksz.subjekty s
  WHERE s.zlozka = 902 AND split_part(s.refer, '-', 1) = '%2';
WITH v AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 931, %2, e.p::text, m::text, 0, 0 FROM e, generate_series(1, 12) m RETURNING cislo_subjektu, refer, nazov)
INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, brutto_d, dan, bondan, fondy_d, fond_zdr, fond_nem,
                             fond_sta, fond_inv, fond_nez, brutto_zs, deti_bonus)
  SELECT cislo_subjektu, nazov::smallint, refer::integer, 1000 + refer::integer % 500, 80, 0, 134, 40, 20, 40, 10, 4,
         1000, 0 FROM v;
WITH r AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 927, %2 + 1, e.p::text, 'RZ', 0, 0 FROM e WHERE e.g % 5 = 0 RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_rocne_zuctovanie (cislo_subjektu, pracovnik, brutto, suhrn, prepl, datum_vykonania, uhrn_90)
  SELECT cislo_subjektu, refer::integer, 14000, 960, 12, '%3-02-20', 'A' FROM r;
WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 904, NULL, e.p::text, 'D', 0, 0 FROM e WHERE e.g % 4 = 0 RETURNING cislo_subjektu, refer),
hh AS (INSERT INTO ksz.mzd_deti_hlavicka (cislo_subjektu, pracovnik) SELECT cislo_subjektu, refer::integer FROM h
  RETURNING cislo_subjektu, pracovnik)
INSERT INTO ksz.mzd_deti_polozka (cislo_subjektu, riadok, meno, pohlavie, dat_nar, rc)
  SELECT cislo_subjektu, 1, 'Dieťa', 'Z', '2015-03-12', '1234' FROM hh;
WITH b AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 903, %2, e.p::text, 'B', 0, 0 FROM e WHERE e.g % 4 = 0 RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_danovy_bonus (cislo_subjektu, pracovnik, riadok_deti, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10,
                                  m11, m12)
  SELECT cislo_subjektu, refer::integer, 1, 140, 140, 140, 140, 140, 140, 140, 140, 140, 140, 140, 140 FROM b;
DROP TABLE e;
ANALYZE ksz.mzd_vypocet; ANALYZE ksz.subjekty; ANALYZE ksz.mzd_zakladne_udaje; ANALYZE ksz.mzd_rocne_zuctovanie;
)";

// The review form of the next export is confirmed as soon as it shows.
inline void PotvrdFormular() {
  QTimer::singleShot(0, qApp, [] {
    if (auto* p = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
      p->accept();
  });
}

// The export of working year nRok of nZamestnancov employees into sXml as the
// dialog runs it (the review form confirmed, the file only), its time, its
// statements and the file's size, against one set-based query of the rows of
// parts IV and V through the same connection, in the same run: the median of
// three after a first run, with the ratio.
// The rows of parts IV and V of year %1 in one statement: the year's sums of each
// employee without a carried-out settlement, then the settlements carried out.
const char* const sMnozinovoHlasenia = R"(
WITH r AS (SELECT r.* FROM ksz.mzd_rocne_zuctovanie r JOIN ksz.subjekty s ON s.cislo_subjektu = r.cislo_subjektu
            WHERE s.rok = %1 + 1 AND r.datum_vykonania IS NOT NULL)
SELECT 4 AS cast, v.pracovnik, z.priezvisko, sum(v.brutto_d) AS brutto, sum(v.dan) AS dan, sum(v.fondy_d) AS fondy,
       bit_or(1 << (v.mesiac - 1)) AS mesiace
  FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu
  LEFT JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = v.pracovnik
 WHERE s.rok = %1 AND NOT EXISTS (SELECT 1 FROM r WHERE r.pracovnik = v.pracovnik)
 GROUP BY v.pracovnik, z.priezvisko HAVING sum(v.brutto_d) > 0 OR sum(v.dan) > 0
UNION ALL
SELECT 5, r.pracovnik, z.priezvisko, r.brutto, r.suhrn, r.prepl, 0 FROM r
  LEFT JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = r.pracovnik
ORDER BY 1, 3
)";

// What a tax dialog's export measured against one set-based query of the same sums
// gives: the medians of three runs, the export's statements and round trips, and
// the file's size.
struct TVysledokHlasenia {
  double nMnozinovo = 0, nExport = 0, nPomer = 0;
  qint64 nPrikazov = 0, nCesty = 0, nVelkost = 0;
};

// The export by the dialog's button (its review form confirmed as it opens) against
// sMnozinovo through the same connection, four times, the first to fill the cache;
// sXml's files are removed before each run. A run that fails, writes other than one
// file or whose query gives other than nRiadkov rows throws.
// fSpusti runs the export or print (the dialog's button, its FRun); nSuborov files
// it must write into sXml.
inline TVysledokHlasenia ZmerajExport(TBenchSession& s, const std::function<void()>& fSpusti,
                                      const QString& sMnozinovo, int nRiadkov, const QString& sXml,
                                      qsizetype nSuborov = 1) {
  std::vector<double> aMnozinovo, aExport, aPomer;
  TVysledokHlasenia v;
  for (int i = 0; i < 4; ++i) {
    for (const QString& sSubor : QDir(sXml).entryList(QDir::Files))
      QFile::remove(sXml + u'/' + sSubor);
    QElapsedTimer t;
    t.start();
    const int nVybrane = s.module.SQLConnect.Exec(sMnozinovo).RowCount();
    const double nMnozinovo = Ms(t);
    SYS_Error->Reset();
    PotvrdFormular();
    const TBenchTrips trips(s.module.SQLConnect);
    t.restart();
    fSpusti();
    const double nExport = Ms(t);
    v.nPrikazov = trips.WithoutSavepoints();
    v.nCesty = trips.Trips();
    const QStringList aSubory = QDir(sXml).entryList(QDir::Files);
    if (aSubory.size() != nSuborov || nVybrane != nRiadkov || SYS_Error->Failed())
      throw EKolmar(QStringLiteral("the export failed (%1 rows selected, %2 files)").arg(nVybrane).arg(aSubory.size()));
    v.nVelkost = 0;
    for (const QString& sSubor : aSubory)
      v.nVelkost += QFileInfo(sXml + u'/' + sSubor).size();
    if (i == 0) // the first run reads the pages into the cache
      continue;
    aMnozinovo.push_back(nMnozinovo);
    aExport.push_back(nExport);
    aPomer.push_back(nExport / nMnozinovo);
  }
  v.nMnozinovo = Median(aMnozinovo);
  v.nExport = Median(aExport);
  v.nPomer = Median(aPomer);
  return v;
}

inline TVysledokHlasenia ZmerajExport(TBenchSession& s, QPushButton* btnExport, const QString& sMnozinovo,
                                      int nRiadkov, const QString& sXml) {
  return ZmerajExport(s, [btnExport] { btnExport->click(); }, sMnozinovo, nRiadkov, sXml);
}

inline TVysledokHlasenia ZmerajHlasenie(TBenchSession& s, TREP_MZDHlasenieDanForm& f, const QString& sXml, int nRok, int nZamestnancov) {
  SYS_Global->sRok = QString::number(nRok);
  const TVysledokHlasenia v =
      ZmerajExport(s, f.btnExport, QString::fromUtf8(sMnozinovoHlasenia).arg(nRok), nZamestnancov, sXml);
  std::printf("  %5d employees: set-based query %8.1f ms, export %8.1f ms (median of 3), ratio %.2f\n",
              nZamestnancov, v.nMnozinovo, v.nExport, v.nPomer);
  std::printf("  %5d employees: %lld statements, %.3f per employee, file %lld bytes\n", nZamestnancov, v.nPrikazov,
              double(v.nPrikazov) / nZamestnancov, v.nVelkost);
  return v;
}

