// The depreciation rules over many cards and the posting of asset accounting
// records. First the yearly tax depreciation of 100 000 cards (by default) of 20
// groups, straight-line and accelerated, read in one statement with the groups read
// once: the time, the cards a second and the statements the run asked. Then 10 000
// asset accounting records (by default) posted in one bulk run of the posting engine
// into an empty journal and into one of 1 000 000 lines: round trips per record,
// statements per journal line, and the full journal's time against the empty one's.
//   bench_majetok [cards] [records] [lines of the full journal]
#include "BenchApp.h"
#include "BenchData.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchPosting.h"
#include "BenchTrips.h"
#include "assets/depreciation/MAJ_OdpisoveSkupiny.h"
#include "assets/movements/MAJ_UctDoklZaznam.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

const QString sHlavicka = QStringLiteral("ksz.maj_uctovne_doklady");

struct TSession : TBenchSession {
  TSession() {
    SYS_Global->sUctMes = QStringLiteral("0");
    SYS_Global->SetCurDate(QDate(2026, 6, 15));
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok, majetok) VALUES (2026, 'N', 'A', '0', 'N');"
        "INSERT INTO ksz.lokal_param (rok, majetok_mesiac) VALUES (2026, '3')"));
  }

  // Groups up to nSkupin in all: the delivered ones and more of the same figures.
  void Skupiny(int nSkupin) {
    owner.Exec(QStringLiteral(
                   "WITH s AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov) SELECT 500, 'B' || g, 'Skupina ' || g "
                   "FROM generate_series(1, :n - (SELECT count(*) FROM ksz.maj_odpisove_sadzby)) g RETURNING cislo_subjektu) "
                   "INSERT INTO ksz.maj_odpisove_sadzby (cislo_subjektu, doba, r1, r2, r3, z1, z2, z3) "
                   "SELECT cislo_subjektu, 6, 6, 6, 6, 6, 7, 6 FROM s"),
               {{QStringLiteral("n"), nSkupin}});
  }

  // Cards of 12 000.00 included over the years 2018 to 2026, half straight-line.
  void Karty(int nKariet) {
    owner.Exec(QStringLiteral(
                   "WITH g AS (SELECT cislo_subjektu, row_number() OVER (ORDER BY cislo_subjektu) - 1 AS i "
                   "  FROM ksz.maj_odpisove_sadzby), "
                   "s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) SELECT 508, 2018 + k % 9, 'K' || k, "
                   "  'Karta ' || k FROM generate_series(1, :n) k RETURNING cislo_subjektu, substr(refer, 2)::int AS k) "
                   "INSERT INTO ksz.maj_karty (cislo_subjektu, d_sposob, d_rok, zv_cena, d_vst_cena, d_opravky, "
                   "  d_opravky_stary, d_skupina, datum_zar, u_sadzba, d_zivotnost, d_neupl_odp_1rok) "
                   "SELECT s.cislo_subjektu, CASE WHEN s.k % 2 = 0 THEN 'R' ELSE 'Z' END, 2026 - (2018 + s.k % 9) + 1, 'N', "
                   "  12000, 0, 0, g.cislo_subjektu, make_date(2018 + s.k % 9, 1 + s.k % 12, 1), 0, 0, 0 "
                   "FROM s JOIN g ON g.i = s.k % (SELECT count(*) FROM g)"),
               {{QStringLiteral("n"), nKariet}});
  }

  // Asset accounting records of March 2026 in state "Z", from an expense account to
  // the accumulated depreciation's.
  QList<int> Zaznamy(int nZaznamov, int nOd) {
    const int nMd = TestUcet(owner, QStringLiteral("551100"), 2020), nDal = TestUcet(owner, QStringLiteral("082100"), 2020);
    owner.Exec(QStringLiteral("WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) SELECT 506, 2026, "
                              "'MUD' || lpad(k::text, 7, '0'), '' FROM generate_series(:od::int, :od::int + :n::int - 1) k "
                              "RETURNING cislo_subjektu) "
                              "INSERT INTO ksz.maj_uctovne_doklady (cislo_subjektu, stav, polozka, mesiac, datum, hodnota, "
                              "md, dal, storno) SELECT cislo_subjektu, 'Z', 1, 3, DATE '2026-03-31', 166.67, :md, :dal, 'N' "
                              "FROM s"),
               {{QStringLiteral("n"), nZaznamov}, {QStringLiteral("od"), nOd}, {QStringLiteral("md"), nMd},
                {QStringLiteral("dal"), nDal}});
    return TBenchPosting::Zapisane(owner, sHlavicka);
  }

  // A journal of nRiadkov lines of earlier postings, numbered as posting numbers them.
  void Dennik(int nRiadkov) {
    CreateBenchDennik(owner, nRiadkov);
    owner.ExecScript(QStringLiteral("ANALYZE ksz.dennik; ANALYZE ksz.subjekty"));
  }
};

