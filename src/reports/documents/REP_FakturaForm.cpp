/*
 * Builds and prints the issued invoices, with separate statements for headers, lines and drawn
 * advances, put together as text around the VAT date vd.datum. FInit first refuses marked invoices
 * of differing VAT years, because a run has one template and one set of bound rates, both taken
 * from the invoice Referencna names. FRun then passes the template name and the functions opening
 * the datasets to Tlac. The static SqlHlavicky, SqlRiadkov and Data need no invoice form, so
 * another dialog can print the same rows.
 */
#include "reports/documents/REP_FakturaForm.h"

#include "accounting/rules/UCT_ObdobieDPH.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>

namespace {

// The invoice's VAT date vd.datum: the corrected invoice's delivery date or its own.
const QString sDatumDPH = QStringLiteral(
    "LEFT JOIN ksz.pohladavky_hlavicka pf ON pf.cislo_subjektu = h.povodna_faktura "
    "CROSS JOIN LATERAL (SELECT CASE WHEN h.povodna_faktura >= 1 THEN pf.d_dodania ELSE h.d_dodania END AS datum) vd ");

// The bank account n (1 to 3) of the invoice: its number, bank, IBAN and SWIFT.
QString Ucet(int n) {
  // The first account's columns mostly carry no number, while the joined aliases do: n = 1 reads
  // h.ucet_banky and u1 into ucet and iban, n = 2 reads h.ucet_banky2 and u2 into ucet2 and iban2.
  // The bank's code and name are numbered for 1 too.
  const QString c = QString::number(n);
  const QString sUcet = n == 1 ? QString() : c;
  return QStringLiteral("h.ucet_banky%1 AS ucet%1_cs, coalesce(u%2.cislo_uctu, '') AS ucet%1, "
                        "coalesce(b%2.refer, '') AS kod_banky%2_refer, coalesce(b%2.nazov, '') AS kod_banky%2_nazov, "
                        "coalesce(u%2.iban, '') AS iban%1, coalesce(u%2.swift, '') AS swift%1, ")
      .arg(sUcet, c);
}

// Supplies the aliases u and b that Ucet(n) selects from, so both go into a statement for the same
// n; the left joins keep an invoice without that account.
QString UcetJoin(int n) {
  const QString c = QString::number(n);
  return QStringLiteral("LEFT JOIN ksz.bankove_ucty u%1 ON u%1.cislo_subjektu = h.ucet_banky%2 "
                        "LEFT JOIN ksz.subjekty b%1 ON b%1.cislo_subjektu = u%1.kod_banky ")
      .arg(c, n == 1 ? QString() : c);
}

} // namespace

TREP_FakturaForm::TREP_FakturaForm() : TREP_DokladForm(QStringLiteral("Faktúry odoslané")) {
  setObjectName(QStringLiteral("REP_FakturaForm"));
  PridajJazyk();
  chkUsporna = Volba("chkUsporna", QStringLiteral("Tlačiť zostavu bez loga, viac miesta pre riadky"));
  chkSignPDF = Volba("chkSignPDF", QStringLiteral("Export do PDF s digitálnym podpisom"));
  chkQRKod = Volba("chkQRKod", QStringLiteral("Tlačiť QR kód na platbu mobilom"), true);
  pKlient->addStretch();
}

QDate TREP_FakturaForm::DatumDPH(int nFaktura) {
  if (nFaktura <= 0)
    return {};
  const int nTrieda = GetTriedaSubjektu(nFaktura);
  const int nPovodna = int(GetTriedaVarI(nTrieda, nFaktura, QStringLiteral("POVODNA_FAKTURA")));
  return GetDatumDodania(GetTriedaVarD(nTrieda, nFaktura, QStringLiteral("D_DODANIA")).date(), nPovodna);
}

