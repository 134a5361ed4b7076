// Stock documents after their realisation: 1 000 documents of 20 lines posted in one
// bulk run, into an empty journal and into one of 1 000 000 lines (round trips a
// document, statements a document line, the time's ratio); function 97 over documents
// of 50 lines, the reversals left entered and realised at once (round trips a
// document); the three period reports over 1 000 000 card lines of the year
// (statements and the median of three times of each).
//   bench_skladove_uctovanie [documents posted] [documents reversed] [journal lines] [stopa]
#include "BenchApp.h"
#include "BenchData.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchPosting.h"
#include "BenchSklad.h"
#include "BenchTrips.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "warehouse/reports/REP_SklDennikZasobForm.h"
#include "warehouse/reports/REP_SklObratovkaForm.h"
#include "warehouse/reports/REP_SklStavZasobForm.h"
#include "warehouse/documents/SKL_DokladyPrehlad.h"
#include "warehouse/documents/SKL_DokladyZaznam.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QMap>
#include <cstdio>
#include <vector>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
const QString sHlavicka = QStringLiteral("ksz.skl_doklady_hlavicka");

struct TSession : TBenchSession {
  int nPohyb = 0, nMj = 0, nUcetMD = 0, nUcetDAL = 0;
  TSession() {
    SYS_Global->sUctMes = QStringLiteral("0");
    SYS_Global->SetCurDate(QDate(2026, 6, 30));
    owner.ExecScript(sSkladZaklad);
    owner.ExecScript(S("UPDATE ksz.uzavierky SET faktury = 'A', krok = '0' WHERE rok = 2026;"
                       "INSERT INTO ksz.lokal_param (rok) VALUES (2026) ON CONFLICT DO NOTHING"));
    nPohyb = owner.Value(S("SELECT max(cislo_subjektu) FROM ksz.skl_druhy_pohybov")).toInt();
    nMj = owner.Value(S("SELECT max(cislo_subjektu) FROM ksz.skl_mj")).toInt();
    // Accounts of the chart, as posting checks them.
    nUcetMD = TestUcet(owner, S("112002"), 2026);
    nUcetDAL = TestUcet(owner, S("321002"), 2026);
    owner.Exec(S("UPDATE ksz.skl_skupina_materialov SET ucet = :u"), {{S("u"), nUcetMD}});
  }
  // nDokladov realised documents of nRiadkov lines, as function 95 leaves them: the
  // header's stock value, the state "R".
  QList<int> Realizovane(int nDokladov, int nRiadkov) {
    const QList<int> a = SkladoveDoklady(owner, nPohyb, nMj, nUcetMD, nUcetDAL, nDokladov, nRiadkov);
    owner.ExecScript(S("UPDATE ksz.skl_doklady_hlavicka h SET stavdokl = 'R', skl_cena = s.c, fakt_cena = s.c FROM "
                       "(SELECT cislo_subjektu, sum(cena) AS c FROM ksz.skl_doklady_polozka GROUP BY cislo_subjektu) s "
                       "WHERE s.cislo_subjektu = h.cislo_subjektu AND h.stavdokl = 'Z'"));
    return a;
  }
};

void Uctovanie(TSession& s, int nDokladov, int nDennik) {
  std::printf("stock documents of 20 lines posted in one bulk run\n");
  const TBenchPosting prazdny = TBenchPosting::Uctuj(s, TSKL_DokladyZaznam::nTrieda, s.Realizovane(nDokladov, 20), sHlavicka);
  prazdny.Vypis("into an empty journal", nDokladov, "documents");
  std::printf("    %.1f statements per document line (goal: at most 25)\n", double(prazdny.nPrikazy) / (nDokladov * 20));
  CreateBenchDennik(s.owner, nDennik);
  s.owner.ExecScript(S("ANALYZE ksz.dennik; ANALYZE ksz.subjekty"));
  const TBenchPosting plny = TBenchPosting::Uctuj(s, TSKL_DokladyZaznam::nTrieda, s.Realizovane(nDokladov, 20), sHlavicka);
  plny.Vypis(qPrintable(S("into a journal of %1 lines").arg(nDennik)), nDokladov, "documents");
  std::printf("    %.1f statements per document line (goal: at most 25)\n", double(plny.nPrikazy) / (nDokladov * 20));
  std::printf("  full journal against the empty one: %.2f (goal: at most 1.3)\n", plny.nMs / prazdny.nMs);
}

