// The document exchange of issued invoices (default 2 000 of five lines and 200 of
// 50 lines, half of them drawing a received advance with its tax document): the
// export of all of them to one file, its statements and its time against the one
// query of their lines alone, and their import into the folder (a new document
// each, found again by its external ID), with the round trips per invoice and the
// statements per line as the working session's connection counts them, into a
// database without other invoices and into one beside 200 000 invoices (default).
//   bench_vymena [invoices] [invoices already in the database]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "accounting/documents/UCT_VymenaDokladov.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

namespace {

// Each call of Beh opens its own session, seeds source invoices in folder 34, exports them to an
// XML file and imports that file into folder 30 of the same database. Seeding goes through the
// owner's connection, while the reference query and the trip counter use the working module's
// connection. The folder number and the two-letter prefix of refer ("SR" for the measured
// invoices, "IN" for the others) tell the groups apart in the queries. Vypis turns the totals into
// figures per invoice and per line; the goals are printed, not enforced.
constexpr int nZlozka = 30;
using TDruh = TUCT_VymenaDokladov::TDruh;

// Adds to the bench session what the invoices depend on: the year's settings, the firm, a VAT code
// and one partner. The constructor sets nKod and nPartner, which Faktury then writes into its
// rows.
struct TSession : TBenchSession {
  int nKod = 0, nPartner = 0;

