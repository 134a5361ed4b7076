// The monthly payroll inputs of 500 employees entered by code line by line through
// the records of their classes (TMZD_PridruzenyZaznam::Vytvor, the records code
// writes): for each employee 6 wage lines (class 925), a sick-leave line (909), a
// monthly and a standing deduction (933, 934). Each run: each line saved by its own
// FUpdate, with the round trips and statements per line save of the 1st and of the
// 500th employee (they must not grow with the employees entered) and the time per
// line; each record's lines posted and saved by one FUpdate; and against both the
// time of multi-row INSERTs writing the same lines, one per table. Median of three
// runs (default).
//   bench_mzdove_vstupy [runs]
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "payroll/employees/MZD_PridruzenyZaznam.h"
#include "support/SharedObjects.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_DokladZaznam.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace {

constexpr int nZamestnancov = 500, nMzdovych = 6, nRiadkov = nMzdovych + 3, nMesiac = 5;

QString S(const char* s) { return QString::fromUtf8(s); }

// :n employees of 2026 with their headers of the month of classes 925, 909, 933 and
// 934 (the register row's name holds the employee for the headers' rows).
const QString sZamestnanci = S(
    "WITH p AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
    "  SELECT 902, 2026, lpad(g::text, 6, '0'), 'Nováková Jana', 0, 0 "
    "  FROM generate_series(1, CAST(:n AS integer)) g RETURNING cislo_subjektu), "
    "u AS (INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, meno, priezvisko, rok_vymaz, mz_vyp) "
    "  SELECT cislo_subjektu, 'Jana', 'Nováková', 0, 'A' FROM p RETURNING cislo_subjektu), "
    "r AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
    "  SELECT t, 2026, lpad(row_number() OVER (PARTITION BY t ORDER BY u.cislo_subjektu)::text, 6, '0'), "
    "  u.cislo_subjektu, 0, 0 FROM u, unnest(ARRAY[925, 909, 933, 934]) t "
    "  RETURNING cislo_subjektu, zlozka, CAST(nazov AS integer) AS pracovnik), "
    "a AS (INSERT INTO ksz.mzd_prijem_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac, stale) "
    "  SELECT cislo_subjektu, pracovnik, 1, 5, 'N' FROM r WHERE zlozka = 925), "
    "b AS (INSERT INTO ksz.mzd_dnp_hlavicka (cislo_subjektu, pracovnik, typ, mesiac, tarif_n, tarif_v) "
    "  SELECT cislo_subjektu, pracovnik, 1, 5, 0, 0 FROM r WHERE zlozka = 909) "
    "INSERT INTO ksz.mzd_zrazky_hlavicka (cislo_subjektu, pracovnik, mesiac, stale) "
    "SELECT cislo_subjektu, pracovnik, 5, CASE zlozka WHEN 933 THEN 'N' ELSE 'A' END FROM r "
    "WHERE zlozka IN (933, 934)");

// The same lines as the saves write them, by one multi-row INSERT per table.
const QString sSada = S(
    "INSERT INTO ksz.mzd_prijem_polozka (cislo_subjektu, riadok, datum, dm, dni, hodiny, sadzba, suma) "
    "SELECT h.cislo_subjektu, g, DATE '2026-05-04' + g, :dm_prijem, 1, 8, 9.4, 75.2 "
    "FROM ksz.mzd_prijem_hlavicka h, generate_series(1, 6) g;"
    "INSERT INTO ksz.mzd_dnp_polozka (cislo_subjektu, riadok, typ, datum_od, datum_do, prac_dni, zaciatok) "
    "SELECT cislo_subjektu, 1, 1, DATE '2026-05-18', DATE '2026-05-22', 5, 'A' FROM ksz.mzd_dnp_hlavicka;"
    "INSERT INTO ksz.mzd_zrazky_polozka (cislo_subjektu, riadok, dm, mnozstvo, suma, vynechat_z_prikazu) "
    "SELECT cislo_subjektu, 1, :dm_zrazka, 1, 20, CASE stale WHEN 'A' THEN 'N' END FROM ksz.mzd_zrazky_hlavicka");

