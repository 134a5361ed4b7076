// The statements of a business entity over the monthly balances of 800 accounts
// (a row per account and month in 2026 and in 2025) and a layout of 206 rows (145
// balance-sheet rows, 61 profit and loss rows; account rows of concrete accounts
// and synthetic masks, and sum rows), against one set-based aggregate that gives
// the same account rows: the times (median of three), their ratio, the statements
// per export, and whether both agree.
//   bench_statement_engine
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "reports/statements/REP_HlavickaVykazu.h"
#include "reports/statements/REP_RiadkyVykazu.h"
#include "reports/statements/REP_UctZavForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// Accounts 0xx001..6xx008: 100 synthetic groups of eight analytic accounts.
const char* const sData = R"(
INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');
INSERT INTO ksz.lokal_param (rok) VALUES (2026);
CREATE TEMP TABLE u AS
  SELECT lpad((100 + s)::text, 3, '0') || lpad(a::text, 3, '0') AS refer, lpad((100 + s)::text, 3, '0') AS synt
    FROM generate_series(0, 99) s, generate_series(1, 8) a;
UPDATE u SET refer = (array['0','2','3','4','5','6'])[1 + (substr(synt, 2, 2)::int % 6)] || substr(refer, 2),
             synt = (array['0','2','3','4','5','6'])[1 + (substr(synt, 2, 2)::int % 6)] || substr(synt, 2);
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 17, 2026, refer, 'Účet', 0, 0 FROM u ON CONFLICT DO NOTHING RETURNING cislo_subjektu)
INSERT INTO ksz.uctovny_rozvrh (cislo_subjektu, platnost_od) SELECT cislo_subjektu, 2000 FROM s;
INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT DISTINCT 17, 2026, synt || '...', 'Syntetický účet', 0, 0 FROM u;
WITH r AS (SELECT a.cislo_subjektu AS ucet, y.rok, m, row_number() OVER () AS n
             FROM ksz.subjekty a JOIN u ON u.refer = a.refer, (VALUES (2025), (2026)) y(rok), generate_series(1, 12) m
            WHERE a.zlozka = 17),
     z AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
           SELECT 24, rok, 'M' || n, '', 0, 0 FROM r RETURNING cislo_subjektu, refer)
INSERT INTO ksz.msuc (cislo_subjektu, ucet, md_poc, dal_poc, md1, md2, md3, md4, md5, md6, md7, md8, md9, md10, md11,
                      md12, dal1, dal2, dal3, dal4, dal5, dal6, dal7, dal8, dal9, dal10, dal11, dal12)
SELECT z.cislo_subjektu, r.ucet, CASE WHEN r.m = 1 THEN (r.ucet % 97) * 10.25 END, CASE WHEN r.m = 1 THEN (r.ucet % 89) * 7.5 END,
       CASE WHEN r.m = 1 THEN r.ucet % 1000 + 0.49 END, CASE WHEN r.m = 2 THEN r.ucet % 700 END, CASE WHEN r.m = 3 THEN 13.5 END,
       CASE WHEN r.m = 4 THEN r.ucet % 500 END, CASE WHEN r.m = 5 THEN 5 END, CASE WHEN r.m = 6 THEN r.ucet % 300 END,
       CASE WHEN r.m = 7 THEN 7 END, CASE WHEN r.m = 8 THEN 8 END, CASE WHEN r.m = 9 THEN r.ucet % 90 END,
       CASE WHEN r.m = 10 THEN 10 END, CASE WHEN r.m = 11 THEN 11 END, CASE WHEN r.m = 12 THEN 12 END,
       CASE WHEN r.m = 1 THEN r.ucet % 800 END, CASE WHEN r.m = 2 THEN 2.5 END, CASE WHEN r.m = 3 THEN r.ucet % 600 END,
       CASE WHEN r.m = 4 THEN 4 END, CASE WHEN r.m = 5 THEN r.ucet % 400 END, CASE WHEN r.m = 6 THEN 6 END,
       CASE WHEN r.m = 7 THEN r.ucet % 200 END, CASE WHEN r.m = 8 THEN 8 END, CASE WHEN r.m = 9 THEN 9 END,
       CASE WHEN r.m = 10 THEN r.ucet % 100 END, CASE WHEN r.m = 11 THEN 11 END, CASE WHEN r.m = 12 THEN 12 END
  FROM r JOIN z ON z.refer = 'M' || r.n;
