// The working-time fund of the payroll month (May 2026) recomputed for every contract
// line of the working year: 5 000 lines of 2 500 employees (an employment
// relationship of the full-time week and an agreement from the 12th each), alone
// and beside 50 000 employees removed in 2025 with a line each, which the run skips.
// Each run: the time per line, the round trips of the working connection per
// employee and its statements per line (its own counters), and, where the server
// keeps pg_stat_statements, the statements the server executed per line; beside it
// the time of one set-based UPDATE writing the same values (checked equal), no goal.
// Median of three runs (default).
//   bench_pracovny_fond [runs]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int nZamestnancov = 2500, nRiadkov = 2 * nZamestnancov, nVymazanych = 50000;

// The four fund columns of all lines, summed: the same after the set-based UPDATE.
const QString sSucet = QStringLiteral("SELECT concat_ws('/', sum(prfohod), sum(prfodni), sum(mprfohod), sum(mprfodni), "
                                      "count(prfodni)) FROM ksz.mzd_zmluvy_polozka");

// The program's fund of May 2026, written by one statement: each line's period
// clipped to the month, its "P" and "S" days counted from the calendar's month and
// the hours in whole half-hours.
const QString sSada = QStringLiteral(
    "WITH k AS (SELECT k.dnipr + k.dnisv AS mdni, concat(%1) AS dni FROM ksz.mzd_kalendar k JOIN ksz.subjekty s "
    "  ON s.cislo_subjektu = k.cislo_subjektu WHERE s.rok = 2026 AND k.mesiac = 5), "
    "l AS (SELECT zp.cislo_objektu, greatest(coalesce(zp.zac_ppv, DATE '2026-05-01'), DATE '2026-05-01') AS od, "
    "  least(coalesce(zp.ukon_ppv, DATE '2026-05-31'), DATE '2026-05-31') AS do, "
    "  CASE WHEN rtrim(d.refer) = '001' AND coalesce(zp.uvazok, 0) = 0 THEN 40 ELSE coalesce(zp.uvazok, 0) END AS u "
    "  FROM ksz.mzd_zmluvy_polozka zp JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu "
    "  JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = zh.pracovnik "
    "  JOIN ksz.subjekty s ON s.cislo_subjektu = z.cislo_subjektu LEFT JOIN ksz.subjekty d ON d.cislo_subjektu = zp.druh_ppv "
    "  WHERE coalesce(s.rok, 0) <= 2026 AND (z.rok_vymaz IS NULL OR z.rok_vymaz = 0 OR z.rok_vymaz > 2026)), "
    "f AS (SELECT l.cislo_objektu, l.u, k.mdni, CASE WHEN l.do < l.od THEN 0 WHEN l.od = DATE '2026-05-01' AND "
    "  l.do = DATE '2026-05-31' THEN k.mdni ELSE length(translate(substr(k.dni, extract(day FROM l.od)::int, "
    "  (l.do - l.od) + 1), 'D-', '')) END AS pdni, l.do < l.od AS prazdny FROM l, k) "
    "UPDATE ksz.mzd_zmluvy_polozka zp SET prfodni = f.pdni, prfohod = round(f.pdni * 2 * f.u / 5) / 2, "
    "  mprfodni = CASE WHEN f.prazdny THEN 0 ELSE f.mdni END, "
    "  mprfohod = CASE WHEN f.prazdny THEN 0 ELSE round(f.mdni * 2 * f.u / 5) / 2 END "
    "FROM f WHERE zp.cislo_objektu = f.cislo_objektu");

struct TSession : TBenchSession {
  TSession() {
    SYS_Global->SetCurDate(QDate(2026, 5, 20));
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N') ON CONFLICT DO NOTHING;"
        "INSERT INTO ksz.lokal_param (rok) VALUES (2026) ON CONFLICT DO NOTHING;"
        "UPDATE ksz.lokal_param SET mzdy_mesiac = '5' WHERE rok = 2026;"
        "INSERT INTO ksz.mzd_konfig_modul (rok, tyz_uvazok) VALUES (2026, 40) ON CONFLICT DO NOTHING;"
        "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, maska, admin, neponukat, jednoznacna_referencia) "
        "VALUES (913, 'Druh pracovného pomeru', '###', 'A', 'N', 'A') ON CONFLICT DO NOTHING"));
    nDruh001 = Zaznam(913, QStringLiteral("001"));
    nDruh003 = Zaznam(913, QStringLiteral("003"));
    if (!VyplnKalend(QStringLiteral("2026")))
      throw EKolmar(QStringLiteral("calendar failed"));
  }
  // nPocet employees of the register year 2026 removed from nVymaz (NULL: not), each
  // with a contracts record of nZmluv lines: an employment relationship without its
  // own weekly hours, and an agreement of 10 weekly hours from 12 May.
  void Zamestnanci(int nPocet, const QVariant& nVymaz, int nZmluv) {
    owner.Exec(
        QStringLiteral(
            "WITH p AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
            "  SELECT 902, 2026, 'Z' || lpad(g::text, 6, '0'), 'Zamestnanec', 0, 0 FROM generate_series(1, CAST(:n AS "
            "integer)) g RETURNING cislo_subjektu), "
            "u AS (INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, priezvisko, rok_vymaz, mz_vyp) "
            "  SELECT cislo_subjektu, 'Zamestnanec', CAST(:vymaz AS smallint), 'A' FROM p RETURNING cislo_subjektu), "
            "h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
            "  SELECT 924, 2026, 'U' || cislo_subjektu, 'Zmluvy', 0, 0 FROM u RETURNING cislo_subjektu, "
            "  CAST(substr(refer, 2) AS integer) AS pracovnik), "
            "zh AS (INSERT INTO ksz.mzd_zmluvy_hlavicka (cislo_subjektu, pracovnik) SELECT cislo_subjektu, pracovnik "
            "  FROM h RETURNING cislo_subjektu) "
            "INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zmluva, zac_ppv, uvazok, druh_ppv) "
            "SELECT zh.cislo_subjektu, g, g, CASE g WHEN 1 THEN DATE '2020-01-01' ELSE DATE '2026-05-12' END, "
            "  CASE g WHEN 1 THEN 0 ELSE 10 END, CASE g WHEN 1 THEN CAST(:d1 AS integer) ELSE CAST(:d3 AS integer) END "
            "FROM zh, generate_series(1, CAST(:zmluv AS integer)) g"),
        {{QStringLiteral("n"), nPocet},
         {QStringLiteral("vymaz"), nVymaz},
         {QStringLiteral("zmluv"), nZmluv},
         {QStringLiteral("d1"), nDruh001},
         {QStringLiteral("d3"), nDruh003}});
    owner.ExecScript(QStringLiteral("ANALYZE ksz.subjekty; ANALYZE ksz.mzd_zakladne_udaje; "
                                    "ANALYZE ksz.mzd_zmluvy_hlavicka; ANALYZE ksz.mzd_zmluvy_polozka"));
  }
  TBenchServer server{db.Info(), owner};
  int nDruh001 = 0, nDruh003 = 0;
};

