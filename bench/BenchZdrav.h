#pragma once
#include "BenchDatabase.h"
#include "system/core/runtime/SYS_Global.h"

#include <QTemporaryDir>

// The working session of a health insurers' benchmark in the working year 2026 of
// the database "vzor", in a program folder of its own (the batches' ZP below it):
// the year open with payroll month nMesiac, its payroll configuration (pay and
// issue days, health rates, account) and firm row, the insurer 25 branch 00, the
// temporary table e of the numbers 1 to nZamestnancov, then the script sData.
struct TBenchZdrav {
  TBenchZdrav(int nMesiac, int nZamestnancov, const QString& sData) : sOldExePath(SYS_Global->sExePath) {
    s.owner.ExecScript(QString::fromUtf8(sZaklad).arg(nMesiac).arg(nZamestnancov) + sData);
    SYS_Global->sRok = QStringLiteral("2026");
    SYS_Global->sDatabaza = QStringLiteral("vzor");
    SYS_Global->sExePath = dir.path() + u'/';
    nPoistovna = s.module.SQLConnect.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.mzd_zp")).toInt();
  }
  ~TBenchZdrav() { SYS_Global->sExePath = sOldExePath; }
  TBenchZdrav(const TBenchZdrav&) = delete;
  TBenchZdrav& operator=(const TBenchZdrav&) = delete;

  TBenchSession s;
  QTemporaryDir dir;
  int nPoistovna = 0;

private:
  static constexpr const char* sZaklad = R"(
INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2026, '%1')
  ON CONFLICT (rok) DO UPDATE SET mzdy_mesiac = excluded.mzdy_mesiac;
INSERT INTO ksz.mzd_konfig_modul (rok) VALUES (2026) ON CONFLICT DO NOTHING;
UPDATE ksz.mzd_konfig_modul SET denvyp = '15', denvys = '20', zdrav_zl1 = 10, zdrav_zc1 = 5, zdrav_zl2 = 5,
  zdrav_zc2 = 2.5, ucet = '7-123', iban = 'SK3111000000000000000123' WHERE rok = 2026;
INSERT INTO ksz.firma (rok, firma_nazov, ico) VALUES (2026, 'Alfa s.r.o.', '36123456') ON CONFLICT (rok) DO NOTHING;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  VALUES (918, 2026, '25', 'Poisťovňa 25', 0, 0) RETURNING cislo_subjektu)
INSERT INTO ksz.mzd_zp (cislo_subjektu, pobocka, platitel) SELECT cislo_subjektu, '00', '2512345678' FROM s;
CREATE TEMP TABLE e AS SELECT g AS i FROM generate_series(1, %2) g;
)";
  QString sOldExePath;
};
