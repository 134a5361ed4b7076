// The payment reminders over 20 000 issued invoices of 5 000 partners (a quarter
// overdue, some reminded, payments on a third of them, some of the reminder's
// day): the partner offer and the lines of the partner with the most invoices, by
// time and by EXPLAIN (ANALYZE, BUFFERS) of the offer; the reminder date recorded
// on 2 000 printed invoices against one set-based UPDATE of the same invoices; and
// the postal submission sheet of 2 000 marked partners.
//   bench_upomienky [invoices] [partners] [recorded] [addressees]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "reports/letters/REP_ObalkaForm.h"
#include "reports/letters/REP_UpomienkyForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_Query.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Failures stop the benchmark; the export's notice is not shown.
class TBenchPrompter : public TSYS_Prompter {
public:
  // A failure is only printed here and does not stop anything by itself. The stop comes from main,
  // which throws when AktualizujPohladavky returns false or the export returns an empty result.
  void Message(TMsgKind kind, const QString& sText) override {
    if (kind == TMsgKind::Fail)
      std::fprintf(stderr, "failure: %s\n", qPrintable(sText));
  }
  // Every question gets Yes at once, whatever default it offers, so a measured run never waits for
  // input.
  TAnswer Question(const QString&, bool, TAnswer) override { return TAnswer::Yes; }
};

// Loads partners first, then invoices, then payments, because each step picks its rows from the
// previous one.
struct TSession : TBenchSession {
  TSession(int nFaktur, int nPartnerov) {
    SYS_Global->sUctMes = QStringLiteral("0");
    // The same day is written out again in Dotaz, in the EXPLAIN and in the comparison UPDATE. All
    // of them must change together, or the measurements would use different reminder days.
    SYS_Global->SetCurDate(QDate(2026, 6, 15));
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
        "INSERT INTO ksz.lokal_param (rok) VALUES (2026);"
        "INSERT INTO ksz.firma (rok, firma_nazov, ulica, cislo, psc, obec, email) VALUES (2026, 'Vzorová firma s.r.o.', "
        "'Štúrova', '12', '94901', 'Nitra', 'uctaren@vzorova.sk') ON CONFLICT (rok) DO UPDATE SET "
        "firma_nazov = excluded.firma_nazov, email = excluded.email"));
    // Every seventh partner gets a p_nazov: refer '00014' gives 'Pobočka 00014', while '00015'
    // leaves it NULL.
    owner.Exec(QStringLiteral(
                   "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, "
                   "zmenil) SELECT 11, NULL, lpad(g::text, 5, '0'), 'Partner ' || g, localtimestamp, localtimestamp, 0, 0 "
                   "FROM generate_series(1, :n) g RETURNING cislo_subjektu, refer) "
                   "INSERT INTO ksz.obchodni_partneri (cislo_subjektu, nazov2, adresa, psc, obec, p_nazov) "
                   "SELECT cislo_subjektu, 'Odbyt & sklad', 'Hlavná ' || refer, '04001', 'Košice', "
                   "CASE WHEN refer::int % 7 = 0 THEN 'Pobočka ' || refer END FROM s"),
               {{QStringLiteral("n"), nPartnerov}});
    // Multiplying by the prime 7919 scatters neighbouring invoices over the partners. With 5 000
    // partners invoice 1 goes to number 1 + 7919 % 5000 = 2920, and 20 000 invoices give each of
    // those partners exactly four. The product is a 32-bit integer, which holds for up to 271 181
    // invoices. Every fifth invoice has nothing left to pay, and that includes all of type 'Z',
    // since 50 is a multiple of 5.
    owner.Exec(QStringLiteral(
                   "WITH p AS (SELECT cislo_subjektu, row_number() OVER (ORDER BY cislo_subjektu) AS i "
                   "FROM ksz.obchodni_partneri), "
                   "s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
                   "SELECT 30, 2026, 'OF' || lpad(g::text, 6, '0'), 'Faktúra ' || g, localtimestamp, localtimestamp, 0, 0 "
                   "FROM generate_series(1, :n) g RETURNING cislo_subjektu, substr(refer, 3)::int AS g) "
                   "INSERT INTO ksz.pohladavky_hlavicka (cislo_subjektu, partner, parznak, typ, opravny, d_vyhotovenia, "
                   "d_splatnosti, d_upomienky, mena, kurz, pocet_meny, neuhr_suma, neuhr_suma_cm) "
                   "SELECT s.cislo_subjektu, p.cislo_subjektu, lpad(s.g::text, 10, '0'), CASE WHEN s.g % 50 = 0 THEN 'Z' "
                   "ELSE 'F' END, 'N', DATE '2026-01-01' + (s.g % 160)::int, DATE '2026-01-15' + (s.g % 200)::int, "
                   "CASE WHEN s.g % 9 = 0 THEN DATE '2026-06-01' + (s.g % 20)::int END, :m, 1, 1, "
                   "CASE WHEN s.g % 5 = 0 THEN 0 ELSE 100 + s.g % 900 END, "
                   "CASE WHEN s.g % 5 = 0 THEN 0 ELSE 100 + s.g % 900 END FROM s "
                   "JOIN p ON p.i = 1 + (s.g * 7919) % :partnerov"),
               {{QStringLiteral("n"), nFaktur},
                {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()},
                {QStringLiteral("partnerov"), nPartnerov}});
    // Every third invoice gets a payment of 50. Its number travels in refer, so 'U12' leads back
    // to invoice 12 through substr from position 2. The column parovy holds the invoice paid,
    // while prv_doklad points to the payment's own record.
    owner.Exec(QStringLiteral(
        "WITH f AS (SELECT cislo_subjektu, partner, row_number() OVER (ORDER BY cislo_subjektu) AS g "
        "FROM ksz.pohladavky_hlavicka), "
        "s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
        "SELECT 32, 2026, 'U' || f.g, 'U' || f.g, localtimestamp, localtimestamp, 0, 0 FROM f WHERE f.g % 3 = 0 "
        "RETURNING cislo_subjektu, substr(refer, 2)::int AS g) "
        "INSERT INTO ksz.uhrady (cislo_subjektu, prv_doklad, prv_riadok, partner, suma, suma_cm, parovy, typ, "
        "datum_uhrady) SELECT s.cislo_subjektu, s.cislo_subjektu, 1, f.partner, 50, 50, f.cislo_subjektu, 'I', "
        "DATE '2026-06-01' + (f.g % 30)::int FROM s JOIN f ON f.g = s.g"));
    // Without fresh statistics the planner would still assume the tables' size from before the
    // load, and the measured offer could run with an unsuitable plan.
    owner.ExecScript(QStringLiteral("ANALYZE ksz.pohladavky_hlavicka; ANALYZE ksz.uhrady; ANALYZE ksz.subjekty"));
  }
};