-- 145 balance-sheet rows and 61 profit and loss rows in folder 61: every fifth a sum
-- of the four rows before it, the others an account row of two synthetic masks and
-- two accounts, every third on the assets side with a correction line.
CREATE TEMP TABLE l AS
  SELECT 'SUV' AS typ, r, r % 5 = 0 AS suctovy, r <= 78 AS aktivum FROM generate_series(1, 145) r
  UNION ALL SELECT 'VYS', r, r % 5 = 0, false FROM generate_series(1, 61) r;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 61, 2026, typ || r, '', 0, 0 FROM l RETURNING cislo_subjektu, refer)
INSERT INTO ksz.vysledovka_suvaha_hlavicka (cislo_subjektu, typ, riadok, suctovy, aktivum)
SELECT s.cislo_subjektu, l.typ, l.r::text, CASE WHEN l.suctovy THEN 'A' ELSE 'N' END, CASE WHEN l.aktivum THEN 'A' ELSE 'N' END
  FROM l JOIN s ON s.refer = l.typ || l.r;
INSERT INTO ksz.vysledovka_suvaha_polozka (cislo_subjektu, riadok, ucet, korekcia, podla_strany, suc_riad)
SELECT h.cislo_subjektu, k, CASE WHEN h.suctovy = 'N' THEN a.cislo_subjektu END,
       CASE WHEN k = 4 AND h.aktivum = 'A' THEN 'A' ELSE 'N' END, CASE WHEN k = 3 AND h.riadok::int % 7 = 0 THEN 'A' ELSE 'N' END,
       CASE WHEN h.suctovy = 'A' THEN h.riadok::int - k END
  FROM ksz.vysledovka_suvaha_hlavicka h JOIN ksz.subjekty hs ON hs.cislo_subjektu = h.cislo_subjektu AND hs.zlozka = 61
  CROSS JOIN generate_series(1, 4) k
  LEFT JOIN ksz.subjekty a ON a.zlozka = 17 AND a.refer = (
       CASE WHEN h.typ = 'VYS' THEN (array['5','6'])[1 + k % 2] ELSE (array['0','2','3','4'])[1 + (h.riadok::int + k) % 4] END
       || lpad(((h.riadok::int * 7 + k) % 100)::text, 2, '0') || CASE WHEN k <= 2 THEN '...' ELSE lpad(k::text, 3, '0') END);
ANALYZE ksz.subjekty; ANALYZE ksz.msuc; ANALYZE ksz.vysledovka_suvaha_polozka; ANALYZE ksz.vysledovka_suvaha_hlavicka;
)";

// The account rows of both statements in one statement: each line's balance (the
// account, or every account of its mask) through the side rules, rounded per row.
const char* const sAgregat = R"(
WITH b AS (SELECT m.ucet, a.refer, sum(coalesce(m.md_poc, 0) + coalesce(m.md1, 0) + coalesce(m.md2, 0) + coalesce(m.md3, 0)
             + coalesce(m.md4, 0) + coalesce(m.md5, 0) + coalesce(m.md6, 0) + coalesce(m.md7, 0) + coalesce(m.md8, 0)
             + coalesce(m.md9, 0) + coalesce(m.md10, 0) + coalesce(m.md11, 0)) AS md,
                  sum(coalesce(m.dal_poc, 0) + coalesce(m.dal1, 0) + coalesce(m.dal2, 0) + coalesce(m.dal3, 0)
             + coalesce(m.dal4, 0) + coalesce(m.dal5, 0) + coalesce(m.dal6, 0) + coalesce(m.dal7, 0) + coalesce(m.dal8, 0)
             + coalesce(m.dal9, 0) + coalesce(m.dal10, 0) + coalesce(m.dal11, 0)) AS dal
             FROM ksz.msuc m JOIN ksz.subjekty s ON s.cislo_subjektu = m.cislo_subjektu
             LEFT JOIN ksz.subjekty a ON a.cislo_subjektu = m.ucet WHERE s.rok = 2026 GROUP BY m.ucet, a.refer),
     l AS (SELECT h.typ, h.riadok::int AS r, h.aktivum, p.korekcia, p.podla_strany, ua.refer AS ucet,
                  coalesce((SELECT sum(b.md) FROM b WHERE CASE WHEN substr(ua.refer, 4, 3) = '...' THEN left(b.refer, 3) = left(ua.refer, 3)
                            ELSE b.ucet = p.ucet END), 0) AS md,
                  coalesce((SELECT sum(b.dal) FROM b WHERE CASE WHEN substr(ua.refer, 4, 3) = '...' THEN left(b.refer, 3) = left(ua.refer, 3)
                            ELSE b.ucet = p.ucet END), 0) AS dal
             FROM ksz.vysledovka_suvaha_hlavicka h JOIN ksz.subjekty hs ON hs.cislo_subjektu = h.cislo_subjektu
             JOIN ksz.vysledovka_suvaha_polozka p ON p.cislo_subjektu = h.cislo_subjektu
             JOIN ksz.subjekty ua ON ua.cislo_subjektu = p.ucet
            WHERE hs.zlozka = 61 AND hs.rok = 2026 AND h.suctovy = 'N'),
     v AS (SELECT typ, r, aktivum, korekcia,
                  CASE WHEN typ = 'VYS' THEN CASE left(ucet, 1) WHEN '5' THEN md - dal WHEN '6' THEN dal - md ELSE 0 END
                       ELSE (CASE WHEN aktivum = 'A' AND korekcia IS DISTINCT FROM 'A' THEN md - dal ELSE dal - md END) END AS c,
                  podla_strany FROM l),
     w AS (SELECT typ, r, aktivum, korekcia, CASE WHEN podla_strany = 'A' AND typ = 'SUV' THEN greatest(c, 0) ELSE c END AS c FROM v)