  TSession() {
    // The working date lies in June 2026, the same month as the invoices' dates and the tax period
    // '006' used below.
    SYS_Global->SetCurDate(QDate(2026, 6, 15));
    // A firm row for 2026 may already exist; then its three identification numbers are overwritten
    // and its name stays as it was.
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, krok) VALUES (2026, 'N', '1');"
        "INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (2026, 'A', '006');"
        "INSERT INTO ksz.firma (rok, firma_nazov, ico, dic, icdph) VALUES (2026, 'Vzorová firma s.r.o.', '12345678', "
        "'2020123456', 'SK2020123456') ON CONFLICT (rok) DO UPDATE SET ico = excluded.ico, dic = excluded.dic, "
        "icdph = excluded.icdph"));
    nKod = KodDPH(TestUcet(owner, QStringLiteral("343020"), 2020));
    nPartner = Zaznam(11, QStringLiteral("P0001"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, sknazov, ico, dic) "
                              "VALUES (:p, 'Partner', '11111111', '2021111111')"),
               {{QStringLiteral("p"), nPartner}});
  }

  // nPocet invoices of nRiadkov lines with code 920 in folder nZlozkaDokladov, with
  // bCerpanie every second one's last line drawing an advance of its own whose tax
  // document came in by an earlier import (its external ID is its number); the
  // invoices' record numbers.
  QList<int> Faktury(int nPocet, int nRiadkov, int nZlozkaDokladov, const QString& sPredpona, bool bCerpanie) {
    // One parameter set serves several statements below, each of which names just some of the
    // values.
    const TSYS_Params p{{QStringLiteral("n"), nPocet},       {QStringLiteral("r"), nRiadkov},
                        {QStringLiteral("p"), nPartner},     {QStringLiteral("k"), nKod},
                        {QStringLiteral("z"), nZlozkaDokladov}, {QStringLiteral("pr"), sPredpona}};
    // The record numbers are generated by the first insert, so the heads are built from its
    // RETURNING rows. parznak is refer from its third character on, 'SR000001' giving '000001',
    // which is why the prefix has to be two characters long.
    owner.Exec(
        QStringLiteral(
            "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
            "  SELECT :z, 2026, :pr || lpad(g::text, 6, '0'), 'Predaj', 0, 0 FROM generate_series(1, CAST(:n AS integer)) g "
            "  RETURNING cislo_subjektu, refer) "
            "INSERT INTO ksz.pohladavky_hlavicka (cislo_subjektu, partner, parznak, d_dodania, d_vyhotovenia, d_evidencie, "
            "  stav, fakt_suma, fakt_suma_cm, zaloha_suma, zaloha_suma_cm, suma, suma_cm, neuhr_suma, neuhr_suma_cm, kurz, "
            "  pocet_meny, typ, mena) SELECT cislo_subjektu, :p, substr(refer, 3), DATE '2026-06-10', DATE '2026-06-10', "
            "  DATE '2026-06-10', 'Z', 120, 120, 0, 0, 120, 120, 120, 120, 1, 1, 'F', "
            "  (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 15 AND refer = 'EUR' LIMIT 1) FROM s"),
        p);
    owner.Exec(QStringLiteral(
                   "INSERT INTO ksz.pohladavky_polozka (cislo_subjektu, riadok, text_r, sadzba, mj, mnozstvo, jedn_cena, "
                   "  jedn_cena_cm, suma_r, suma_r_cm) SELECT h.cislo_subjektu, r, 'Tovar ' || r, :k, 'ks', 1, 100, 100, "
                   "  100, 100 FROM ksz.pohladavky_hlavicka h JOIN ksz.subjekty s USING (cislo_subjektu) "
                   "  CROSS JOIN generate_series(1, CAST(:r AS integer)) r WHERE s.zlozka = :z AND s.refer LIKE :pr || '%'"),
               p);
    // The zero-padded numbers sort as text in numeric order, so element i is the invoice numbered
    // i + 1.
    const QList<int> aDoklady = [&] {
      QList<int> a;
      const TSYS_Result r = owner.Exec(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = :z AND "
                                                      "refer LIKE :pr || '%' ORDER BY refer"),
                                       p);
      for (int i = 0; i < r.RowCount(); ++i)
        a << int(r.AsInteger(i, 0));
      return a;
    }();
    // Every second invoice draws 100 with VAT 20 from an advance whose tax document came in.
    for (int i = 0; bCerpanie && i < aDoklady.size(); i += 2) {
      // The tax document is created before the advance because the advance stores its record
      // number in dan_doklad. Its external ID repeats its refer, for example DDSR4 for i = 4.
      const int nDD = Zaznam(401, QStringLiteral("DD%1%2").arg(sPredpona).arg(i));
      owner.Exec(QStringLiteral("INSERT INTO ksz.preddavky_hlavicka (cislo_subjektu, typ, stav, partner, externe_id) "
                                "VALUES (:d, 'I', 'Z', :p, :e)"),
                 {{QStringLiteral("d"), nDD}, {QStringLiteral("p"), nPartner},
                  {QStringLiteral("e"), QStringLiteral("DD%1%2").arg(sPredpona).arg(i)}});
      const int nZal = Zaznam(29, QStringLiteral("Z%1%2").arg(sPredpona).arg(i));
      // The advance of 120 covers a base of 100 and VAT of 20, with nothing drawn yet. Selecting
      // from the currency's record fills mena; if there were no EUR record, the statement would
      // insert no row.
      owner.Exec(QStringLiteral(
                     "INSERT INTO ksz.zalohy (cislo_subjektu, typ, partner, parznak, d_vystav, mena, suma, suma_cm, "
                     "  suma_cerp, suma_cerp_cm, kurz, pocet_meny, dan_doklad, suma_dph, suma_dph_cerp, sadzba) "
                     "SELECT :c, 'I', :p, :pz, DATE '2026-06-01', cislo_subjektu, 120, 120, 0, 0, 1, 1, :d, 20, 0, :k "
                     "FROM ksz.subjekty WHERE zlozka = 15 AND refer = 'EUR' LIMIT 1"),
                 {{QStringLiteral("c"), nZal}, {QStringLiteral("p"), nPartner},
                  {QStringLiteral("pz"), QStringLiteral("Z%1").arg(i)}, {QStringLiteral("d"), nDD},
                  {QStringLiteral("k"), nKod}});
      // The last line becomes the drawing line, so an invoice of five lines keeps four of +100 and
      // gets one of -100. This has to come before the VAT records, which copy suma_r and zaloha
      // from the lines.
      owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_polozka SET zaloha = :z, zal_suma = -120, suma_r = -100, "
                                "suma_r_cm = -100 WHERE cislo_subjektu = :d AND riadok = :r"),
                 {{QStringLiteral("z"), nZal}, {QStringLiteral("d"), aDoklady[i]}, {QStringLiteral("r"), nRiadkov}});
    }
    // The VAT records are numbered as the folder numbers them, the source's after the others'.
    TSYS_Params zDPH = p;
    // The offset keeps the two groups' numbers apart in folder 25: the others start at 00000001
    // and the source invoices at 10000001, as long as the others have no more than ten million
    // lines.
    zDPH.Set(QStringLiteral("zac"), sPredpona == QLatin1String("SR") ? 10000000 : 0);
    // Each line gets a number in kod, a record is inserted under that number, and the join on
    // refer = kod leads from the new record back to its line, so kod must be unique within the
    // call. VAT is a fifth of the base: 100 gives 20 and a drawing line of -100 gives -20, marked
    // 'A' in cerpanie.
    owner.Exec(QStringLiteral(
                   "WITH p AS (SELECT p.cislo_subjektu, p.riadok, p.suma_r, p.zaloha, lpad((CAST(:zac AS integer) + "
                   "  row_number() OVER (ORDER BY p.cislo_subjektu, p.riadok))::text, 8, '0') AS kod "
                   "  FROM ksz.pohladavky_polozka p "
                   "  JOIN ksz.subjekty s USING (cislo_subjektu) WHERE s.zlozka = :z AND s.refer LIKE :pr || '%'), "
                   "r AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "  SELECT 25, 2026, p.kod, '', 0, 0 FROM p RETURNING cislo_subjektu, refer) "
                   "INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, datum, zaklad, dph, zaklad_cm, "
                   "  dph_cm, dph_mesiac, dph_rok, opravne, cerpanie, strana) "
                   "SELECT r.cislo_subjektu, p.cislo_subjektu, p.riadok, DATE '2026-06-10', p.suma_r, p.suma_r / 5, "
                   "  p.suma_r, p.suma_r / 5, '006', 2026, 'N', CASE WHEN p.zaloha IS NULL THEN 'N' ELSE 'A' END, 'VYS' "
                   "FROM p JOIN r ON r.refer = p.kod"),
               zDPH);
    // Fresh statistics after the bulk inserts let the planner work with the real table sizes;
    // otherwise the timings could reflect plans chosen for much smaller tables.
    owner.ExecScript(QStringLiteral("ANALYZE ksz.subjekty; ANALYZE ksz.pohladavky_hlavicka; "
                                    "ANALYZE ksz.pohladavky_polozka; ANALYZE ksz.suma_dph; ANALYZE ksz.zalohy"));
    return aDoklady;
  }
};

