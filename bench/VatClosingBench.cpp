// The VAT period closing (function 46) over 200 000 VAT records (default) of which
// the records of 20 000 unpaid invoices under VAT on payment are carried, and the
// computation of VAT working papers (function 130) over 100 000 and 10 000 VAT
// records of one month, a tenth of them of invoices under VAT on payment with a
// payment each; in the same run, set-based SQL making the same moves (UPDATE ...
// FROM) and writing the same lines (INSERT ... SELECT), with the ratio of the two,
// and the ratio of the large papers to the small. Each figure is the median of
// three runs, in one client.
//   bench_vat_closing [VAT records of the closing] [VAT records of the large papers]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "vat/UCT_NapocetPodkladovDPH.h"
#include "vat/UCT_UzavierkaDPH.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// A monthly payer in 2026 with May open (2025 closed), in one client for every
// figure (a database of its own per run would be made and dropped many times).
struct TSession : TBenchSession {
  TSession() {
    SYS_Global->sUctMes = QStringLiteral("0");
    SYS_Global->SetCurDate(QDate(2026, 6, 10));
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2026, 'N', 'A', '0');"
        "INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (2025, 'A', '013'), (2026, 'A', '005');"));
  }

  // nZaznamov VAT records of month sMesiac: one per line of received invoices of
  // nRiadkov lines each; every nKazda-th invoice is under VAT on payment, of 1 200.00
  // with sNeuhradene unpaid and a payment of 300.00 on each day of aPlatby.
  void Doklady(int nZaznamov, int nRiadkov, int nKazda, const char* sMesiac, const char* sNeuhradene,
               const QStringList& aPlatby) {
    const QString sMes = QString::fromLatin1(sMesiac);
    const TSYS_Params p{{QStringLiteral("f"), nZaznamov / nRiadkov}, {QStringLiteral("r"), nRiadkov},
                        {QStringLiteral("k"), nKazda},           {QStringLiteral("m"), sMes},
                        {QStringLiteral("n"), QString::fromLatin1(sNeuhradene)}};
    owner.Exec(QStringLiteral(
                   "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "  SELECT 31, 2026, 'DF' || CAST(:m AS text) || lpad(g::text, 7, '0'), CAST(:m AS text), 0, 0 "
                   "  FROM generate_series(1, CAST(:f AS integer)) g RETURNING cislo_subjektu) "
                   "INSERT INTO ksz.zavazky_hlavicka (cislo_subjektu, typ, suma, suma_cm, neuhr_suma, neuhr_suma_cm, "
                   "  dph_po_platbe, d_evidencie) "
                   "SELECT cislo_subjektu, 'F', 1200, 1200, CAST(:n AS numeric), CAST(:n AS numeric), "
                   "  CASE WHEN cislo_subjektu % CAST(:k AS integer) = 0 THEN 'A' ELSE 'N' END, DATE '2026-03-10' FROM s"),
               p);
    owner.Exec(QStringLiteral(
                   "INSERT INTO ksz.zavazky_polozka (cislo_subjektu, riadok, suma_r, suma_r_cm) "
                   "SELECT s.cislo_subjektu, r, 200, 200 FROM ksz.subjekty s "
                   "CROSS JOIN generate_series(1, CAST(:r AS integer)) r WHERE s.zlozka = 31 AND s.nazov = CAST(:m AS text)"),
               p);
    owner.Exec(QStringLiteral(
                   "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "  SELECT 25, 2026, 'E' || p.cislo_objektu, p.cislo_objektu::text, 0, 0 FROM ksz.zavazky_polozka p "
                   "  JOIN ksz.subjekty d ON d.cislo_subjektu = p.cislo_subjektu AND d.nazov = CAST(:m AS text) "
                   "  RETURNING cislo_subjektu, nazov) "
                   "INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, datum, zaklad, dph, upr_dph, "
                   "  zaklad_cm, dph_cm, upr_dph_cm, dph_mesiac, dph_rok, opravne, cerpanie, strana) "
                   "SELECT s.cislo_subjektu, p.cislo_subjektu, p.riadok, DATE '2026-03-10', 200, 46, 46, 200, 46, 46, "
                   "  CAST(:m AS text), 2026, 'N', 'N', 'VST' FROM s JOIN ksz.zavazky_polozka p "
                   "  ON p.cislo_objektu = CAST(s.nazov AS integer)"),
               p);
    for (const QString& sDatum : aPlatby)
      owner.Exec(QStringLiteral(
                     "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                     "  SELECT 32, 2026, 'U' || CAST(:d AS text) || h.cislo_subjektu, h.cislo_subjektu::text, 0, 0 "
                     "  FROM ksz.zavazky_hlavicka h JOIN ksz.subjekty d ON d.cislo_subjektu = h.cislo_subjektu "
                     "  AND d.nazov = CAST(:m AS text) WHERE h.dph_po_platbe = 'A' RETURNING cislo_subjektu, nazov) "
                     "INSERT INTO ksz.uhrady (cislo_subjektu, prv_doklad, prv_riadok, suma, suma_cm, parovy, typ, datum_uhrady) "
                     "SELECT s.cislo_subjektu, s.cislo_subjektu, 1, 300, 300, s.nazov::integer, 'U', CAST(:d AS date) FROM s"),
                 {{QStringLiteral("d"), sDatum}, {QStringLiteral("m"), sMes}});
    owner.ExecScript(QStringLiteral("UPDATE ksz.subjekty SET nazov = '' WHERE zlozka IN (25, 32) AND nazov <> '';"
                                    "ANALYZE ksz.subjekty; ANALYZE ksz.suma_dph; ANALYZE ksz.zavazky_hlavicka;"
                                    "ANALYZE ksz.zavazky_polozka; ANALYZE ksz.uhrady"));
  }

  // The run of sNazov reported through the function log; raises on a failure.
  void Over(bool bOk, const char* sNazov) {
    if (!bOk || SYS_Error->Failed())
      throw EKolmar(QStringLiteral("%1 failed").arg(QString::fromLatin1(sNazov)));
  }

  // Function 46 on period nObdobie.
  double Uzavierka(int nObdobie) {
    QElapsedTimer t;
    t.start();
    SYS_AuditLog->StartAudit();
    const bool bOk = TUCT_UzavierkaDPH::Uzavri(nObdobie, false);
    SYS_AuditLog->StopAudit();
    const double n = Ms(t);
    Over(bOk, "the closing");
    return n;
  }
  // The same moves, one closing further (period nObdobie to the next), as bare
  // set-based SQL.
  double UzavierkaSQL(int nObdobie) {
    const QString sOd = QStringLiteral("%1").arg(nObdobie, 3, 10, QLatin1Char('0'));
    const QString sDo = QStringLiteral("%1").arg(nObdobie + 1, 3, 10, QLatin1Char('0'));
    QElapsedTimer t;
    t.start();
    owner.ExecScript(QStringLiteral(
                         "BEGIN;"
                         "UPDATE ksz.suma_dph d SET dph_mesiac = '%2' FROM ksz.zavazky_hlavicka h "
                         "  WHERE h.cislo_subjektu = d.prv_doklad AND h.dph_po_platbe = 'A' AND h.neuhr_suma_cm > 0 "
                         "  AND d.dph_mesiac = '%1';"
                         "UPDATE ksz.zavazky_hlavicka h SET datum_kv = DATE '2026-%3-01' "
                         "  WHERE h.dph_po_platbe = 'A' AND h.neuhr_suma_cm > 0;"
                         "UPDATE ksz.lokal_param SET danove_obdobie = '%2' WHERE rok = 2026;"
                         "COMMIT;")
                         .arg(sOd, sDo, sDo.mid(1)));
    return Ms(t);
  }
  // Function 130 for month nMesiac, payments counted to its last day.
  double Podklady(int nMesiac) {
    QElapsedTimer t;
    t.start();
    SYS_AuditLog->StartAudit();
    const bool bOk = TUCT_NapocetPodkladovDPH::Spusti({.nMesiac = nMesiac, .dUhrady = QDate(2026, nMesiac, 1).addMonths(1).addDays(-1)});
    SYS_AuditLog->StopAudit();
    const double n = Ms(t);
    Over(bOk, "the working papers");
    return n;
  }
  // The same lines as bare set-based SQL: a header and a line per VAT record with
  // its claimed parts.
  double PodkladySQL(int nMesiac) {
    const QDate dUhrady = QDate(2026, nMesiac, 1).addMonths(1).addDays(-1);
    QElapsedTimer t;
    t.start();
    owner.ExecScript(QStringLiteral(
        "BEGIN;"
        "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
        "  SELECT 64, 2026, 'SQL' || count(*), '', 0, 0 FROM ksz.subjekty WHERE zlozka = 64 RETURNING cislo_subjektu), "
        "h AS (INSERT INTO ksz.podklady_dph_hlavicka (cislo_subjektu, druh_vykazu, obdobie_mesiac, obdobie_rok, mesiac_od, "
        "  mesiac_do, datum_uhrad) SELECT cislo_subjektu, 'R', %1, 2026, %1, %1, DATE '%2' FROM s "
        "  RETURNING cislo_subjektu) "
        "INSERT INTO ksz.podklady_dph_polozka (cislo_subjektu, riadok, prv_doklad, prv_riadok, datum, zaklad, dph, upr_dph, "
        "  zaklad_cm, dph_cm, upr_dph_cm, cerpanie, prv_doklad_trieda, sadzba, opravny_doklad, mena, strana, dph_rok, "
        "  dph_mesiac, dodatocne, dph_po_platbe, suma_uhrad_k_napoctu, cena_celkom, upl_zaklad, upl_dph, upl_upr_dph, "
        "  upl_zaklad_cm, upl_dph_cm, upl_upr_dph_cm, nevymahatelna_pohladavka) "
        "SELECT h.cislo_subjektu, row_number() OVER (ORDER BY d.strana, d.datum, d.prv_doklad, d.prv_riadok), "
        "  d.prv_doklad, d.prv_riadok, d.datum, d.zaklad, d.dph, d.upr_dph, d.zaklad_cm, d.dph_cm, d.upr_dph_cm, "
        "  d.cerpanie, 32, coalesce(p.sadzba, 0), 'N', z.mena, d.strana, d.dph_rok, d.dph_mesiac, d.opravne, "
        "  z.dph_po_platbe, z.suma - z.neuhr_suma - coalesce(u.po, 0), z.suma, "
        "  round(trunc(d.zaklad * (z.suma - z.neuhr_suma - coalesce(u.po, 0)) / z.suma, 3), 2), "
        "  round(trunc(d.dph * (z.suma - z.neuhr_suma - coalesce(u.po, 0)) / z.suma, 3), 2), d.upr_dph, "
        "  d.zaklad_cm, d.dph_cm, d.upr_dph_cm, 'N' "
        "FROM ksz.suma_dph d CROSS JOIN h JOIN ksz.zavazky_hlavicka z ON z.cislo_subjektu = d.prv_doklad "
        "JOIN ksz.zavazky_polozka p ON p.cislo_subjektu = d.prv_doklad AND p.riadok = d.prv_riadok "
        "LEFT JOIN (SELECT parovy, sum(suma) AS po FROM ksz.uhrady WHERE datum_uhrady > DATE '%2' "
        "  GROUP BY parovy) u ON u.parovy = d.prv_doklad "
        "WHERE d.dph_rok = 2026 AND CAST(substr(d.dph_mesiac, 2, 2) AS integer) = %1;"
        "COMMIT;")
                         .arg(nMesiac)
                         .arg(dUhrady.toString(Qt::ISODate)));
    return Ms(t);
  }
};

