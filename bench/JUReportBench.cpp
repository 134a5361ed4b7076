// The books and prints of single-entry books over a client of 2025 with [lines]
// journal lines, [cards] stock cards of 20 movements each and [assets] asset cards:
// the statements and the time of each report's datasets, the plans of the top
// ones, and the journal's query beside one ordered query of the same lines. Goals:
// a fixed number of statements per report (one per dataset, the replay included),
// none per row; the journal within 3x of the ordered query.
//   bench_ju_reports [lines] [cards] [assets]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchPlan.h"
#include "BenchTrips.h"
#include "reports/books/REP_JUDennikForm.h"
#include "reports/books/REP_JUDennikUspForm.h"
#include "reports/books/REP_JUInventuraMajForm.h"
#include "reports/books/REP_JUKnihaForm.h"
#include "reports/books/REP_JUMajetokForm.h"
#include "reports/books/REP_JUSkladoveKartyForm.h"
#include "reports/books/REP_JUVysledovkaForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QDateEdit>
#include <QElapsedTimer>
#include <QRadioButton>
#include <cstdio>
#include <functional>

namespace {

// Builds the books through the owner connection in its constructor; the reports later run through
// module's connection. It also sets the year and the current date in SYS_Global, so it has to be
// made before the first dialog.
struct TSession : TBenchSession {
  TSession(int nRiadkov, int nKariet, int nMajetku) {
    // arg() fills the markers %1 to %3; the modulo operators keep a space after the percent sign
    // so that arg() leaves them alone. RETURNING hands each new cislo_subjektu on to the detail
    // row within the same statement. druhy numbers the kinds from 0, so cislo_subjektu % 40 finds
    // one kind for a journal line, and adding cislo_subjektu % 365 days gives dates from 1 January
    // to 31 December 2025. For the depreciation rows refer carries the card's number as text,
    // because RETURNING gives back only columns of the inserted row.
    owner.ExecScript(QStringLiteral(
        "DELETE FROM ksz.ju_pocstav WHERE rok = 2025;"
        "INSERT INTO ksz.ju_pocstav (rok, peniaz_ps, banka_ps, uplatnit_odp) VALUES (2025, 500, 2000, 'N');"
        "DELETE FROM ksz.lokal_param WHERE rok = 2025;"
        "INSERT INTO ksz.lokal_param (rok, danove_obdobie, majetok_mesiac) VALUES (2025, '013', '5');"
        "INSERT INTO ksz.zlozky (cislo_zlozky, nazov) VALUES (9501, 'Karty majetku'), (9502, 'Odpisy');"
        "WITH k AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 50 + g % 2, 0, "
        "  'K' || g, 'Druh ' || g, 0, 0 FROM generate_series(1, 40) g RETURNING cislo_subjektu, zlozka) "
        "INSERT INTO ksz.ju_druhpv (cislo_subjektu, riadvyk, typ) SELECT cislo_subjektu, '01', "
        "  CASE zlozka WHEN 50 THEN 'P' ELSE 'V' END FROM k;"
        "CREATE TEMP TABLE druhy AS SELECT row_number() OVER (ORDER BY cislo_subjektu) - 1 AS n, cislo_subjektu "
        "  FROM ksz.subjekty WHERE zlozka IN (50, 51);"
        "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 53, 2025, 'D', 'Riadok', "
        "  0, 0 FROM generate_series(1, %1) RETURNING cislo_subjektu) "
        "INSERT INTO ksz.ju_dennik (cislo_subjektu, datum, prv_doklad, prv_riadok, druhpv, pcel, vcel, phot, vban, ppri) "
        "  SELECT s.cislo_subjektu, date '2025-01-01' + (s.cislo_subjektu % 365), 0, 1 + s.cislo_subjektu % 20, "
        "  (SELECT cislo_subjektu FROM druhy WHERE n = s.cislo_subjektu % 40), s.cislo_subjektu % 97, "
        "  s.cislo_subjektu % 89, s.cislo_subjektu % 13, s.cislo_subjektu % 11, 0.01 FROM s;"
        "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 55, 2025, "
        "  lpad(g::text, 6, '0'), 'Tovar ' || g, 0, 0 FROM generate_series(1, %2) g RETURNING cislo_subjektu, refer) "
        "INSERT INTO ksz.ju_karty_hlavicka (cislo_subjektu, skladpol, mj, datum, cena_ps, stav_ps, cena_ks, stav_ks) "
        "  SELECT cislo_subjektu, '9' || lpad(refer, 9, '0'), 'ks', '2025-01-01', 1.5, 100, 1.5, 100 FROM s;"
        "INSERT INTO ksz.ju_karty_polozka (cislo_subjektu, riadok, datpoh, text_r, druhpoh, jedcena, kusy, zostatok) "
        "  SELECT h.cislo_subjektu, g, date '2025-01-01' + g * 15, 'Pohyb', CASE g % 3 WHEN 0 THEN 'V' WHEN 1 THEN 'P' "
        "  ELSE 'C' END, 1 + g % 5, 2, 100 FROM ksz.ju_karty_hlavicka h CROSS JOIN generate_series(1, 20) g;"
        "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 9501, 2024, 'M' || g, "
        "  'Stroj', 0, 0 FROM generate_series(1, %3) g RETURNING cislo_subjektu) "
        "INSERT INTO ksz.maj_karty (cislo_subjektu, d_vst_cena, datum_zar) SELECT cislo_subjektu, 1000, '2024-01-01' FROM s;"
        "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 9502, v.r, "
        "  k.cislo_subjektu::text, '', 0, 0 FROM ksz.maj_karty k CROSS JOIN (VALUES (2024), (2025)) v (r) "
        "  RETURNING cislo_subjektu, rok, refer) "
        "INSERT INTO ksz.maj_odpisy (cislo_subjektu, karta, rok_vypoctu, odpis) SELECT cislo_subjektu, refer::int, rok, "
        "  100 FROM s;"
        "DROP TABLE druhy")
                         .arg(nRiadkov)
                         .arg(nKariet)
                         .arg(nMajetku));
    // VACUUM cannot run inside a transaction block, so each table gets a call of its own after the
    // script. Without fresh statistics the planner would have to guess at the newly filled tables,
    // and the printed plans could differ between runs.
    for (const char* sTabulka : {"ksz.subjekty", "ksz.ju_dennik", "ksz.ju_karty_hlavicka", "ksz.ju_karty_polozka",
                                 "ksz.maj_karty", "ksz.maj_odpisy", "ksz.ju_druhpv"})
      owner.ExecScript(QStringLiteral("VACUUM ANALYZE ") + QLatin1String(sTabulka));
    SYS_Global->sRok = QStringLiteral("2025");
    SYS_Global->SetCurDate(QDate(2025, 12, 31));
  }
  // Takes the numbers in ascending order, whatever the year of the record. The list is empty when
  // the section has no records.
  QList<int> Zaznamy(int nZlozka) {
    QList<int> a;
    const TSYS_Result r =
        module.SQLConnect.Exec(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = :z ORDER BY 1"),
                               {{QStringLiteral("z"), nZlozka}});
    for (int i = 0; i < r.RowCount(); ++i)
      a << int(r.AsInteger(i, 0));
    return a;
  }
};

// A dialog as the launcher prepares it, over the marked records aOznacene.
template <class T>
std::unique_ptr<TREP_ParamForm> Dialog(const QString& sTrieda, const QList<int>& aOznacene = {}) {
  // The caller owns the dialog and casts it to the concrete type. The marked records are set after
  // FormCreate() and before FInit(), so that they are in place when FInit() runs.
  auto p = TREP_ParamRegistry::Instance().Create(sTrieda);
  p->FormCreate();
  p->aSubjekty = aOznacene;
  p->nPocetSub = aOznacene.size();
  // value(0) gives 0 for an empty list, where an index access would be out of range; dialogs
  // without marked records rely on this.
  p->nSubjektAkt = aOznacene.value(0);
  p->FInit(51, 53);
  return p;
}

// One report's datasets: their time, statements and rows.
void Meraj(TSYS_Connection& c, const char* sNazov, const std::function<qint64()>& fData) {
  // Clears an error left by an earlier report, so that "(failed)" below speaks of this one alone.
  SYS_Error->Reset();
  // Made before the timer starts, so that setting up the count is not part of the measured time.
  const TBenchTrips trips(c);
  QElapsedTimer t;
  t.start();
  // The callback does the whole work of the report and returns the number of rows to print.
  // Whatever it loads into variables of main() stays there after the measurement.
  const qint64 nRiadkov = fData();
  std::printf("  %-34s %9.1f ms %4lld statements %8lld rows%s\n", sNazov, Ms(t), trips.Statements(), nRiadkov,
              SYS_Error->Failed() ? "  (failed)" : "");
}

} // namespace