// Milliseconds of one run of the statement sSql with the reminder's parameters.
double Dotaz(const QString& sSql, int nPartner) {
  auto q = CreateQuery();
  q->SQL = QStringList{sSql};
  q->SetParam(QStringLiteral("datum"), QDate(2026, 6, 15));
  q->SetParam(QStringLiteral("partner"), nPartner);
  QElapsedTimer t;
  t.start();
  q->Open();
  return Ms(t);
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  TBenchPrompter prompter;
  // Installed before the session and the forms exist, so that messages raised while they are being
  // set up also come here. The prompter is declared outside the try block and outlives them all.
  SetSYS_Prompter(&prompter);
  const int nFaktur = argc > 1 ? std::atoi(argv[1]) : 20000;
  const int nPartnerov = argc > 2 ? std::atoi(argv[2]) : 5000;
  const int nZaznamov = argc > 3 ? std::atoi(argv[3]) : 2000;
  const int nAdresatov = argc > 4 ? std::atoi(argv[4]) : 2000;
  try {
    TSession s(nFaktur, nPartnerov);
    TREP_UpomienkyForm f;
    f.FormCreate();
    f.FInit(11, 11);
    // With the default counts all partners have the same number of invoices, so the second sort
    // key decides and the lowest id is taken. This keeps the choice the same from run to run.
    const int nPartner = s.owner
                             .Value(QStringLiteral("SELECT partner FROM ksz.pohladavky_hlavicka GROUP BY partner "
                                                   "ORDER BY count(*) DESC, partner LIMIT 1"))
                             .toInt();
    const double nPonuka = Median(Behy(5, [&] { return Dotaz(f.Ponuka(), 0); }));
    const double nRiadky = Median(Behy(5, [&] { return Dotaz(f.Riadky(), nPartner); }));
    std::printf("reminders over %d invoices of %d partners\n", nFaktur, nPartnerov);
    std::printf("  offer of partners: %.1f ms (goal: within 2 000 ms); lines of one partner: %.1f ms\n", nPonuka, nRiadky);
    // ANALYZE really executes the offer, so the plan shows actual times and buffer counts. It
    // comes after the timed runs and does not enter their median.
    const TSYS_Result plan = s.owner.Exec(QStringLiteral("EXPLAIN (ANALYZE, BUFFERS) ") + f.Ponuka(),
                                          {{QStringLiteral("datum"), QDate(2026, 6, 15)}});
    std::printf("  EXPLAIN (ANALYZE, BUFFERS) of the offer:\n");
    for (int i = 0; i < plan.RowCount(); ++i)
      std::printf("    %s\n", plan.Raw(i, 0));

    // The printed lines: nZaznamov invoices put straight into the line table.
    const TSYS_Result faktury = s.owner.Exec(
        QStringLiteral("SELECT cislo_subjektu FROM ksz.pohladavky_hlavicka ORDER BY cislo_subjektu LIMIT :n"),
        {{QStringLiteral("n"), nZaznamov}});
    // Only the ID is filled in, the invoice whose reminder date is to be recorded.
    for (int i = 0; i < faktury.RowCount(); ++i) {
      f.tblRiadky.Append();
      f.tblRiadky.FieldByName("ID").SetAsInteger(int(faktury.AsInteger(i, 0)));
      f.tblRiadky.Post();
    }
    // A run that returns false throws instead of giving a time, so a failed recording cannot pass
    // for a fast one.
    const auto Zaznam = [&] {
      QElapsedTimer t;
      t.start();
      if (!f.AktualizujPohladavky())
        throw EKolmar(QStringLiteral("the reminder date was not recorded"));
      return Ms(t);
    };
    // The same ordering and LIMIT as in the selection above pick the same invoices as the line
    // table holds. Repeated runs write a date that is already there, but PostgreSQL still writes a
    // new version of each row, so the later runs do real work too.
    const auto Update = [&] {
      QElapsedTimer t;
      t.start();
      SYS_ConnectionForm->SQLConnect.Exec(
          QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET d_upomienky = :d WHERE cislo_subjektu IN "
                         "(SELECT cislo_subjektu FROM ksz.pohladavky_hlavicka ORDER BY cislo_subjektu LIMIT :n)"),
          {{QStringLiteral("d"), QDate(2026, 6, 15)}, {QStringLiteral("n"), nZaznamov}});
      return Ms(t);
    };
    const double nZaznam = Median(Behy(5, Zaznam));
    const double nUpdate = Median(Behy(5, Update));
    std::printf("  reminder date on %d invoices: %.1f ms, one set-based UPDATE %.1f ms, ratio %.2f (goal: within 5)\n",
                nZaznamov, nZaznam, nUpdate, nZaznam / nUpdate);

    // The submission sheet of nAdresatov marked partners.
    QTemporaryDir home;
    // The export's files go below a temporary directory, which is removed when home goes out of
    // scope. The XML folder is created beforehand.
    SYS_Global->sExePath = home.path() + u'/';
    QDir().mkpath(home.filePath(QStringLiteral("XML")));
    // An address already stored for this report and version is kept.
    s.owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.vykaz_adresy (vykaz, verzia, hodnota, zdroj) VALUES ('EPH', '3.0', 'http://eph.test.invalid', "
        "'bench') ON CONFLICT (vykaz, verzia) DO NOTHING"));
    TREP_ObalkaForm obalka;
    const TSYS_Result partneri = s.owner.Exec(
        QStringLiteral("SELECT cislo_subjektu FROM ksz.obchodni_partneri ORDER BY cislo_subjektu LIMIT :n"),
        {{QStringLiteral("n"), nAdresatov}});
    for (int i = 0; i < partneri.RowCount(); ++i)
      obalka.aSubjekty << int(partneri.AsInteger(i, 0));
    // Taken from the list and not from nAdresatov, because LIMIT returns fewer rows when there are
    // fewer partners. The list and its count are set before FormCreate and FInit.
    obalka.nPocetSub = int(obalka.aSubjekty.size());
    obalka.FormCreate();
    QElapsedTimer tOtvor;
    tOtvor.start();
    obalka.FInit(11, 11);
    const double nOtvor = Ms(tOtvor);
    // Reading the addresses is measured once above, while writing is repeated five times over the
    // addresses already loaded. An empty result stops the benchmark.
    const double nExport = Median(Behy(5, [&] {
      QElapsedTimer t;
      t.start();
      if (obalka.btnExportClick().isEmpty())
        throw EKolmar(QStringLiteral("the submission sheet was not written"));
      return Ms(t);
    }));
    // Prints the number of addresses actually loaded, which can differ from the number asked for.
    std::printf("  submission sheet of %d addressees: addresses read %.1f ms, sheet written %.1f ms\n",
                int(obalka.QData->RecordCount()), nOtvor, nExport);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_upomienky: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