struct TSession : TBenchSession {
  TSession() {
    SYS_Global->SetCurDate(QDate(2026, 5, 20));
    owner.ExecScript(S("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N') ON CONFLICT DO NOTHING;"
                       "INSERT INTO ksz.lokal_param (rok) VALUES (2026) ON CONFLICT DO NOTHING;"
                       "UPDATE ksz.lokal_param SET mzdy_mesiac = '5' WHERE rok = 2026;"
                       // The line tables of the wage and sick-leave classes, which the
                       // catalogue names once their forms are there.
                       "UPDATE ksz.triedy SET tabulka_polozka = 'ksz.mzd_prijem_polozka' "
                       "WHERE cislo_triedy = 925 AND tabulka_polozka IS NULL;"
                       "UPDATE ksz.triedy SET tabulka_polozka = 'ksz.mzd_dnp_polozka' "
                       "WHERE cislo_triedy = 909 AND tabulka_polozka IS NULL;"));
    owner.Exec(sZamestnanci, {{S("n"), nZamestnancov}});
    owner.ExecScript(S("ANALYZE ksz.subjekty; ANALYZE ksz.mzd_prijem_hlavicka; ANALYZE ksz.mzd_dnp_hlavicka; "
                       "ANALYZE ksz.mzd_zrazky_hlavicka; ANALYZE ksz.mzd_zakladne_udaje"));
    nDmPrijem = owner.Value(S("SELECT min(cislo_subjektu) FROM ksz.subjekty WHERE zlozka = 905")).toInt();
    nDmZrazka = owner.Value(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 908 AND refer = '401'")).toInt();
  }
  // Every line of the runs goes; the headers stay.
  void Odstran() {
    owner.ExecScript(S("DELETE FROM ksz.mzd_prijem_polozka; DELETE FROM ksz.mzd_dnp_polozka; "
                       "DELETE FROM ksz.mzd_zrazky_polozka"));
  }
  // The headers of class nTrieda, in the employees' order.
  std::vector<int> Hlavicky(int nTrieda) {
    const TSYS_Result r = owner.Exec(
        S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = :z ORDER BY refer"), {{S("z"), nTrieda}});
    std::vector<int> a;
    for (int i = 0; i < r.RowCount(); ++i)
      a.push_back(int(r.AsInteger(i, 0)));
    return a;
  }
  qint64 Riadkov() {
    return owner.Value(S("SELECT (SELECT count(*) FROM ksz.mzd_prijem_polozka) + (SELECT count(*) FROM "
                         "ksz.mzd_dnp_polozka) + (SELECT count(*) FROM ksz.mzd_zrazky_polozka)"))
        .toLongLong();
  }
  int nDmPrijem = 0, nDmZrazka = 0;
};

// The records of the four classes, made once for all employees.
struct TZaznamy {
  std::unique_ptr<TSYS_Zaznam> hrube = TMZD_PridruzenyZaznam::Vytvor(925);
  std::unique_ptr<TSYS_Zaznam> dpn = TMZD_PridruzenyZaznam::Vytvor(909);
  std::unique_ptr<TSYS_Zaznam> mesacne = TMZD_PridruzenyZaznam::Vytvor(933);
  std::unique_ptr<TSYS_Zaznam> pravidelne = TMZD_PridruzenyZaznam::Vytvor(934);
};

TSYS_DokladZaznam& Doklad(const std::unique_ptr<TSYS_Zaznam>& p) { return dynamic_cast<TSYS_DokladZaznam&>(*p); }

// One line of record z (loaded), its fields set by fPolia: saved, or with bNaraz
// posted for the record's next save.
template <class F> void Riadok(TSYS_DokladZaznam& z, bool bNaraz, F fPolia) {
  if (!z.FResetPolozka())
    throw EKolmar(S("new line refused"));
  fPolia(z.Polozka);
  if (!(bNaraz ? z.PostPolozka() : z.FUpdate(true)))
    throw EKolmar(S("line save failed"));
}

// With bNaraz the lines posted are saved.
void Uloz(TSYS_DokladZaznam& z, bool bNaraz) {
  if (bNaraz && !z.FUpdate(true))
    throw EKolmar(S("record save failed"));
}

// The nine lines of one employee (headers nHrube, nDpn, nMesacne, nPravidelne).
// With bNaraz each record's lines are posted and saved by one FUpdate.
void Zamestnanec(TSession& s, TZaznamy& z, int nHrube, int nDpn, int nMesacne, int nPravidelne, bool bNaraz) {
  TSYS_DokladZaznam& hrube = Doklad(z.hrube);
  if (!hrube.FRetrieve(nHrube))
    throw EKolmar(S("wage record not loaded"));
  for (int i = 1; i <= nMzdovych; ++i)
    Riadok(hrube, bNaraz, [&](TSYS_DataSet& p) {
      p.FieldByName("datum").SetAsDate(QDate(2026, 5, 4 + i));
      p.FieldByName("dm").SetAsInteger(s.nDmPrijem);
      p.FieldByName("dni").SetAsCurrency(Currency(1));
      p.FieldByName("hodiny").SetAsCurrency(Currency(8));
      p.FieldByName("sadzba").SetValue(9.4);
      p.FieldByName("suma").SetAsCurrency(Currency(QStringLiteral("75.2")));
    });
  Uloz(hrube, bNaraz);
  TSYS_DokladZaznam& dpn = Doklad(z.dpn);
  if (!dpn.FRetrieve(nDpn))
    throw EKolmar(S("sick-leave record not loaded"));
  Riadok(dpn, bNaraz, [](TSYS_DataSet& p) {
    p.FieldByName("typ").SetAsInteger(1);
    p.FieldByName("datum_od").SetAsDate(QDate(2026, 5, 18));
    p.FieldByName("datum_do").SetAsDate(QDate(2026, 5, 22));
    p.FieldByName("prac_dni").SetAsInteger(5);
    p.FieldByName("zaciatok").SetAsString(QStringLiteral("A"));
  });
  Uloz(dpn, bNaraz);
  for (const auto& [pZaznam, nHlavicka] : {std::pair{&z.mesacne, nMesacne}, std::pair{&z.pravidelne, nPravidelne}}) {
    TSYS_DokladZaznam& zrazky = Doklad(*pZaznam);
    if (!zrazky.FRetrieve(nHlavicka))
      throw EKolmar(S("deduction record not loaded"));
    Riadok(zrazky, bNaraz, [&](TSYS_DataSet& p) {
      p.FieldByName("dm").SetAsInteger(s.nDmZrazka);
      p.FieldByName("mnozstvo").SetAsCurrency(Currency(1));
      p.FieldByName("suma").SetAsCurrency(Currency(20));
    });
    Uloz(zrazky, bNaraz);
  }
}

struct TBeh {
  double nMsRiadok = 0, nMsNaraz = 0, nMsSada = 0;
  double nTripyPrvy = 0, nPrikazyPrvy = 0, nTripyPosledny = 0, nPrikazyPosledny = 0;
};

TBeh Beh(TSession& s) {
  TBeh b;
  s.Odstran();
  TZaznamy z;
  const std::vector<int> aHrube = s.Hlavicky(925), aDpn = s.Hlavicky(909), aMesacne = s.Hlavicky(933),
                         aPravidelne = s.Hlavicky(934);
  TBenchTrips trips(s.module.SQLConnect);
  QElapsedTimer t;
  t.start();
  for (int i = 0; i < nZamestnancov; ++i) {
    TBenchStopaRiadku stopa(s.module.SQLConnect, i + 1);
    const bool bMerany = i == 0 || i == nZamestnancov - 1;
    if (bMerany)
      trips.Reset();
    Zamestnanec(s, z, aHrube[size_t(i)], aDpn[size_t(i)], aMesacne[size_t(i)], aPravidelne[size_t(i)], false);
    if (i == 0) {
      b.nTripyPrvy = double(trips.Trips()) / nRiadkov;
      b.nPrikazyPrvy = double(trips.Statements()) / nRiadkov;
    } else if (bMerany) {
      b.nTripyPosledny = double(trips.Trips()) / nRiadkov;
      b.nPrikazyPosledny = double(trips.Statements()) / nRiadkov;
    }
  }
  b.nMsRiadok = Ms(t) / (nZamestnancov * nRiadkov);
  if (s.Riadkov() != qint64(nZamestnancov) * nRiadkov)
    throw EKolmar(S("the saves wrote %1 lines").arg(s.Riadkov()));
  // Each record's lines posted and saved at once.
  s.Odstran();
  t.restart();
  for (int i = 0; i < nZamestnancov; ++i)
    Zamestnanec(s, z, aHrube[size_t(i)], aDpn[size_t(i)], aMesacne[size_t(i)], aPravidelne[size_t(i)], true);
  b.nMsNaraz = Ms(t) / (nZamestnancov * nRiadkov);
  if (s.Riadkov() != qint64(nZamestnancov) * nRiadkov)
    throw EKolmar(S("the record saves wrote %1 lines").arg(s.Riadkov()));
  // The same lines by multi-row INSERTs, undone again.
  s.Odstran();
  s.owner.Exec(S("BEGIN"));
  t.restart();
  s.owner.ExecScript(QString(sSada)
                         .replace(S(":dm_prijem"), QString::number(s.nDmPrijem))
                         .replace(S(":dm_zrazka"), QString::number(s.nDmZrazka)));
  b.nMsSada = Ms(t) / (nZamestnancov * nRiadkov);
  s.owner.Exec(S("ROLLBACK"));
  return b;
}

} // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const TSharedObjects shared;
  const int nBehov = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  try {
    TSession s;
    std::printf("%d employees, each with %d wage lines, a sick-leave line and two deductions saved line by line "
                "through their records, median of %d runs\n",
                nZamestnancov, nMzdovych, nBehov);
    const std::vector<TBeh> aBehy = Behy(nBehov, [&] { return Beh(s); });
    const double nMs = Median(aBehy, &TBeh::nMsRiadok), nMsNaraz = Median(aBehy, &TBeh::nMsNaraz),
                 nMsSada = Median(aBehy, &TBeh::nMsSada);
    std::printf("  1st employee: %.2f round trips and %.2f statements per line save; %dth: %.2f and %.2f "
                "(goal at most 25 per line, the same for both)\n",
                Median(aBehy, &TBeh::nTripyPrvy), Median(aBehy, &TBeh::nPrikazyPrvy), nZamestnancov,
                Median(aBehy, &TBeh::nTripyPosledny), Median(aBehy, &TBeh::nPrikazyPosledny));
    std::printf("  %.3f ms per line saved on its own, %.3f ms per line posted and saved with its record's other "
                "lines; multi-row INSERTs %.4f ms per line (ratios %.1f and %.1f, goal at most 5)\n",
                nMs, nMsNaraz, nMsSada, nMs / nMsSada, nMsNaraz / nMsSada);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_mzdove_vstupy: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
