/*
 * Prints stock documents from two data sets: the document lines with their header joined on, and
 * the journal lines of the same documents. FRun lets the base class prepare the run, then hands
 * Tlac the template's name, both sets as callbacks and a last callback that sets the template's
 * variables. The column rozuct_doklad ties the sets together, carrying the document's number only
 * where its journal is to follow. The checkbox governs what the template shows, not which sets are
 * passed.
 */
#include "reports/documents/REP_SklDokladForm.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/report/SYS_Report.h"

#include <QCheckBox>
#include <QVBoxLayout>

TREP_SklDokladForm::TREP_SklDokladForm() : TREP_DokladForm(QStringLiteral("Príjemka/výdajka")) {
  setObjectName(QStringLiteral("REP_SklDokladForm"));
  chkRozuct = Volba("chkRozuct", QStringLiteral("tlačiť aj rozúčtovanie dokladu"));
  // The stretch is added last so that the spare space falls after the options.
  pKlient->addStretch();
}

std::unique_ptr<TSYS_DataSet> TREP_SklDokladForm::Riadky() {
  // rozuct_doklad names the document on its last line only: the journal follows it there.
  return Dotaz(
      QStringLiteral("SELECT h.cislo_subjektu, CASE WHEN dr.typ BETWEEN '5' AND '8' THEN 'V' ELSE 'P' END AS druh, "
                     "subjekty.refer, subjekty.nazov, subskl.refer AS sklad_refer, subskl.nazov AS sklad_nazov, h.datum, "
                     "subpoh.refer AS pohyb_refer, subpoh.nazov AS pohyb_nazov, subpart.refer AS partner_refer, "
                     "subpart.nazov AS partner_nazov, h.faktura, h.dod_list, h.prep_dok, h.fakt_cena, h.skl_cena, "
                     "part.nazov2 AS partner_nazov2, part.adresa AS partner_adresa, part.obec AS partner_obec, "
                     "part.psc AS partner_psc, part.ico AS partner_ico, submat.refer AS material_refer, "
                     "submat.nazov AS material_nazov, submj.nazov AS mj_nazov, pol.jedn_cena, pol.mnozstvo, pol.cena, "
                     "CASE WHEN pol.riadok = max(pol.riadok) OVER (PARTITION BY h.cislo_subjektu) "
                     "OR pol.riadok IS NULL THEN h.cislo_subjektu END AS rozuct_doklad "
                     "FROM ksz.skl_doklady_hlavicka h "
                     "LEFT JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = h.cislo_subjektu "
                     "LEFT JOIN ksz.skl_druhy_pohybov dr ON dr.cislo_subjektu = h.pohyb "
                     "LEFT JOIN ksz.skl_doklady_polozka pol ON pol.cislo_subjektu = h.cislo_subjektu "
                     "LEFT JOIN ksz.subjekty subskl ON subskl.cislo_subjektu = h.sklad "
                     "LEFT JOIN ksz.subjekty subpoh ON subpoh.cislo_subjektu = h.pohyb "
                     "LEFT JOIN ksz.subjekty subpart ON subpart.cislo_subjektu = h.partner "
                     "LEFT JOIN ksz.subjekty submat ON submat.cislo_subjektu = pol.material "
                     "LEFT JOIN ksz.subjekty submj ON submj.cislo_subjektu = pol.mj "
                     "LEFT JOIN ksz.obchodni_partneri part ON part.cislo_subjektu = h.partner WHERE ") +
      Vyber(QStringLiteral("h.cislo_subjektu")) + QStringLiteral(" ORDER BY subjekty.refer, pol.riadok"));
}

std::unique_ptr<TSYS_DataSet> TREP_SklDokladForm::Dennik() { return DennikDokladov(true); }

bool TREP_SklDokladForm::FRun() {
  if (!TREP_DokladForm::FRun())
    return false;
  return Tlac(QStringLiteral("skl_doklad"),
              {{QStringLiteral("Master Data"), [this] { return Riadky(); }},
               {QStringLiteral("Detail Data"), [this] { return Dennik(); }}},
              [this](TSYS_Report& report) {
                // Read once, so that the variable ROZUCT and the band's visibility cannot
                // disagree.
                const bool bRozuct = chkRozuct->isChecked();
                report.SetVariable(QStringLiteral("MENA"), SYS_Global->GetHlavnaMena());
                report.SetVariable(QStringLiteral("ROZUCT"), bRozuct ? 1 : 0);
                report.Band(QStringLiteral("Dennik")).Visible = bRozuct;
              });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_SklDokladForm);
