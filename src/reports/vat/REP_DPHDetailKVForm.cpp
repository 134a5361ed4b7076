/*
 * Prints the VAT control statement held in the record nSubjektAkt. The table aCasti drives the
 * work: each entry ties a query member to its data set name in the report and to its SELECT text.
 * FRun reads the record's period, has OtvorData open all the queries, loads the template that
 * Sablona picks for the period and attaches the queries to it. A new section needs a query member
 * and an entry in the table.
 */
#include "reports/vat/REP_DPHDetailKVForm.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/ui/report/SYS_ReportForm.h"

namespace {

// The customs-tariff and goods-kind codes as the statutory form wants them: the
// first four and the first two characters of the records' codes.
#define KV_KODY "left(cl.refer, 4) AS kod_clo_refer, left(dr.refer, 2) AS kod_druh_refer"
// A missing flag counts as "N": only an uncollectible receivable is marked.
#define KV_NEVYMAHATELNA \
  "CASE WHEN coalesce(l.nevymahatelna_pohladavka, 'N') = 'A' THEN 'x' ELSE '' END AS nevymahatelna_pohladavka"
// Joins its arguments by literal concatenation, so both must be string literals. The text starts
// with the columns because OtvorData puts SELECT in front. The left joins keep lines that have no
// tariff or goods code.
#define KV_RIADKY(stlpce, podmienka)                                                                          \
  stlpce " FROM ksz.kv_dph_polozka l LEFT JOIN ksz.subjekty cl ON cl.cislo_subjektu = l.kod_clo "             \
         "LEFT JOIN ksz.subjekty dr ON dr.cislo_subjektu = l.kod_druh WHERE l.cislo_subjektu = :cislo AND " \
  podmienka " ORDER BY l.riadok"

} // namespace

// Section B3 is read three times: whole, then its subtypes 1 and 2, so a line of subtype 1 appears
// in both B3Data and B31Data. The header keeps its row even when the firm has no data for year
// :rok, and the mobile number replaces the telephone only when that is null, not when it is empty
// text.
const TREP_DPHDetailKVForm::TCast TREP_DPHDetailKVForm::aCasti[12] = {
    {&TREP_DPHDetailKVForm::QHlavicka, "Master Data",
     "f.icdph, h.druh_vykazu, h.obdobie_mesiac, h.obdobie_stvrtrok, h.obdobie_rok, f.firma_nazov, f.firma_nazov2, "
     "f.ulica, f.cislo, f.psc, f.obec, coalesce(f.telefon, f.mobil) AS telefon, f.email, s.refer "
     "FROM ksz.kv_dph_hlavicka h LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
     "LEFT JOIN ksz.firma f ON f.rok = :rok WHERE h.cislo_subjektu = :cislo"},
    {&TREP_DPHDetailKVForm::QA1, "A1Data",
     KV_RIADKY("l.icdph, l.cislo_faktury, l.datum::date AS datum, l.zaklad, l.dan, l.sadzba, l.kod_opravy",
               "l.typ_riadku = 'A1'")},
    {&TREP_DPHDetailKVForm::QA2, "A2Data",
     KV_RIADKY("l.icdph, l.cislo_faktury, l.datum::date AS datum, l.zaklad, " KV_KODY ", l.mnozstvo, l.mj, l.kod_opravy",
               "l.typ_riadku = 'A2'")},
    {&TREP_DPHDetailKVForm::QB1, "B1Data",
     KV_RIADKY("l.icdph, l.cislo_faktury, l.datum::date AS datum, l.zaklad, l.dan, l.sadzba, l.odp_dan, l.kod_opravy",
               "l.typ_riadku = 'B1'")},
    {&TREP_DPHDetailKVForm::QB2, "B2Data",
     KV_RIADKY("l.icdph, l.cislo_faktury, l.datum::date AS datum, l.zaklad, l.dan, l.sadzba, l.odp_dan, l.kod_opravy",
               "l.typ_riadku = 'B2'")},
    {&TREP_DPHDetailKVForm::QB3, "B3Data",
     KV_RIADKY("l.zaklad, l.dan, l.odp_dan, l.kod_opravy", "l.typ_riadku = 'B3'")},
    {&TREP_DPHDetailKVForm::QB31, "B31Data",
     KV_RIADKY("l.zaklad, l.dan, l.odp_dan, l.kod_opravy", "l.typ_riadku = 'B3' AND l.subtyp_riadku = '1'")},
    {&TREP_DPHDetailKVForm::QB32, "B32Data",
     KV_RIADKY("l.icdph, l.zaklad, l.dan, l.odp_dan, l.kod_opravy", "l.typ_riadku = 'B3' AND l.subtyp_riadku = '2'")},
    {&TREP_DPHDetailKVForm::QC1, "C1Data",
     KV_RIADKY("l.icdph, l.cislo_opr_faktury, l.cislo_faktury, l.rozdiel_zaklad, l.rozdiel_dan, l.sadzba, " KV_KODY
               ", l.mnozstvo_rozdiel, l.mj, l.kod_opravy, " KV_NEVYMAHATELNA,
               "l.typ_riadku = 'C1'")},
    {&TREP_DPHDetailKVForm::QC2, "C2Data",
     KV_RIADKY("l.icdph, l.cislo_opr_faktury, l.cislo_faktury, l.rozdiel_zaklad, l.rozdiel_dan, l.sadzba, "
               "l.rozdiel_odp_dan, l.kod_opravy, " KV_NEVYMAHATELNA,
               "l.typ_riadku = 'C2'")},
    {&TREP_DPHDetailKVForm::QD1, "D1Data",
     KV_RIADKY("l.celkom, l.zaklad, l.dan, l.zaklad_znizena, l.dan_znizena, l.kod_opravy", "l.typ_riadku = 'D1'")},
    {&TREP_DPHDetailKVForm::QD2, "D2Data",
     KV_RIADKY("l.zaklad, l.dan, l.zaklad_znizena, l.dan_znizena, l.kod_opravy", "l.typ_riadku = 'D2'")},
};