QString TREP_FakturaForm::Obdobie(const QDate& d) {
  // An invalid date has year 0 in Qt and so gets the empty suffix. Year 2024 gives _0111, 2025
  // gives _0125 and 2010 none.
  if (d.year() >= 2025)
    return QStringLiteral("_0125");
  return d.year() >= 2011 ? QStringLiteral("_0111") : QString();
}

bool TREP_FakturaForm::FInit(int npTrieda, int npZlozka) {
  const bool bOk = TREP_DokladForm::FInit(npTrieda, npZlozka);
  if (!bOk || nPocetSub <= 1)
    return bOk;
  // -1 means that no year has been seen yet; year 0, from an invalid date, is compared like any
  // other.
  int nRok = -1;
  // Each invoice is compared with the one before, so a finished loop proves one common year. Years
  // 2023 and 2024 are refused although Obdobie gives both the same suffix.
  for (int n : aSubjekty) {
    const int nRokFaktury = DatumDPH(n).year();
    if (nRok >= 0 && nRokFaktury != nRok) {
      SYS_Error->SetFail(QStringLiteral("Pre hromadnú tlač faktúr nie je povolené označiť faktúry so sadzbami DPH, "
                                        "ktoré sú platné v rôznych obdobiach !"));
      return false;
    }
    nRok = nRokFaktury;
  }
  return true;
}

// FInit has made the marked invoices share one year, so the first stands for them all. Marked 12,
// 15 and 18 give 12; one or none gives the current record.
int TREP_FakturaForm::Referencna() const { return nPocetSub > 1 && !aSubjekty.isEmpty() ? aSubjekty.first() : nSubjektAkt; }

QString TREP_FakturaForm::Sablona() const {
  return (chkUsporna->isChecked() ? QStringLiteral("faktura_usporna") : QStringLiteral("faktura")) +
         Obdobie(DatumDPH(Referencna()));
}

// The joins need this order: a LATERAL part sees only what stands before it, so sDatumDPH must
// precede the summary v, whose sDatum may be vd.datum. Both v and o aggregate without GROUP BY and
// return exactly one row, which keeps an invoice without lines or VAT records, with zeros. Records
// whose cerpanie is not N stay out of v.
QString TREP_FakturaForm::SqlHlavicky(const QString& sDatum, const QString& sDic, const QString& sVyber) {
  // A code without a valid rate counts as 0 here and so falls into class 0, while SqlRiadkov
  // leaves such a line's percentage null.
  const QString sSadzba = QStringLiteral("coalesce(") + SadzbaKodu(QStringLiteral("l.sadzba"), sDatum) + QStringLiteral(", 0)");
  return QStringLiteral("SELECT h.cislo_subjektu, s.refer, s.nazov, h.por_cislo_faktury, h.por_cislo_pov_faktury, ") +
      Ucet(1) + Ucet(2) + Ucet(3) +
      QStringLiteral(
          "u1.iban AS iban_1, u1.swift AS swift_1, h.dic, e.refer AS dic_refer, e.nazov AS dic_nazov, h.spec_sym, "
          "ks.refer AS konst_sym_refer, h.parznak, h.d_dodania, h.d_vyhotovenia, h.d_evidencie, h.d_splatnosti, "
          "vd.datum AS datum_pre_dph, h.fakt_suma, h.fakt_suma_cm, h.zaloha_suma, h.zaloha_suma_cm, h.suma, h.suma_cm, "
          "h.neuhr_suma, h.neuhr_suma_cm, m.refer AS mena_refer, h.p_dic, h.p_icdph, h.p_ico, h.p_nazov, h.p_nazov2, "
          "h.p_adresa, h.p_obec, h.p_psc, h.text_pred_memo, h.text_za_memo, h.opravny, h.dopln, h.penal, h.kod_kv, "
          "su.refer AS sposob_uhr_refer, su.nazov AS sposob_uhr_nazov, v.*, o.oslobodene_tm, o.oslobodene_cm, h.qr_kod "
          "FROM ksz.pohladavky_hlavicka h LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu ") +
      UcetJoin(1) + UcetJoin(2) + UcetJoin(3) +
      QStringLiteral("LEFT JOIN ksz.subjekty ks ON ks.cislo_subjektu = h.konst_sym "
                     "LEFT JOIN ksz.subjekty m ON m.cislo_subjektu = h.mena "
                     "LEFT JOIN ksz.subjekty su ON su.cislo_subjektu = h.sposob_uhr "
                     "LEFT JOIN ksz.subjekty e ON e.cislo_subjektu = h.dic ") +
      sDatumDPH + QStringLiteral("CROSS JOIN LATERAL (SELECT ") + SuhrnDPH(Triedy(sDic), sSadzba) +
      QStringLiteral(" FROM ksz.suma_dph d LEFT JOIN ksz.pohladavky_polozka l ON l.cislo_subjektu = d.prv_doklad "
                     "AND l.riadok = d.prv_riadok WHERE d.prv_doklad = h.cislo_subjektu AND d.cerpanie = 'N') v "
                     "CROSS JOIN LATERAL (SELECT coalesce(sum(l.suma_r), 0) AS oslobodene_tm, "
                     "coalesce(sum(l.suma_r_cm), 0) AS oslobodene_cm FROM ksz.pohladavky_polozka l "
                     "WHERE l.cislo_subjektu = h.cislo_subjektu AND coalesce(l.sadzba, 0) = 0 "
                     "AND coalesce(l.zaloha, 0) = 0) o WHERE ") +
      sVyber + QStringLiteral(" ORDER BY s.refer");
}