SELECT typ, r, CASE WHEN typ = 'SUV' AND aktivum = 'A'
                    THEN round(coalesce(sum(c) FILTER (WHERE korekcia IS DISTINCT FROM 'A'), 0)) - round(coalesce(sum(c) FILTER (WHERE korekcia = 'A'), 0))
                    ELSE round(sum(c)) END AS netto
  FROM w GROUP BY typ, r, aktivum ORDER BY typ, r
)";

// What one run of Export gives back. The arrays are indexed by the layout's row number itself, so
// main can look up row r directly. Only aNetto (balance sheet) and aBezne (profit and loss) are
// compared with the aggregate; the others go into the XML alone.
struct TVysledok {
  aCurrency aBrutto, aKorekcia, aNetto, aPredSuvahy, aBezne, aPredVykazu;
  QStringList aXml;
};

// Main times this call as a whole, so the reading of the header, both statements and the building
// of the XML all count as the engine's time and statements. Anything added here shifts the ratio
// that main prints.
TVysledok Export() {
  TVysledok v;
  TREP_HlavickaVykazu h;
  h.nRok = 2026;
  // Month 11 has to match the 11 passed to both generators below and the columns summed in
  // sAgregat, which takes the opening balances and months 1 to 11 and leaves out md12 and dal12.
  // Changing the month in one place alone makes the comparison in main fail.
  h.nMesiac = 11;
  h.CitajFirmu();
  // The balance sheet comes first, and if it fails the profit and loss statement is not started.
  // Throwing on either failure ends the benchmark, so a run cut short never enters the median as a
  // fast one.
  if (!GenerujSuvahu(11, v.aBrutto, v.aKorekcia, v.aNetto, v.aPredSuvahy, nZlozkaZavierkyPU) ||
      !GenerujVysledovku(11, 12, v.aBezne, v.aPredVykazu, nZlozkaZavierkyPU))
    throw EKolmar(QStringLiteral("the engine failed"));
  // Needs the arrays of both statements, so it can only follow the two generators. The lines are
  // kept in the result because main prints their number.
  v.aXml = TREP_UctZavForm::Xml(TREP_UctZavForm::Podnikatel(), h, v.aBrutto, v.aKorekcia, v.aNetto, v.aPredSuvahy,
                                v.aBezne, v.aPredVykazu);
  return v;
}

} // namespace