// Missing arguments take the defaults. atoi() turns text that is no number into 0, and
// generate_series(1, 0) then yields no rows, so that part of the books stays empty.
int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nRiadkov = argc > 1 ? std::atoi(argv[1]) : 500000;
  const int nKariet = argc > 2 ? std::atoi(argv[2]) : 10000;
  const int nMajetku = argc > 3 ? std::atoi(argv[3]) : 2000;
  try {
    std::printf("single-entry books, %d journal lines, %d stock cards (%d movements), %d asset cards:\n", nRiadkov,
                nKariet, nKariet * 20, nMajetku);
    // Declared ahead of the dialogs and datasets: locals are destroyed in reverse order, so those
    // go while the session still exists.
    TSession s(nRiadkov, nKariet, nMajetku);
    TSYS_Connection& c = s.module.SQLConnect;
    auto pDennik = Dialog<TREP_JUDennikForm>(QStringLiteral("TREP_JUDennikForm"));
    // A cast to a reference throws std::bad_cast if the registry made another type, so a wrong
    // name cannot slip through as a null pointer.
    auto& dennik = dynamic_cast<TREP_JUDennikForm&>(*pDennik);
    dennik.tblParam.FieldByName(QStringLiteral("DO")).SetAsDate(QDate(2025, 12, 31));
    std::unique_ptr<TSYS_DataSet> pRiadky;
    Meraj(c, "journal (lines, two sums)", [&] {
      // Kept outside the callback because the plan is taken from this dataset later. The row
      // figure counts the lines alone; the two sums add to the time only.
      pRiadky = dennik.Riadky();
      dennik.Sumy(false);
      dennik.Sumy(true);
      return qint64(pRiadky->RecordCount());
    });
    // Times the lines once more without the sums, so that the comparison is like with like. Both
    // sides now read tables that the measurement above has already touched.
    QElapsedTimer t;
    t.start();
    pRiadky = dennik.Riadky();
    const double nDennik = Ms(t);
    t.restart();
    // The half-open date range takes in the whole of 2025, the same period as the dialog's. With
    // 900 ms for the journal and 400 ms here the ratio would print as 2.25x, within the goal.
    const TSYS_Result r = c.Exec(
        QStringLiteral("SELECT d.* FROM ksz.ju_dennik d JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu "
                       "WHERE s.rok = 2025 AND d.datum >= '2025-01-01' AND d.datum < '2026-01-01' ORDER BY d.datum"));
    const double nHoly = Ms(t);
    std::printf("  journal's lines %.1f ms, one ordered query of them %.1f ms (%d rows): %.2fx (goal: within 3x)\n",
                nDennik, nHoly, r.RowCount(), nDennik / nHoly);
    // Taken after the measurements, so that asking for the plan adds nothing to their times or
    // statement counts.
    std::printf("  plan of the journal's lines:\n%s\n", qPrintable(Plan(c, *pRiadky)));

    auto pUsp = Dialog<TREP_JUDennikUspForm>(QStringLiteral("TREP_JUDennikUspForm"));
    auto& usp = dynamic_cast<TREP_JUDennikUspForm&>(*pUsp);
    usp.tblParam.FieldByName(QStringLiteral("DO")).SetAsDate(QDate(2025, 12, 31));
    std::unique_ptr<TSYS_DataSet> pUspRiadky;
    Meraj(c, "compact journal", [&] {
      // The dataset outlives the callback for the sake of the plan printed below.
      pUspRiadky = usp.Riadky();
      return qint64(pUspRiadky->RecordCount());
    });
    std::printf("  plan of the compact journal:\n%s\n", qPrintable(Plan(c, *pUspRiadky)));

    // Both books are cast to the same form class; the registry name decides which one is made.
    for (const char* sKniha : {"TREP_JUPrijmyForm", "TREP_JUVydavkyForm"}) {
      auto p = Dialog<TREP_JUKnihaForm>(QLatin1String(sKniha));
      auto& k = dynamic_cast<TREP_JUKnihaForm&>(*p);
      k.tblParam.FieldByName(QStringLiteral("DO")).SetAsDate(QDate(2025, 12, 31));
      std::unique_ptr<TSYS_DataSet> pKniha;
      Meraj(c, sKniha, [&] {
        // Cisluj() comes before Riadky() here and in the repeat, and its cost is part of the
        // book's figures.
        k.Cisluj();
        pKniha = k.Riadky();
        return qint64(pKniha->RecordCount());
      });
      // Uses the same dialog and the same calls, so the gap between the two printed lines shows
      // what the state left by the first run changes.
      Meraj(c, "  the same printed again", [&] {
        k.Cisluj();
        return qint64(k.Riadky()->RecordCount());
      });
      if (QLatin1String(sKniha) == QLatin1String("TREP_JUPrijmyForm"))
        std::printf("  plan of the income book:\n%s\n", qPrintable(Plan(c, *pKniha)));
    }

    // All stock cards are marked. Their numbers are read before Meraj() starts, so that query is
    // not counted among the report's statements.
    auto pKarty = Dialog<TREP_JUSkladoveKartyForm>(QStringLiteral("TREP_JUSkladoveKartyForm"), s.Zaznamy(55));
    auto& karty = dynamic_cast<TREP_JUSkladoveKartyForm&>(*pKarty);
    // Lies after the last generated movement: g = 20 gives 1 January plus 300 days, which is 28
    // October.
    karty.edtKuDnu->setDate(QDate(2025, 12, 31));
    Meraj(c, "stock cards (replay, movements)", [&] {
      // The row figure is the number of cards. Pohyby() adds to the time but not to the rows.
      const qint64 n = karty.Karty()->RecordCount();
      karty.Pohyby();
      return n;
    });

    auto pInventura = Dialog<TREP_JUInventuraMajForm>(QStringLiteral("TREP_JUInventuraMajForm"));
    auto& inventura = dynamic_cast<TREP_JUInventuraMajForm&>(*pInventura);
    inventura.edtKuDnu->setDate(QDate(2025, 12, 31));
    Meraj(c, "inventory (money rows, five sections)", [&] {
      // Has to run first, as the three datasets counted next are read from the dialog's own
      // members.
      inventura.Priprav();
      return qint64(inventura.pData->RecordCount() + inventura.pDm->RecordCount() + inventura.pZasoby->RecordCount());
    });
    // The dataset is released before Zahod() is called. Both steps stay outside Meraj(), so the
    // clearing up is not in the inventory's figures.
    inventura.pData.reset();
    TREP_JUInventuraMajForm::Zahod();

    const QList<int> aMajetok = s.Zaznamy(9501);
    // The registry name differs from the class in the cast, so what is registered under it must be
    // TREP_JUMajetokForm or derived from it.
    auto pMajetok = Dialog<TREP_JUMajetokForm>(QStringLiteral("TREP_JUInvKartyMajForm"), aMajetok);
    auto& majetok = dynamic_cast<TREP_JUMajetokForm&>(*pMajetok);
    majetok.rbtKartyOd->setChecked(true);
    Meraj(c, "inventory cards (cards, depreciation)", [&] {
      const qint64 n = majetok.Karty()->RecordCount();
      majetok.Odpisy();
      return n;
    });

    auto pVysledovka = Dialog<TREP_JUVysledovkaForm>(QStringLiteral("TREP_JUVysledovkaForm"));
    auto& vysledovka = dynamic_cast<TREP_JUVysledovkaForm&>(*pVysledovka);
    vysledovka.tblParam.FieldByName(QStringLiteral("DO")).SetAsDate(QDate(2025, 12, 31));
    Meraj(c, "result overview (kinds, variables)", [&] {
      // Both calls are measured, while the rows are counted from the two datasets the dialog holds
      // afterwards.
      vysledovka.Druhy();
      vysledovka.Premenne();
      return qint64(vysledovka.pPrijmy->RecordCount() + vysledovka.pVydavky->RecordCount());
    });
  } catch (const EKolmar& e) {
    // Only a thrown EKolmar ends the run with exit code 1. A report that merely records an error
    // in SYS_Error is marked "(failed)" and the run goes on to the next.
    std::fprintf(stderr, "bench_ju_reports: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