std::unique_ptr<TSYS_DataSet> TREP_FakturaForm::Hlavicky() {
  auto q = CreateQuery();
  q->SQL = QStringList{SqlHlavicky(QStringLiteral("vd.datum"), QStringLiteral("h.dic"), Vyber(QStringLiteral("h.cislo_subjektu")))};
  Sadzby(*q, DatumDPH(Referencna()));
  q->Open();
  return q;
}

QString TREP_FakturaForm::Spojenie() {
  return QStringLiteral("FROM ksz.pohladavky_polozka l JOIN ksz.pohladavky_hlavicka h ON h.cislo_subjektu = l.cislo_subjektu ") +
         sDatumDPH;
}

QString TREP_FakturaForm::SqlRiadkov(const QString& sDatum, const QString& sVyber) {
  // Lines that draw an advance are left out here and picked up by Zalohy through l.zaloha > 0, so
  // no line is in both datasets.
  return QStringLiteral("SELECT l.cislo_subjektu, l.riadok, l.text_r, ") + SadzbaKodu(QStringLiteral("l.sadzba"), sDatum) +
         QStringLiteral(" AS dph_sadzba, l.mj, l.mnozstvo, l.jedn_cena_cm, l.suma_r_cm, l.suma_r ") + Spojenie() +
         QStringLiteral("WHERE coalesce(l.zaloha, 0) = 0 AND ") + sVyber + QStringLiteral(" ORDER BY l.cislo_subjektu, l.riadok");
}

TREP_DokladForm::TData TREP_FakturaForm::Data(const TREP_DokladForm& f, const QString& sDatum, const QString& sDic,
                                               const QDate& dSadzby) {
  // Evaluated now, while f is at hand; the functions below run later, inside Tlac, and therefore
  // hold copies of the texts and the date instead of references.
  const QString sVyber = f.Vyber(QStringLiteral("h.cislo_subjektu"));
  return {{QStringLiteral("Master Data"),
           [=] { return Dotaz(SqlHlavicky(sDatum, sDic, sVyber), [dSadzby](TSYS_DataSet& q) { Sadzby(q, dSadzby); }); }},
          {QStringLiteral("Firma Data"), [] { return Firma(); }},
          {QStringLiteral("Detail Data"), [=] { return Dotaz(SqlRiadkov(sDatum, sVyber)); }}};
}

