/*
 * Prints cash vouchers from three data sets: the headers with their VAT totals, the posting lines
 * and the firm's data. FRun lets the base class prepare the run first, then gives Tlac the
 * template of the working year, one function per data set and a last function that turns the check
 * boxes into report variables. Both queries take their condition from Vyber, each on its own key
 * column, which keeps the headers and the posting lines on the same vouchers.
 */
#include "reports/documents/REP_PoklDoklForm.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/report/SYS_Report.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

TREP_PoklDoklForm::TREP_PoklDoklForm() : TREP_DokladForm(QStringLiteral("Príjmový/výdavkový pokladničný doklad")) {
  setObjectName(QStringLiteral("REP_PoklDoklForm"));
  chkKopie = Volba("chkKopie", QStringLiteral("2 kópie na jednu stranu"));
  chkRozuct = Volba("chkRozuct", QStringLiteral("tlačiť rozúčtovanie dokladu"));
  chkAjDoklad = Volba("chkAjDoklad", QStringLiteral("tlačiť aj číslo dokladu pre úhrady"));
  pKlient->addWidget(new QLabel(QStringLiteral("Export:"), PanelClient));
  // chkSignPDF is inherited from the base class and only filled here, unlike the three boxes
  // above, which belong to this form.
  chkSignPDF = Volba("chkSignPDF", QStringLiteral("do formátu PDF s digitálnym podpisom"));
  pKlient->addStretch();
}

// The base class works out the margins and may refuse. After it succeeds only the top margin is
// replaced, with 15; the left margin and nbFixOkraj stay as the base left them.
bool TREP_PoklDoklForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  if (!TREP_DokladForm::FMargins(npHore, npVlavo, nbFixOkraj))
    return false;
  npHore = Currency(15);
  return true;
}

// The newest period is tested first: 2026 gives pokldokl_0125, 2024 gives pokldokl_0111 and 2010
// gives pokldokl. A year that isn't a number converts to 0 and so gets the oldest template too.
QString TREP_PoklDoklForm::Sablona() {
  const int nRok = SYS_Global->sRok.toInt();
  return nRok >= 2025 ? QStringLiteral("pokldokl_0125") : nRok >= 2011 ? QStringLiteral("pokldokl_0111") : QStringLiteral("pokldokl");
}

// The lateral v sums the VAT records by the rate of each line's code on the voucher's date; a code
// without a rate counts as 0. The lateral n sums the lines with no VAT code. An aggregate without
// GROUP BY gives a row even when nothing matches, so the cross join keeps a voucher without such
// lines and shows zeros.
std::unique_ptr<TSYS_DataSet> TREP_PoklDoklForm::Hlavicky() {
  // Every VAT record of the voucher counts, the advances' as well.
  const QString sSadzba =
      QStringLiteral("coalesce(") + SadzbaKodu(QStringLiteral("l.sadzba"), QStringLiteral("h.datum")) + QStringLiteral(", 0)");
  return Dotaz(
      QStringLiteral("SELECT h.cislo_subjektu, s.refer, h.datum, s.nazov AS text, h.typ, "
                     "coalesce(nullif(op.dlhy_nazov, ''), pa.nazov) AS partner_nazov, op.nazov2 AS partner_nazov2, "
                     "op.adresa AS partner_adresa, op.obec AS partner_obec, op.psc AS partner_psc, h.p_ico, h.p_dic, "
                     "h.p_icdph, m.refer AS mena_refer, h.suma_dokl, h.suma_dokl_cm, n.nezdan_tm, n.nezdan_cm, v.* "
                     "FROM ksz.pokladnicne_doklady_hlavicka h LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                     "LEFT JOIN ksz.subjekty pa ON pa.cislo_subjektu = h.partner "
                     "LEFT JOIN ksz.obchodni_partneri op ON op.cislo_subjektu = h.partner "
                     "LEFT JOIN ksz.subjekty m ON m.cislo_subjektu = h.mena CROSS JOIN LATERAL (SELECT ") +
          SuhrnDPH(Triedy(), sSadzba) +
          QStringLiteral(" FROM ksz.suma_dph d LEFT JOIN ksz.pokladnicne_doklady_polozka l ON l.cislo_subjektu = d.prv_doklad "
                         "AND l.riadok = d.prv_riadok WHERE d.prv_doklad = h.cislo_subjektu) v "
                         "CROSS JOIN LATERAL (SELECT coalesce(sum(l.suma_r), 0) AS nezdan_tm, coalesce(sum(l.suma_r_cm), 0) "
                         "AS nezdan_cm FROM ksz.pokladnicne_doklady_polozka l WHERE l.cislo_subjektu = h.cislo_subjektu "
                         "AND coalesce(l.sadzba, 0) = 0) n WHERE ") +
          Vyber(QStringLiteral("h.cislo_subjektu")) + QStringLiteral(" ORDER BY s.refer"),
      [](TSYS_DataSet& q) { Sadzby(q, SYS_Global->GetCurDate()); });
}

// The numbering restarts for each voucher, so one with nine lines yields its first six and one
// with two yields both. The limit has to stand in the outer query, because a window function's
// result can't be tested in the WHERE of the query that computes it.
std::unique_ptr<TSYS_DataSet> TREP_PoklDoklForm::Dennik() {
  // The voucher has room for six lines of its posting.
  return Dotaz(QStringLiteral("SELECT j.prv_doklad, j.prv_riadok, mu.refer AS md_ucet_refer, du.refer AS dal_ucet_refer, j.suma "
                              "FROM (SELECT j.*, row_number() OVER (PARTITION BY j.prv_doklad ORDER BY j.prv_riadok, "
                              "j.cislo_subjektu) AS poradie FROM ksz.dennik j WHERE ") +
               Vyber(QStringLiteral("j.prv_doklad")) +
               QStringLiteral(") j LEFT JOIN ksz.subjekty mu ON mu.cislo_subjektu = j.md_ucet "
                              "LEFT JOIN ksz.subjekty du ON du.cislo_subjektu = j.dal_ucet WHERE j.poradie <= 6 "
                              "ORDER BY j.prv_doklad, j.poradie"));
}

bool TREP_PoklDoklForm::FRun() {
  if (!TREP_DokladForm::FRun())
    return false;
  Tlac(Sablona(),
       {{QStringLiteral("Master Data"), [this] { return Hlavicky(); }},
        {QStringLiteral("Detail Data"), [this] { return Dennik(); }},
        {QStringLiteral("Firma Data"), [] { return Firma(); }}},
       [this](TSYS_Report& report) {
         report.SetVariable(QStringLiteral("TM"), SYS_Global->GetHlavnaMena());
         // The box only changes this variable; Dennik is handed to the report either way.
         report.SetVariable(QStringLiteral("ROZUCT"), chkRozuct->isChecked() ? 1 : 0);
         report.SetVariable(QStringLiteral("KOPIE"), chkKopie->isChecked() ? 1 : 0);
         report.SetVariable(QStringLiteral("JE_PODPIS"), JeObrazok(QStringLiteral("podpis")));
         report.SetVariable(QStringLiteral("JE_DOKLAD"), chkAjDoklad->isChecked() ? 1 : 0);
       });
  return true;
}

// With a current record the file name carries its trimmed reference; without one there is no
// reference to use, so the base class names the file.
QString TREP_PoklDoklForm::FGetExportFileName() {
  return nSubjektAkt > 0 ? ExportPartnera(QStringLiteral("pokl_doklad_"), nTriedaDokladov, GetReferSubjektu(nSubjektAkt).trimmed())
                         : TREP_DokladForm::FGetExportFileName();
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_PoklDoklForm);