// The results of one run, times in milliseconds. nTrips and nStatements belong to the import
// alone; the export has its own statement count.
struct TBeh {
  double nExport = 0, nDotaz = 0, nImport = 0;
  qint64 nExportStatements = 0, nTrips = 0, nStatements = 0;
  int nDokladov = 0, nRiadkov = 0, nPrijatych = 0;
};

// Runs one scenario from seeding to check. The other invoices have one line each and draw no
// advance, and they are in the database before the source invoices are added.
TBeh Beh(int nPocet, int nRiadkov, int nInych) {
  TSession s;
  if (nInych > 0)
    s.Faktury(nInych, 1, 34, QStringLiteral("IN"), false);
  const QList<int> aDoklady = s.Faktury(nPocet, nRiadkov, 34, QStringLiteral("SR"), true);
  TBeh b;
  b.nDokladov = nPocet;
  b.nRiadkov = nRiadkov;
  TSYS_Connection& c = s.module.SQLConnect;
  // The directory is removed with its contents when this object goes out of scope, so it has to
  // outlive the import that reads the file back.
  QTemporaryDir dir;
  QString sSubor = dir.filePath(QStringLiteral("odbfak.xml"));
  TBenchTrips trips(c);
  QElapsedTimer t;
  t.start();
  if (!TUCT_VymenaDokladov::ExportDoSuboru(TDruh::Faktury, aDoklady, sSubor))
    throw EKolmar(QStringLiteral("the export failed"));
  b.nExport = Ms(t);
  b.nExportStatements = trips.WithoutSavepoints();
  t.restart();
  // The yardstick for the export reads the same invoice lines joined to their VAT records; the
  // 'SR%' condition leaves out the other invoices, which share folder 34.
  c.Exec(QStringLiteral("SELECT p.* FROM ksz.pohladavky_polozka p LEFT JOIN ksz.suma_dph d ON d.prv_doklad = "
                        "p.cislo_subjektu AND d.prv_riadok = p.riadok WHERE p.cislo_subjektu IN (SELECT cislo_subjektu "
                        "FROM ksz.subjekty WHERE zlozka = 34 AND refer LIKE 'SR%')"));
  b.nDotaz = Ms(t);
  // Clears the counts of the export and the reference query, so that the import's figures start
  // from zero.
  trips.Reset();
  t.restart();
  {
    // $KOLMARX_BENCH_STOPA prints the statements of the whole import, each with its trip.
    QStringList aStopa;
    // The trace exists only when the variable is set, and it is ended before its lines are
    // printed. The printing falls inside the timed stretch, so import times with the trace on are
    // not comparable with those without it.
    std::optional<TBenchStopa> stopa;
    if (qEnvironmentVariableIsSet("KOLMARX_BENCH_STOPA"))
      stopa.emplace(c, aStopa);
    TUCT_VymenaDokladov::Import(TDruh::Faktury, sSubor, nZlozka);
    stopa.reset();
    for (const QString& s : aStopa)
      std::printf("%s\n", qPrintable(s));
  }
  b.nImport = Ms(t);
  b.nTrips = trips.Trips();
  b.nStatements = trips.WithoutSavepoints();
  // Counts the documents that arrived in the target folder with an external ID. The source
  // invoices are in folder 34, so they cannot be mistaken for imported ones.
  b.nPrijatych = s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.pohladavky_hlavicka h JOIN ksz.subjekty s "
                                              "USING (cislo_subjektu) WHERE s.zlozka = 30 AND h.externe_id IS NOT NULL"))
                     .toInt();
  // Import's outcome is judged by this count: a missing or surplus invoice ends the benchmark
  // instead of yielding a flattering time.
  if (b.nPrijatych != nPocet)
    throw EKolmar(QStringLiteral("%1 of %2 invoices came in").arg(b.nPrijatych).arg(nPocet));
  return b;
}

