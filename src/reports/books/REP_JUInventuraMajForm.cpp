/*
 * Prints what a single-entry client owns and owes at a chosen day. Priprav writes money balances,
 * computed as opening state plus journal movements, into a temporary table and reads it back,
 * together with five sections queried directly from the records. Temporary tables belong to one
 * database session, so creating, filling, reading and dropping must go through the same
 * connection. FRun calls Priprav inside the print, passes the member datasets to the report, then
 * closes the one over the temporary table and drops that table.
 */
#include "reports/books/REP_JUInventuraMajForm.h"

#include "accounting/rules/UCT_StavPenazi.h"
#include "accounting/rules/UCT_Upozornenia.h"
#include "reports/books/REP_JUObdobieForm.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// The journal lines of the working year dated up to the day.
const QString sRiadky = QStringLiteral("FROM ksz.ju_dennik d JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu "
                                       "AND s.rok = :rok ");
const QString sDoDna = QStringLiteral("WHERE d.datum < :po ");

// The payables (sTabulka, dated by sDatum) other than advance invoices recorded up
// to the day and open at it: what is unpaid today plus the payments after the day
// less their exchange differences, open while the same in the document's currency
// is not 0.
QString Otvorene(const char* sTabulka, const char* sDatum) {
  // Example for 31 December: 1000 invoiced, 400 paid on 20 December and 600 on 10 January. Today 0
  // is unpaid, the January payment is added back and 600 shows as open. An invoice paid in full
  // before the day gives 0 and drops out. The lateral sum yields one row also without payments,
  // its NULL turned into 0.
  return QStringLiteral("SELECT h.parznak, sub.refer AS doklad_refer, sub.nazov AS doklad_nazov, h.d_splatnosti, "
                        "coalesce(h.neuhr_suma, 0) + coalesce(u.suma, 0) AS neuhr_suma FROM ksz.%1 h "
                        "LEFT JOIN ksz.subjekty sub ON sub.cislo_subjektu = h.cislo_subjektu "
                        "LEFT JOIN LATERAL (SELECT sum(u.suma - coalesce(u.kurz_roz, 0)) AS suma, sum(coalesce(u.suma_cm, "
                        "0)) AS suma_cm FROM ksz.uhrady u WHERE u.parovy = h.cislo_subjektu AND u.datum_uhrady > :datum) u "
                        "ON true WHERE coalesce(h.typ, '') <> 'Z' AND h.%2 <= :datum "
                        "AND coalesce(h.neuhr_suma_cm, 0) + coalesce(u.suma_cm, 0) <> 0 ORDER BY sub.refer")
      .arg(QLatin1String(sTabulka), QLatin1String(sDatum));
}

} // namespace

TREP_JUInventuraMajForm::TREP_JUInventuraMajForm() {
  setWindowTitle(QStringLiteral("Inventúra majetku"));
  auto* g = new QGridLayout(PanelClient);
  lblNeprevzate = TREP_JUObdobieForm::Neprevzate(PanelClient);
  g->addWidget(lblNeprevzate, 0, 0, 1, 2);
  edtKuDnu = new QDateEdit(PanelClient);
  edtKuDnu->setObjectName(QStringLiteral("edtKuDnu"));
  edtKuDnu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  edtKuDnu->setCalendarPopup(true);
  g->addWidget(new QLabel(QStringLiteral("Inventúrny súpis ku dňu:"), PanelClient), 1, 0);
  g->addWidget(edtKuDnu, 1, 1);
  g->setRowStretch(2, 1);
}

bool TREP_JUInventuraMajForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  edtKuDnu->setDate(QDate::currentDate());
  lblNeprevzate->setText(GetTextNerozuctovane(QString()));
  return true;
}

void TREP_JUInventuraMajForm::VFocus() {
  TREP_ParamForm::VFocus();
  edtKuDnu->setFocus();
}

// The pg_temp prefix limits the drop to this session's own table, and IF EXISTS covers the first
// run. A table left behind by a failure goes with the session at the latest.
void TREP_JUInventuraMajForm::Zahod() {
  try {
    Work().Exec(QStringLiteral("DROP TABLE IF EXISTS pg_temp.ju_inventura"));
  } catch (...) {
  }
}