std::unique_ptr<TSYS_DataSet> TREP_FakturaForm::Riadky() {
  auto q = CreateQuery();
  q->SQL = QStringList{SqlRiadkov(QStringLiteral("vd.datum"), Vyber(QStringLiteral("h.cislo_subjektu")))};
  q->Open();
  return q;
}

std::unique_ptr<TSYS_DataSet> TREP_FakturaForm::Zalohy() {
  QStringList aTriedy;
  // Unlike the header's sums, these columns hold the value of a single VAT record: null without a
  // record, its amount in the class of the advance's percentage, else 0. An advance at 20 whose
  // record has dph 40 shows 40 in the class at 20 and 0 in those at other rates.
  for (const TTrieda& t : Triedy(QStringLiteral("h.dic"))) {
    if (QLatin1String(t.sKoniec) == QLatin1String("0"))
      continue;
    for (const char* sStlpec : {"zaklad", "dph", "zaklad_cm", "dph_cm"})
      aTriedy << QStringLiteral("CASE WHEN d.cislo_subjektu IS NULL THEN NULL WHEN coalesce(zp.p, 0) = %2 THEN d.%1 "
                                "ELSE 0 END AS %1_%3")
                     .arg(QLatin1String(sStlpec), t.sSadzba, QLatin1String(t.sKoniec));
  }
  auto q = CreateQuery();
  // The advance's code is rated on z.d_vystav, not on the invoice's VAT date. A line with two VAT
  // records gives two rows, and one without any still gives one because of the left join;
  // d.cislo_subjektu last in the ordering keeps a line's rows in a fixed sequence.
  q->SQL = QStringList{
      QStringLiteral("SELECT l.cislo_subjektu, l.riadok, l.text_r, zp.p AS dph_sadzba, l.mj, l.mnozstvo, l.jedn_cena_cm, "
                     "l.suma_r_cm, ") +
      aTriedy.join(QStringLiteral(", ")) + QStringLiteral(", z.d_vystav ") + Spojenie() +
      QStringLiteral("LEFT JOIN ksz.zalohy z ON z.cislo_subjektu = l.zaloha CROSS JOIN LATERAL (SELECT ") +
      SadzbaKodu(QStringLiteral("z.sadzba"), QStringLiteral("z.d_vystav")) +
      QStringLiteral(" AS p) zp LEFT JOIN ksz.suma_dph d ON d.prv_doklad = l.cislo_subjektu AND d.prv_riadok = l.riadok "
                     "WHERE l.zaloha > 0 AND ") +
      Vyber(QStringLiteral("h.cislo_subjektu")) + QStringLiteral(" ORDER BY l.cislo_subjektu, l.riadok, d.cislo_subjektu")};
  Sadzby(*q, DatumDPH(Referencna()));
  q->Open();
  return q;
}

bool TREP_FakturaForm::FRun() {
  if (!TREP_DokladForm::FRun())
    return false;
  Tlac(Sablona(),
       {{QStringLiteral("Master Data"), [this] { return Hlavicky(); }},
        {QStringLiteral("Firma Data"), [] { return Firma(); }},
        {QStringLiteral("Detail Data"), [this] { return Riadky(); }},
        {QStringLiteral("Zaloha Data"), [this] { return Zalohy(); }}},
       [this](TSYS_Report& report) {
         report.SetVariable(QStringLiteral("TM"), SYS_Global->GetHlavnaMena());
         report.SetVariable(QStringLiteral("JE_PODPIS"), JeObrazok(QStringLiteral("podpis")));
         report.SetVariable(QStringLiteral("TLACIT_QR"), chkQRKod->isChecked() ? 1 : 0);
       });
  return true;
}

QString TREP_FakturaForm::FGetExportFileName() { return ExportPartnera(QStringLiteral("faktura_"), nTriedaFaktur); }

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_FakturaForm);
