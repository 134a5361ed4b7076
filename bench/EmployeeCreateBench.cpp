// New employees saved by code through the employee's record, each with the eight
// records of the other payroll classes his save creates: 1 000 into an empty
// register and 1 000 into a register of 50 000 employees (with their records).
// Each run: the time per employee, the round trips of the working connection per
// employee's save, its statements per record written (the employee and his eight),
// and, where the server keeps pg_stat_statements, the statements the server
// executed per record; beside it the time of one set-based statement writing the
// same rows for as many employees, no goal. Median of three runs (default).
//   bench_zamestnanci [runs]
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "payroll/MZD_ZakladneZaznam.h"
#include "support/SharedObjects.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_RecordRoutines.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int nNovych = 1000, nRegister = 50000, nZaznamovNaZamestnanca = 9;

// :n employees of 2026 and their eight records, numbered by their folders after :od (the register row's name holds the employee for the
// records' rows), by one statement: the set-based writing of what the saves write.
const QString sSada = QStringLiteral(
    "WITH p AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
    "  SELECT 902, 2026, lpad((CAST(:od AS integer) + g)::text, 6, '0'), 'Nováková Jana', 0, 0 "
    "  FROM generate_series(1, CAST(:n AS integer)) g RETURNING cislo_subjektu), "
    "u AS (INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, meno, priezvisko, pohlavie, datum_nar, rodne_cislo, "
    "  rok_vymaz, mz_vyp) SELECT cislo_subjektu, 'Jana', 'Nováková', 'Z', DATE '1988-11-07', '8861071021', 0, 'N' "
    "  FROM p RETURNING cislo_subjektu), "
    "r AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
    "  SELECT t, 2026, lpad((CAST(:od AS integer) + row_number() OVER (PARTITION BY t ORDER BY u.cislo_subjektu))::text, "
    "  6, '0'), u.cislo_subjektu, 0, 0 FROM u, unnest(ARRAY[924, 922, 904, 909, 933, 934, 929, 927]) t "
    "  RETURNING cislo_subjektu, zlozka, CAST(nazov AS integer) AS pracovnik), "
    "a AS (INSERT INTO ksz.mzd_zmluvy_hlavicka (cislo_subjektu, pracovnik, neukoncene, hlavna) "
    "  SELECT cislo_subjektu, pracovnik, 0, 0 FROM r WHERE zlozka = 924), "
    "b AS (INSERT INTO ksz.mzd_mzdove_udaje_hlavicka (cislo_subjektu, pracovnik, pobera_dochodok, narok_dochodok) "
    "  SELECT cislo_subjektu, pracovnik, 'N', 'N' FROM r WHERE zlozka = 922), "
    "c AS (INSERT INTO ksz.mzd_deti_hlavicka (cislo_subjektu, pracovnik, pocet, bonus) "
    "  SELECT cislo_subjektu, pracovnik, 0, 0 FROM r WHERE zlozka = 904), "
    "d AS (INSERT INTO ksz.mzd_dnp_hlavicka (cislo_subjektu, pracovnik, typ, mesiac, tarif_n, tarif_v) "
    "  SELECT cislo_subjektu, pracovnik, 1, 3, 0, 0 FROM r WHERE zlozka = 909), "
    "e AS (INSERT INTO ksz.mzd_zrazky_hlavicka (cislo_subjektu, pracovnik, mesiac, stale) "
    "  SELECT cislo_subjektu, pracovnik, 3, CASE zlozka WHEN 933 THEN 'N' ELSE 'A' END FROM r "
    "  WHERE zlozka IN (933, 934)), "
    "f AS (INSERT INTO ksz.mzd_ucty_hlavicka (cislo_subjektu, pracovnik) "
    "  SELECT cislo_subjektu, pracovnik FROM r WHERE zlozka = 929) "
    "INSERT INTO ksz.mzd_rocne_zuctovanie (cislo_subjektu, pracovnik) "
    "SELECT cislo_subjektu, pracovnik FROM r WHERE zlozka = 927");