struct TBeh {
  double nMsNaRiadok = 0, nTripy = 0, nPrikazy = 0, nServer = -1, nMsSada = 0;
};

TBeh Beh(TSession& s) {
  TBeh b;
  s.owner.Exec(QStringLiteral("UPDATE ksz.mzd_zmluvy_polozka SET prfohod = NULL, prfodni = NULL, mprfohod = NULL, "
                              "mprfodni = NULL"));
  TBenchTrips trips(s.module.SQLConnect);
  const qint64 nPred = s.server.bZapnuta ? s.server.Vykonane() : 0;
  QElapsedTimer t;
  t.start();
  if (!PrepPrFond())
    throw EKolmar(QStringLiteral("PrepPrFond failed"));
  b.nMsNaRiadok = Ms(t) / nRiadkov;
  b.nTripy = double(trips.Trips()) / nZamestnancov;
  b.nPrikazy = double(trips.Statements()) / nRiadkov;
  if (s.server.bZapnuta)
    b.nServer = double(s.server.Vykonane() - nPred) / nRiadkov;
  const QString sProgram = s.owner.Value(sSucet).toString();
  // The same values by one statement, undone again.
  QStringList aDni;
  for (int d = 1; d <= 31; ++d)
    aDni << QStringLiteral("coalesce(k.d%1, '-')").arg(d);
  s.owner.Exec(QStringLiteral("BEGIN"));
  s.owner.Exec(QStringLiteral("UPDATE ksz.mzd_zmluvy_polozka SET prfohod = NULL, prfodni = NULL, mprfohod = NULL, "
                              "mprfodni = NULL"));
  t.restart();
  s.owner.Exec(sSada.arg(aDni.join(QStringLiteral(", "))));
  b.nMsSada = Ms(t) / nRiadkov;
  const QString sSadou = s.owner.Value(sSucet).toString();
  s.owner.Exec(QStringLiteral("ROLLBACK"));
  if (sSadou != sProgram)
    throw EKolmar(QStringLiteral("the set-based UPDATE wrote %1, the program %2").arg(sSadou, sProgram));
  return b;
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nBehov = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  try {
    TSession s;
    s.Zamestnanci(nZamestnancov, QVariant(), 2);
    std::printf("working-time fund of May 2026 over %d contract lines of %d employees, median of %d runs\n", nRiadkov,
                nZamestnancov, nBehov);
    std::optional<double> nMsBez;
    for (const int nVymazani : {0, nVymazanych}) {
      if (nVymazani > 0)
        s.Zamestnanci(nVymazani, 2025, 1);
      const std::vector<TBeh> aBehy = Behy(nBehov, [&] { return Beh(s); });
      const double nMs = Median(aBehy, &TBeh::nMsNaRiadok);
      std::printf("  %6d removed employees: %.4f ms per line (%.1f ms in all), %.4f round trips per employee (goal at "
                  "most 10), %.4f statements per line (goal at most 2), server statements per line %s; one set-based "
                  "UPDATE %.4f ms per line (ratio %.1f)\n",
                  nVymazani, nMs, nMs * nRiadkov, Median(aBehy, &TBeh::nTripy), Median(aBehy, &TBeh::nPrikazy),
                  s.server.bZapnuta ? qPrintable(QString::number(Median(aBehy, &TBeh::nServer), 'f', 4)) : "n/a (no pg_stat_statements)",
                  Median(aBehy, &TBeh::nMsSada), nMs / Median(aBehy, &TBeh::nMsSada));
      if (!nMsBez)
        nMsBez = nMs;
      else
        std::printf("  time with the removed employees against without: %.2f (goal at most 1.3)\n", nMs / *nMsBez);
    }
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_pracovny_fond: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