// Function 97 over nDokladov realised documents of 50 lines whose cards hold their
// stock: the reversals left entered, then realised at once.
// With bStopa the statements of the first document's reversal are listed, each text
// with how often it was sent.
void Stornovanie(TSession& s, int nDokladov, bool bStopa) {
  std::printf("function 97 over documents of 50 lines\n");
  for (const bool bRealizovat : {false, true}) {
    const QList<int> a = SkladoveDoklady(s.owner, s.nPohyb, s.nMj, s.nUcetMD, s.nUcetDAL, nDokladov, 50);
    SYS_Error->Reset();
    if (!TSKL_DokladyPrehlad::Realizuj(a))
      throw EKolmar(S("function 95 failed"));
    if (bStopa) {
      QStringList aRiadky;
      {
        const TBenchStopa stopa(s.module.SQLConnect, aRiadky);
        TSKL_DokladyPrehlad::Stornuj({a.first()}, true, QDate(2026, 6, 30), bRealizovat);
      }
      QMap<QString, int> aPocty;
      for (const QString& r : aRiadky)
        ++aPocty[r.mid(5, 110)];
      for (auto i = aPocty.begin(); i != aPocty.end(); ++i)
        std::printf("    %4d  %s\n", i.value(), qPrintable(i.key()));
    }
    const QList<int> aZvysok = bStopa ? a.mid(1) : a;
    TBenchTrips trips(s.module.SQLConnect);
    QElapsedTimer t;
    t.start();
    SYS_Error->Reset();
    if (!TSKL_DokladyPrehlad::Stornuj(aZvysok, true, QDate(2026, 6, 30), bRealizovat))
      throw EKolmar(S("function 97 failed"));
    std::printf("  %-28s %6.1f ms a document, %.1f round trips a document, %.1f statements a line (goal: 20 "
                "round trips%s)\n",
                bRealizovat ? "realised at once:" : "left entered:", Ms(t) / aZvysok.size(),
                double(trips.Trips()) / aZvysok.size(), double(trips.Statements()) / (aZvysok.size() * 50),
                bRealizovat ? " plus the realisation's 10" : "");
  }
}

// One report's rows: statements and the median of three times.
template <class T>
void Zostava(const char* sNazov, const std::function<void(T&)>& fNastav) {
  T f;
  f.FormCreate();
  f.FInit(708, 708);
  fNastav(f);
  std::vector<double> aMs;
  qint64 nPrikazy = 0;
  int nRiadkov = 0;
  for (int i = 0; i < 3; ++i) {
    TBenchTrips trips(SYS_ConnectionForm->SQLConnect);
    QElapsedTimer t;
    t.start();
    nRiadkov = f.Data()->RecordCount();
    aMs.push_back(Ms(t));
    nPrikazy = trips.Statements();
  }
  std::printf("  %-22s %8d rows, %lld statement(s) (goal: 1), median of 3: %.0f ms\n", sNazov, nRiadkov, nPrikazy,
              Median(aMs));
}

void Zostavy(TSession& s) {
  // 1 000 cards of the year in a second store with 1 000 lines each, a line every few days.
  s.owner.ExecScript(
      S("BEGIN;"
        "WITH s AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (3, 'S2', 'Sklad 2') RETURNING cislo_subjektu) "
        "INSERT INTO ksz.utvary_hlavicka (cislo_subjektu, sklad) SELECT cislo_subjektu, 'A' FROM s;"
        "CREATE TEMPORARY TABLE k ON COMMIT DROP AS WITH r AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) "
        "SELECT 708, 2026, 'R' || lpad(g::text, 7, '0'), '' FROM generate_series(1, 1000) g RETURNING cislo_subjektu) "
        "SELECT cislo_subjektu, row_number() OVER () AS i FROM r;"
        "INSERT INTO ksz.skl_karty_hlavicka (cislo_subjektu, sklad, material, mj) SELECT k.cislo_subjektu, "
        "(SELECT max(cislo_subjektu) FROM ksz.utvary_hlavicka WHERE sklad = 'A'), m.cislo_subjektu, "
        "(SELECT max(cislo_subjektu) FROM ksz.skl_mj) FROM k JOIN (SELECT cislo_subjektu, row_number() OVER "
        "(ORDER BY cislo_subjektu) AS j FROM ksz.skl_material) m ON m.j = k.i + 2000;"
        "INSERT INTO ksz.skl_karty_polozka (cislo_subjektu, riadok, datum, pohyb, prijem, vydaj, jedn_cena, zmena_ceny, "
        "zostatok) SELECT k.cislo_subjektu, g, DATE '2026-01-01' + (g * 364 / 1000), "
        "(SELECT max(cislo_subjektu) FROM ksz.skl_druhy_pohybov), 1, 0, 2.5, 2.5, g FROM k CROSS JOIN generate_series(1, 1000) g;"
        "COMMIT; ANALYZE ksz.subjekty; ANALYZE ksz.skl_karty_hlavicka; ANALYZE ksz.skl_karty_polozka;"));
  std::printf("the period reports beside 1 000 000 card lines of the year\n");
  Zostava<TREP_SklDennikZasobForm>("stock journal (June)", [](auto& f) { f.cmbMesiac->setCurrentIndex(5); });
  Zostava<TREP_SklObratovkaForm>("turnover list (Apr-Jun)", [](auto& f) {
    f.cmbOd->setCurrentIndex(3);
    f.cmbDo->setCurrentIndex(5);
  });
  Zostava<TREP_SklStavZasobForm>("stock status (May)", [](auto& f) { f.cmbMesiac->setCurrentIndex(4); });
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nUctovanych = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int nStornovanych = argc > 2 ? std::atoi(argv[2]) : 100;
  const int nDennik = argc > 3 ? std::atoi(argv[3]) : 1000000;
  try {
    TSession s;
    SYS_AuditLog->StartAudit(); // the functions report into the log, not onto the screen
    Uctovanie(s, nUctovanych, nDennik);
    SYS_AuditLog->StartAudit();
    Stornovanie(s, nStornovanych, argc > 4 && QLatin1String(argv[4]) == QLatin1String("stopa"));
    Zostavy(s);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_skladove_uctovanie: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