// Binds a parameter only if its name occurs in the text, so sections without a year or day share
// this path. A section with a further parameter needs its binding added here.
std::unique_ptr<TSYS_DataSet> TREP_JUInventuraMajForm::Sekcia(const QString& sSql) const {
  auto q = CreateQuery();
  q->SQL = QStringList{sSql};
  if (sSql.contains(QLatin1String(":rok")))
    q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  if (sSql.contains(QLatin1String(":datum")))
    q->SetParam(QStringLiteral("datum"), edtKuDnu->date());
  q->Open();
  return q;
}

void TREP_JUInventuraMajForm::Priprav() {
  const int nRok = SYS_Global->sRok.toInt();
  const QDate d = edtKuDnu->date();
  // :po is the next day for a strict comparison: for 31 December it is 1 January, so lines of 31
  // December count.
  const TSYS_Params p{{QStringLiteral("rok"), nRok}, {QStringLiteral("po"), d.addDays(1)}};
  // A table left from an earlier run would make the plain CREATE fail, so it is dropped first.
  Zahod();
  Work().Exec(QStringLiteral("CREATE TEMPORARY TABLE ju_inventura (riadok integer, nazov varchar(200), suma numeric(19,2))"));
  int n = 1;
  // The running number fixes the print order, as the rows are read back by riadok. Amounts are
  // rounded half up to the two decimals of the column, for instance 10.005 to 10.01.
  const auto pridaj = [&n](const QString& sNazov, const Currency& nSuma) {
    Work().Exec(QStringLiteral("INSERT INTO pg_temp.ju_inventura (riadok, nazov, suma) VALUES (:r, :n, :s)"),
                {{QStringLiteral("r"), n++},
                 {QStringLiteral("n"), sNazov},
                 {QStringLiteral("s"), QVariant::fromValue(nSuma.RoundHalfUp(2))}});
  };
  // Each account and desk with the journal's money of its own documents.
  const struct {
    // sDoklady is a table with its join condition on m, so each account or desk sums only lines
    // whose source document names it.
    const char *sTabulka, *sZlozka, *sDoklady, *sPrijem, *sVydaj;
    TUCT_StavPenazi (*fStav)(int);
  } aPeniaze[] = {{"bankove_ucty", "zlozka_bv", "bankove_vypisy_hlavicka prv ON prv.cislo_subjektu = d.prv_doklad "
                                                "AND prv.ucet = m.cislo_subjektu", "pban", "vban", GetStavBankovehoUctu},
                  {"pokladne", "zlozka_pk", "pokladnicne_doklady_hlavicka prv ON prv.cislo_subjektu = d.prv_doklad "
                                            "AND prv.pokladna = m.cislo_subjektu", "phot", "vhot", GetStavPokladne}};
  for (const auto& m : aPeniaze) {
    // The tables and columns are the program's own names.
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT sm.nazov, m.%1, coalesce(j.prijem, 0) - coalesce(j.vydaj, 0) FROM ksz.%2 m "
                       "LEFT JOIN ksz.subjekty sm ON sm.cislo_subjektu = m.cislo_subjektu "
                       "LEFT JOIN LATERAL (SELECT sum(d.%3) AS prijem, sum(d.%4) AS vydaj ")
                .arg(QLatin1String(m.sZlozka), QLatin1String(m.sTabulka), QLatin1String(m.sPrijem),
                     QLatin1String(m.sVydaj)) +
            sRiadky + QStringLiteral("JOIN ksz.") + QLatin1String(m.sDoklady) + u' ' + sDoDna +
            QStringLiteral(") j ON true ORDER BY sm.refer, m.cislo_subjektu"),
        p);
    // Opening state 1000, receipts 300 and payments 120 give 1180; without journal lines the
    // movement is 0 and the opening state remains.
    for (int i = 0; i < r.RowCount(); ++i)
      pridaj(r.AsString(i, 0), m.fStav(int(r.AsInteger(i, 1))).nPocStavTM + r.AsCurrency(i, 2));
  }
  // An aggregate without GROUP BY returns one row even for an empty journal, so row 0 can be read
  // below. A missing opening row counts as 0. A transfer of 500, in ppri on 30 June and in vpri on
  // 2 July, shows as 500 at 30 June and cancels out from 2 July.
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT coalesce((SELECT uver_ps FROM ksz.ju_pocstav WHERE rok = :rok), 0) + coalesce(sum(d.uver), 0), "
                     "coalesce((SELECT prieb_ps FROM ksz.ju_pocstav WHERE rok = :rok), 0) + coalesce(sum(d.ppri), 0) - "
                     "coalesce(sum(d.vpri), 0) ") +
          sRiadky + sDoDna,
      p);
  pridaj(QStringLiteral("Úver a pôžičky"), r.AsCurrency(0, 0));
  pridaj(QStringLiteral("Priebežné položky"), r.AsCurrency(0, 1));

  pData = Sekcia(QStringLiteral("SELECT * FROM pg_temp.ju_inventura ORDER BY riadok"));
  // An asset is listed from its entry day until the day before its removal: one removed on the
  // inventory day is already out.
  pDm = Sekcia(QStringLiteral("SELECT s.refer, s.nazov, maj.d_rok, maj.datum_zar, maj.vyrcislo, "
                              "(coalesce(maj.d_vst_cena, 0) - coalesce(maj.d_opravky, 0)) AS zostcena "
                              "FROM ksz.maj_karty maj JOIN ksz.subjekty s ON s.cislo_subjektu = maj.cislo_subjektu "
                              "WHERE s.rok <= :rok AND maj.datum_zar <= :datum "
                              "AND (maj.datum_vyr IS NULL OR maj.datum_vyr > :datum) ORDER BY s.refer"));
  pKratko = Sekcia(QStringLiteral("SELECT subjekty.refer, subjekty.nazov, km.miesto, km.datzar, km.cena FROM ksz.ju_km km "
                                  "JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = km.cislo_subjektu "
                                  "WHERE extract(year FROM km.datzar) <= :rok AND km.datzar <= :datum "
                                  "AND (km.datvyr IS NULL OR extract(year FROM km.datvyr) > :rok) ORDER BY subjekty.refer"));
  // The value is pieces times price, 12 at 2.50 giving 30.00; a missing price or quantity counts
  // as 0.
  pZasoby = Sekcia(QStringLiteral("SELECT s.refer, s.nazov, k.mj, k.cena_ks, k.stav_ks, "
                                  "round(coalesce(k.cena_ks, 0) * coalesce(k.stav_ks, 0), 2) AS hodnota "
                                  "FROM ksz.ju_karty_hlavicka k JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu "
                                  "WHERE s.rok = :rok AND k.datum <= :datum ORDER BY s.refer"));
  pZavazky = Sekcia(Otvorene("zavazky_hlavicka", "d_evidencie"));
  pPohladavky = Sekcia(Otvorene("pohladavky_hlavicka", "d_vyhotovenia"));
}

bool TREP_JUInventuraMajForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  ZobrazZostavuDat(QStringLiteral("ju_inventura"), [this](TSYS_Report& report) {
    Priprav();
    report.SetDataSet(QStringLiteral("Master Data"), pData.get());
    report.SetDataSet(QStringLiteral("DM"), pDm.get());
    report.SetDataSet(QStringLiteral("KM"), pKratko.get());
    report.SetDataSet(QStringLiteral("Zasoby"), pZasoby.get());
    report.SetDataSet(QStringLiteral("Zavazky"), pZavazky.get());
    report.SetDataSet(QStringLiteral("Pohladavky"), pPohladavky.get());
    report.SetVariable(QStringLiteral("DATUM"), edtKuDnu->date().toString(QStringLiteral("dd.MM.yyyy")));
    report.SetVariable(QStringLiteral("ROK"), SYS_Global->sRok);
  });
  // Its query read the temporary table, so it is closed before the table goes; the other sections
  // stay until the next run or the form's end.
  pData.reset();
  Zahod();
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_JUInventuraMajForm);