void Odpisy(TSession& s, int nKariet) {
  TSYS_Connection& c = s.module.SQLConnect;
  const TBenchTrips trips(c);
  QElapsedTimer t;
  t.start();
  const QHash<int, TMAJ_OdpisovaSkupina> aSkupiny = NacitajOdpisoveSkupiny(c);
  Currency nSpolu;
  int nPocet = 0;
  c.ExecRows(QStringLiteral("SELECT d_sposob, d_rok, zv_cena, d_vst_cena, d_opravky, d_opravky_stary, d_skupina, "
                            "datum_zar, datum_vyr, u_sadzba, d_zivotnost, d_neupl_odp_1rok FROM ksz.maj_karty"),
             {}, [&](const TSYS_Result& r) {
               for (int i = 0; i < r.RowCount(); ++i) {
                 TMAJ_DanovaKarta k;
                 k.sSposob = r.AsString(i, 0);
                 k.nRok = int(r.AsInteger(i, 1));
                 k.sZvCena = r.AsString(i, 2);
                 k.nVstCena = Currency(r.AsString(i, 3));
                 k.nOpravky = Currency(r.AsString(i, 4));
                 k.nOpravkyStary = Currency(r.AsString(i, 5));
                 k.dZaradenie = QDate::fromString(r.AsString(i, 7).left(10), Qt::ISODate);
                 TMAJ_DanovyOdpis o;
                 o.nNeuplatneny = Currency(r.AsString(i, 11));
                 GetRocnyDanovyOdpis(k, aSkupiny.value(int(r.AsInteger(i, 6))), 2026, o);
                 nSpolu += o.nOdpis;
                 ++nPocet;
               }
             });
  const double nMs = Ms(t);
  if (nPocet != nKariet)
    throw EKolmar(QStringLiteral("%1 of %2 cards read").arg(nPocet).arg(nKariet));
  std::printf("yearly tax depreciation of %d cards of %lld groups\n", nPocet, qint64(aSkupiny.size()));
  std::printf("  %8.0f ms  %9.0f cards/s; %lld statements in all, the groups read once (goal: never per card); "
              "depreciation %s\n",
              nMs, nPocet / (nMs / 1000.0), trips.Statements(), qPrintable(nSpolu.ToNumeric()));
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nKariet = argc > 1 ? std::atoi(argv[1]) : 100000;
  const int nZaznamov = argc > 2 ? std::atoi(argv[2]) : 10000;
  const int nDennik = argc > 3 ? std::atoi(argv[3]) : 1000000;
  try {
    TSession s;
    s.Skupiny(20);
    s.Karty(nKariet);
    Odpisy(s, nKariet);
    std::printf("asset accounting records posted in one bulk run\n");
    const TBenchPosting prazdny = TBenchPosting::Uctuj(s, TMAJ_UctDoklZaznam::nTrieda, s.Zaznamy(nZaznamov, 1), sHlavicka);
    prazdny.Vypis("into an empty journal", nZaznamov, "records");
    s.Dennik(nDennik);
    const TBenchPosting plny =
        TBenchPosting::Uctuj(s, TMAJ_UctDoklZaznam::nTrieda, s.Zaznamy(nZaznamov, nZaznamov + 1), sHlavicka);
    plny.Vypis(qPrintable(QStringLiteral("into a journal of %1 lines").arg(nDennik)), nZaznamov, "records");
    std::printf("  full journal against the empty one: %.2f (goal: at most 1.3)\n", plny.nMs / prazdny.nMs);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_majetok: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