struct TSession : TBenchSession {
  TSession() {
    SYS_Global->SetCurDate(QDate(2026, 3, 20));
    owner.ExecScript(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N') ON CONFLICT DO NOTHING;"
                                    "INSERT INTO ksz.lokal_param (rok) VALUES (2026) ON CONFLICT DO NOTHING;"
                                    "UPDATE ksz.lokal_param SET mzdy_mesiac = '3' WHERE rok = 2026;"));
  }
  void Register(int nPocet) {
    Odstran();
    owner.Exec(sSada, {{QStringLiteral("n"), nPocet}, {QStringLiteral("od"), 0}});
    nHranica = owner.Value(QStringLiteral("SELECT coalesce(max(cislo_subjektu), 0) FROM ksz.subjekty")).toInt();
    owner.ExecScript(QStringLiteral("ANALYZE ksz.subjekty; ANALYZE ksz.mzd_zakladne_udaje; ANALYZE ksz.mzd_zmluvy_hlavicka; "
                                    "ANALYZE ksz.mzd_mzdove_udaje_hlavicka; ANALYZE ksz.mzd_deti_hlavicka; "
                                    "ANALYZE ksz.mzd_dnp_hlavicka; ANALYZE ksz.mzd_zrazky_hlavicka; "
                                    "ANALYZE ksz.mzd_ucty_hlavicka; ANALYZE ksz.mzd_rocne_zuctovanie"));
  }
  // Drops the employees of the runs (after the register's) and their records.
  void Odstran() {
    owner.ExecScript(QStringLiteral(
        "CREATE TEMPORARY TABLE z ON COMMIT DROP AS SELECT cislo_subjektu FROM ksz.subjekty "
        "WHERE zlozka = 902 AND cislo_subjektu > %1;").arg(nHranica) + QStringLiteral(
        "CREATE TEMPORARY TABLE c ON COMMIT DROP AS SELECT cislo_subjektu FROM ksz.mzd_zmluvy_hlavicka WHERE pracovnik IN "
        "(SELECT * FROM z) UNION ALL SELECT cislo_subjektu FROM ksz.mzd_mzdove_udaje_hlavicka WHERE pracovnik IN "
        "(SELECT * FROM z) UNION ALL SELECT cislo_subjektu FROM ksz.mzd_deti_hlavicka WHERE pracovnik IN (SELECT * FROM z) "
        "UNION ALL SELECT cislo_subjektu FROM ksz.mzd_dnp_hlavicka WHERE pracovnik IN (SELECT * FROM z) UNION ALL "
        "SELECT cislo_subjektu FROM ksz.mzd_zrazky_hlavicka WHERE pracovnik IN (SELECT * FROM z) UNION ALL "
        "SELECT cislo_subjektu FROM ksz.mzd_ucty_hlavicka WHERE pracovnik IN (SELECT * FROM z) UNION ALL "
        "SELECT cislo_subjektu FROM ksz.mzd_rocne_zuctovanie WHERE pracovnik IN (SELECT * FROM z);"
        "DELETE FROM ksz.mzd_zmluvy_hlavicka WHERE cislo_subjektu IN (SELECT * FROM c);"
        "DELETE FROM ksz.mzd_mzdove_udaje_hlavicka WHERE cislo_subjektu IN (SELECT * FROM c);"
        "DELETE FROM ksz.mzd_deti_hlavicka WHERE cislo_subjektu IN (SELECT * FROM c);"
        "DELETE FROM ksz.mzd_dnp_hlavicka WHERE cislo_subjektu IN (SELECT * FROM c);"
        "DELETE FROM ksz.mzd_zrazky_hlavicka WHERE cislo_subjektu IN (SELECT * FROM c);"
        "DELETE FROM ksz.mzd_ucty_hlavicka WHERE cislo_subjektu IN (SELECT * FROM c);"
        "DELETE FROM ksz.mzd_rocne_zuctovanie WHERE cislo_subjektu IN (SELECT * FROM c);"
        "DELETE FROM ksz.mzd_zakladne_udaje WHERE cislo_subjektu IN (SELECT * FROM z);"
        "DELETE FROM ksz.historia_zmien WHERE zaznam IN (SELECT * FROM z);"
        "DELETE FROM ksz.subjekty WHERE cislo_subjektu IN (SELECT * FROM c UNION ALL SELECT * FROM z)"));
  }
  qint64 Pridruzenych() {
    return owner.Value(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka IN (924, 922, 904, 909, 933, 934, "
                                      "929, 927)"))
        .toLongLong();
  }
  TBenchServer server{db.Info(), owner};
  int nHranica = 0; // the register's last record
};