int main(int argc, char** argv) {
  // Declared outside the try block, so it outlives the session: when an exception leaves the
  // block, the session is destroyed first, then the handler runs with the application object still
  // there.
  const TBenchApp app(argc, argv);
  try {
    std::printf("business-entity statements: 800 accounts x 12 months, a layout of 206 rows\n");
    TBenchSession s;
    // Seeding stays outside the timed part. The script holds accented letters, hence the
    // conversion from UTF-8.
    s.owner.ExecScript(QString::fromUtf8(sData));
    // The working year has to be the one in the header that Export fills and in the aggregate's
    // filter. The seed also holds balances for 2025, which the aggregate leaves out.
    SYS_Global->sRok = QStringLiteral("2026");
    TSYS_Connection& c = s.module.SQLConnect;
    // The seed gives each layout row four lines, sum rows included, so its 206 rows make 824
    // lines. This count is the divisor for the statements per layout line.
    const int nLinky = c.Value(QStringLiteral("SELECT count(*) FROM ksz.vysledovka_suvaha_polozka")).toInt();
    std::vector<double> aEngine, aAgregat;
    // These three live outside the loop because the comparison and the printout use what the last
    // pass left in them; only the times are collected over all passes.
    TVysledok v;
    TSYS_Result agregat;
    qint64 nPrikazov = 0;
    // Each pass runs the aggregate and then the engine, so both are measured under similar
    // conditions. With three samples the median drops a single slow pass, such as a first one with
    // cold caches.
    for (int i = 0; i < 3; ++i) {
      QElapsedTimer t;
      t.start();
      agregat = c.Exec(QString::fromUtf8(sAgregat));
      aAgregat.push_back(Ms(t));
      // The counter keeps running, so it is read after the aggregate and before Export; the
      // aggregate's own statement thus stays out of the difference. A counter going from 10 to 60
      // means 50 statements for the export.
      const qint64 n = c.Counts().nStatements;
      // Starting the timer again discards the aggregate's time.
      t.start();
      v = Export();
      aEngine.push_back(Ms(t));
      nPrikazov = c.Counts().nStatements - n;
    }
    int nZhoda = 0;
    // The aggregate returns account rows only. Of the 206 layout rows 29 + 12 are sum rows, which
    // leaves at most 165 to compare; a row none of whose lines has an account does not come back
    // either.
    for (int i = 0; i < agregat.RowCount(); ++i) {
      const int r = int(agregat.AsInteger(i, 1));
      // Row numbers 1 to 61 occur in both statements, so the type in column 0 has to choose the
      // array before the number can index it.
      const Currency nProgram = agregat.AsString(i, 0) == QLatin1String("SUV") ? v.aNetto[r] : v.aBezne[r];
      // The match is exact, so the order of rounding matters. For an assets row the aggregate
      // rounds gross and correction separately: 10.6 and 0.4 give 11 - 0 = 11, while rounding the
      // difference 10.2 would give 10.
      nZhoda += nProgram == agregat.AsCurrency(i, 2) ? 1 : 0;
      // Prints the engine's figure first, then the aggregate's. A difference lowers the count of
      // agreeing rows but does not stop the run or change the exit code.
      if (nProgram != agregat.AsCurrency(i, 2))
        std::printf("  differs: %s %d: %s / %s\n", qPrintable(agregat.AsString(i, 0)), r, qPrintable(nProgram.ToNumeric()),
                    qPrintable(agregat.AsCurrency(i, 2).ToNumeric()));
    }
    std::printf("  %-40s %8.1f ms (median of 3)\n", "one set-based aggregate (account rows)", Median(aAgregat));
    // The time is the median of the passes, but the number of statements is that of the last pass.
    std::printf("  %-40s %8.1f ms (median of 3), %lld statements for %d layout lines\n", "engine, both statements, XML",
                Median(aEngine), static_cast<long long>(nPrikazov), nLinky);
    // The engine also works out sum rows and XML, which the aggregate does not, so the ratio does
    // not compare equal work. With 400 ms against 50 ms it is 8.00; 100 statements over 824 lines
    // give 0.121. The cast to double keeps the second division from being cut to a whole number.
    // The goals are only printed, not enforced.
    std::printf("  ratio to the aggregate: %.2f (goal: at most 10); statements per layout line: %.3f (goal: at most 1)\n",
                Median(aEngine) / Median(aAgregat), double(nPrikazov) / nLinky);
    std::printf("  account rows agreeing with the aggregate: %d of %d; XML lines: %lld\n", nZhoda, agregat.RowCount(),
                static_cast<long long>(v.aXml.size()));
  } catch (const EKolmar& e) {
    // Goes to the error stream, so that a redirected output holds only the figures.
    std::fprintf(stderr, "bench_statement_engine: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