struct TFigures {
  std::vector<double> aProgram, aSQL;
};

void Vypis(const char* sNazov, const TFigures& f, double nCiel) {
  const double nProgram = Median(f.aProgram), nSQL = Median(f.aSQL);
  std::printf("  %-46s %8.0f ms; set-based SQL %6.0f ms; ratio %.2f (goal: within %.0f)\n", sNazov, nProgram, nSQL,
              nProgram / nSQL, nCiel);
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nUzavierka = argc > 1 ? std::atoi(argv[1]) : 200000;
  const int nPodklady = argc > 2 ? std::atoi(argv[2]) : 100000;
  try {
    std::printf("VAT period closing and VAT working papers (median of 3 runs)\n");
    TSession s;
    // The papers' invoices are paid by the end of May, so that the closing of May
    // carries only its own; the papers of March and April count the May payment as
    // one after their date.
    s.Doklady(nPodklady / 10, 1, 10, "003", "0", {QStringLiteral("2026-03-20"), QStringLiteral("2026-05-20")});
    s.Doklady(nPodklady, 1, 10, "004", "0", {QStringLiteral("2026-04-20"), QStringLiteral("2026-05-20")});
    // 5 lines an invoice, every second one under VAT on payment and unpaid: a tenth
    // of the records' invoices carried.
    s.Doklady(nUzavierka, 5, 2, "005", "600", {QStringLiteral("2026-05-20"), QStringLiteral("2026-06-05")});
    TFigures velke, male;
    for (int i = 0; i < 3; ++i) {
      male.aProgram.push_back(s.Podklady(3));
      male.aSQL.push_back(s.PodkladySQL(3));
      velke.aProgram.push_back(s.Podklady(4));
      velke.aSQL.push_back(s.PodkladySQL(4));
    }
    TFigures uzavierka;
    // Each closing carries the same invoices one period further, the SQL the next.
    for (int nObdobie : {5, 7, 9}) {
      uzavierka.aProgram.push_back(s.Uzavierka(nObdobie));
      uzavierka.aSQL.push_back(s.UzavierkaSQL(nObdobie + 1));
    }
    Vypis(qPrintable(QStringLiteral("closing, %1 VAT records, %2 invoices carried").arg(nUzavierka + nPodklady * 11 / 10)
                         .arg(nUzavierka / 10)),
          uzavierka, 5);
    Vypis(qPrintable(QStringLiteral("working papers, %1 VAT records").arg(nPodklady)), velke, 20);
    Vypis(qPrintable(QStringLiteral("working papers, %1 VAT records").arg(nPodklady / 10)), male, 20);
    std::printf("  working papers, %d records against %d: ratio %.2f (goal: within 12)\n", nPodklady, nPodklady / 10,
                Median(velke.aProgram) / Median(male.aProgram));
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_vat_closing: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