struct TBeh {
  double nMs = 0, nTripy = 0, nPrikazy = 0, nServer = -1, nMsSada = 0;
};

TBeh Beh(TSession& s) {
  TBeh b;
  s.Odstran();
  const qint64 nPred = s.Pridruzenych();
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TMZD_ZakladneZaznam::nTrieda);
  auto& z = static_cast<TMZD_ZakladneZaznam&>(*p);
  TBenchTrips trips(s.module.SQLConnect);
  const qint64 nServerPred = s.server.bZapnuta ? s.server.Vykonane() : 0;
  qint64 nTripy = 0;
  QElapsedTimer t;
  t.start();
  for (int i = 1; i <= nNovych; ++i) {
    TBenchStopaRiadku stopa(s.module.SQLConnect, i);
    if (!z.FReset(TMZD_ZakladneZaznam::nTrieda))
      throw EKolmar(QStringLiteral("reset failed"));
    z.Pole("meno").SetAsString(QStringLiteral("Jana"));
    z.Pole("priezvisko").SetAsString(QStringLiteral("Nováková"));
    z.Pole("pohlavie").SetAsString(QStringLiteral("Z"));
    z.Pole("datum_nar").SetAsDate(QDate(1988, 11, 7));
    z.OdvodRodne1();
    z.Pole("rodne2").SetAsString(QStringLiteral("1021"));
    z.SkladajNazov();
    const qint64 nTripyPred = trips.Trips();
    if (!z.FUpdate(true))
      throw EKolmar(QStringLiteral("save failed at %1").arg(i));
    nTripy += trips.Trips() - nTripyPred;
  }
  b.nMs = Ms(t) / nNovych;
  b.nTripy = double(nTripy) / nNovych;
  b.nPrikazy = double(trips.Statements()) / (nNovych * nZaznamovNaZamestnanca);
  if (s.server.bZapnuta)
    b.nServer = double(s.server.Vykonane() - nServerPred) / (nNovych * nZaznamovNaZamestnanca);
  if (s.Pridruzenych() - nPred != qint64(nNovych) * 8)
    throw EKolmar(QStringLiteral("the saves wrote %1 companion records").arg(s.Pridruzenych() - nPred));
  // The same rows by one statement, undone again.
  s.owner.Exec(QStringLiteral("BEGIN"));
  t.restart();
  s.owner.Exec(sSada, {{QStringLiteral("n"), nNovych}, {QStringLiteral("od"), nRegister + nNovych}});
  b.nMsSada = Ms(t) / nNovych;
  s.owner.Exec(QStringLiteral("ROLLBACK"));
  return b;
}

} // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const TSharedObjects shared;
  const int nBehov = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  try {
    TSession s;
    std::printf("%d new employees with their eight records each, saved by code, median of %d runs\n", nNovych, nBehov);
    std::optional<double> nMsPrazdny;
    for (const int nPocet : {0, nRegister}) {
      if (nPocet > 0)
        s.Register(nPocet);
      const std::vector<TBeh> aBehy = Behy(nBehov, [&] { return Beh(s); });
      const double nMs = Median(aBehy, &TBeh::nMs);
      std::printf("  register of %6d: %.3f ms per employee, %.2f round trips per employee's save (goal at most 15), "
                  "%.2f statements per record (goal at most 25), server statements per record %s; one set-based "
                  "statement %.4f ms per employee (ratio %.1f)\n",
                  nPocet, nMs, Median(aBehy, &TBeh::nTripy), Median(aBehy, &TBeh::nPrikazy),
                  s.server.bZapnuta ? qPrintable(QString::number(Median(aBehy, &TBeh::nServer), 'f', 2)) : "n/a (no pg_stat_statements)",
                  Median(aBehy, &TBeh::nMsSada), nMs / Median(aBehy, &TBeh::nMsSada));
      if (!nMsPrazdny)
        nMsPrazdny = nMs;
      else
        std::printf("  time with the large register against the empty one: %.2f (goal at most 1.3)\n", nMs / *nMsPrazdny);
    }
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_zamestnanci: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