TREP_DPHDetailKVForm::TREP_DPHDetailKVForm() {
  setObjectName(QStringLiteral("REP_DPHDetailKVForm"));
  setWindowTitle(QStringLiteral("Detailný výpis KV DPH"));
}

// The years are tested from the newest down, so the first match wins: 2018 gives the template of
// 2017. In 2016 a period starting in month 3 still takes the oldest template, one starting in
// month 4 the next.
QString TREP_DPHDetailKVForm::Sablona(int nRok, int nMesiacOd) {
  if (nRok >= 2021)
    return QStringLiteral("dph_detail_kv_20210101");
  if (nRok >= 2017)
    return QStringLiteral("dph_detail_kv_20170101");
  if (nRok == 2016 && nMesiacOd >= 4)
    return QStringLiteral("dph_detail_kv_20160401");
  return QStringLiteral("dph_detail_kv");
}

void TREP_DPHDetailKVForm::OtvorData(int nCislo, int nRok) {
  for (const TCast& c : aCasti) {
    // A reference to the member itself, so the assignment releases the query of an earlier run.
    // Its old pointer is then invalid, and FRun has to attach the new ones to the report again.
    auto& q = this->*c.pQuery;
    q = CreateQuery();
    q->SQL = QStringList{QStringLiteral("SELECT ") + QLatin1String(c.sSelect)};
    q->SetParam(QStringLiteral("cislo"), nCislo);
    // Only the header's statement contains :rok; the other sections have :cislo alone.
    if (c.pQuery == &TREP_DPHDetailKVForm::QHlavicka)
      q->SetParam(QStringLiteral("rok"), nRok);
    q->Open();
  }
}

bool TREP_DPHDetailKVForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  const TSYS_WaitCursor kurzor;
  // A failure is reported by PrintReport; the dialog's run still counts as done.
  PrintReport([&] {
    // If the record is not found both stay 0, and Sablona falls back to the oldest template.
    int nRok = 0, nMesiacOd = 0;
    {
      auto qObdobie = CreateQuery();
      qObdobie->SQL = QStringList{
          QStringLiteral("SELECT obdobie_rok, mesiac_od FROM ksz.kv_dph_hlavicka WHERE cislo_subjektu = :cislo")};
      qObdobie->SetParam(QStringLiteral("cislo"), nSubjektAkt);
      qObdobie->Open();
      if (!qObdobie->IsEmpty()) {
        nRok = qObdobie->FieldByName(QStringLiteral("obdobie_rok")).AsInteger();
        nMesiacOd = qObdobie->FieldByName(QStringLiteral("mesiac_od")).AsInteger();
      }
    }
    // Two years are in play: the working year selects the firm's data, the record's own year the
    // template. A record of 2020 printed in the working year 2021 takes the template of 2017 with
    // the firm's data of 2021.
    OtvorData(nSubjektAkt, SYS_Global->sRok.toInt());
    TSYS_Report& report = SYS_ReportForm->frxReport;
    SYS_ReportForm->LoadReport(Sablona(nRok, nMesiacOd));
    // The report gets bare pointers while the members keep ownership, so the queries must stay
    // alive as long as the report reads them.
    for (const TCast& c : aCasti)
      report.SetDataSet(QLatin1String(c.sDataSet), (this->*c.pQuery).get());
    SpolocnePremenne(report);
  });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_DPHDetailKVForm);
