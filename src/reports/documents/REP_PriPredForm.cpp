/*
 * Prints tax documents for received advances, with one query for the headers and one for the
 * lines. FRun starts with the base class and stops if it refuses; otherwise it passes both queries
 * and the firm's data to Tlac. The two queries filter on the same header key, so they cover the
 * same documents.
 */
#include "reports/documents/REP_PriPredForm.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/report/SYS_Report.h"

#include <QVBoxLayout>

TREP_PriPredForm::TREP_PriPredForm() : TREP_DokladForm(QStringLiteral("Doklad o prijatom preddavku")) {
  setObjectName(QStringLiteral("REP_PriPredForm"));
  PridajJazyk();
  chkSignPDF = Volba("chkSignPDF", QStringLiteral("Export do PDF s digitálnym podpisom"));
  pKlient->addStretch();
}

// The left joins keep a document whose partner, currency or payment method is empty; those columns
// are then null. The partner's long name is used unless it is null or empty, when the short one
// replaces it. Note that h.dic is a key into ksz.subjekty, read as dic_refer and dic_nazov, while
// p_dic comes from the partner's own record.
std::unique_ptr<TSYS_DataSet> TREP_PriPredForm::Hlavicky() {
  return Dotaz(
      QStringLiteral(
          "SELECT h.cislo_subjektu, s.refer, s.nazov, h.por_cislo_faktury, h.spec_sym, ks.refer AS konst_sym_refer, "
          "h.parznak, h.d_dodania, h.d_vyhotovenia, h.d_evidencie, h.zaklad, h.zaklad_cm, h.dph, h.dph_cm, h.suma, "
          "h.suma_cm, m.refer AS mena_refer, op.dic AS p_dic, op.icdph AS p_icdph, op.ico AS p_ico, "
          "coalesce(nullif(op.dlhy_nazov, ''), pa.nazov) AS p_nazov, op.nazov2 AS p_nazov2, op.adresa AS p_adresa, "
          "op.obec AS p_obec, op.psc AS p_psc, h.text_pred_memo, h.text_za_memo, su.refer AS sposob_uhr_refer, "
          "su.nazov AS sposob_uhr_nazov, h.dic, e.refer AS dic_refer, e.nazov AS dic_nazov "
          "FROM ksz.preddavky_hlavicka h LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
          "LEFT JOIN ksz.subjekty pa ON pa.cislo_subjektu = h.partner "
          "LEFT JOIN ksz.obchodni_partneri op ON op.cislo_subjektu = h.partner "
          "LEFT JOIN ksz.subjekty ks ON ks.cislo_subjektu = h.konst_sym LEFT JOIN ksz.subjekty m ON m.cislo_subjektu = h.mena "
          "LEFT JOIN ksz.subjekty su ON su.cislo_subjektu = h.sposob_uhr LEFT JOIN ksz.subjekty e ON e.cislo_subjektu = h.dic "
          "WHERE ") +
      Vyber(QStringLiteral("h.cislo_subjektu")) + QStringLiteral(" ORDER BY s.refer"));
}

// The inner join to the header is needed twice: for the selection and for d_dodania, the date that
// decides each line's VAT rate. A document without lines gives no rows here but still appears in
// Hlavicky.
std::unique_ptr<TSYS_DataSet> TREP_PriPredForm::Riadky() {
  return Dotaz(QStringLiteral("SELECT l.cislo_subjektu, l.text_r, ") +
               SadzbaKodu(QStringLiteral("l.sadzba"), QStringLiteral("h.d_dodania")) +
               QStringLiteral(" AS dph_sadzba, l.merna_jednotka, l.mnozstvo, l.jedn_cena_cm, l.suma_r_cm "
                              "FROM ksz.preddavky_polozka l JOIN ksz.preddavky_hlavicka h ON h.cislo_subjektu = l.cislo_subjektu "
                              "WHERE ") +
               Vyber(QStringLiteral("h.cislo_subjektu")) + QStringLiteral(" ORDER BY l.cislo_subjektu, l.riadok"));
}

bool TREP_PriPredForm::FRun() {
  if (!TREP_DokladForm::FRun())
    return false;
  // This template has one name for all years, so the working year plays no part here.
  Tlac(QStringLiteral("pripred"),
       {{QStringLiteral("Master Data"), [this] { return Hlavicky(); }},
        {QStringLiteral("Firma Data"), [] { return Firma(); }},
        {QStringLiteral("Detail Data"), [this] { return Riadky(); }}},
       [](TSYS_Report& report) {
         report.SetVariable(QStringLiteral("TM"), SYS_Global->GetHlavnaMena());
         report.SetVariable(QStringLiteral("JE_PODPIS"), JeObrazok(QStringLiteral("podpis")));
       });
  return true;
}

QString TREP_PriPredForm::FGetExportFileName() { return ExportPartnera(QStringLiteral("danovy_doklad_"), nTriedaDokladov); }

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_PriPredForm);