// The divisions are done in double to keep the fractions: 30 000 trips for 2 000 invoices print
// 15.0, and 200 000 statements for their 10 000 lines print 20.0. nCiel is the goal for round
// trips, which the caller sets for each scenario.
void Vypis(const char* sNazov, const TBeh& b, int nCiel) {
  std::printf("  %s: %d invoices of %d lines\n", sNazov, b.nDokladov, b.nRiadkov);
  std::printf("    export %.0f ms in %lld statements (%.1f x one query of the lines, %.0f ms; goal at most 3)\n",
              b.nExport, static_cast<long long>(b.nExportStatements), b.nExport / b.nDotaz, b.nDotaz);
  std::printf("    import %.0f ms, %.1f ms an invoice\n", b.nImport, b.nImport / b.nDokladov);
  std::printf("    round trips an invoice: %.1f (goal: at most %d); statements a line: %.1f (goal: at most 25)\n",
              double(b.nTrips) / b.nDokladov, nCiel, double(b.nStatements) / (double(b.nDokladov) * b.nRiadkov));
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nFaktur = argc > 1 ? std::atoi(argv[1]) : 2000;
  // A second argument of 0 skips the large scenario together with its ratio.
  const int nInych = argc > 2 ? std::atoi(argv[2]) : 200000;
  try {
    std::printf("Document exchange of issued invoices, half of them drawing an advance\n");
    const TBeh prazdna = Beh(nFaktur, 5, 0);
    Vypis("beside no other invoices", prazdna, 15);
    if (nInych > 0) {
      const TBeh plna = Beh(nFaktur, 5, nInych);
      Vypis(qPrintable(QStringLiteral("beside %1 invoices").arg(nInych)), plna, 15);
      // Both runs import the same number of invoices of the same size, so the ratio shows what the
      // surrounding data costs: 1.0 means the table size made no difference.
      std::printf("    import time ratio beside them / alone: %.2f (goal: at most 1.3)\n", plna.nImport / prazdna.nImport);
    }
    // A tenth of the invoices with ten times the lines keeps the total: 200 x 50 is 10 000 lines,
    // as is 2 000 x 5. The lower bound keeps one invoice when fewer than ten were asked for.
    Vypis("50 lines", Beh(std::max(1, nFaktur / 10), 50, 0), 20);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_vymena: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
