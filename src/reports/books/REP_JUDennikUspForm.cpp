/*
 * Prints the single-entry journal of a period in a condensed form. Riadky computes the folded
 * columns in an inner query and applies period, year, document type and the user's filter outside
 * it, where the computed names can be used in conditions. FRun posts pending parameters first and
 * hands Riadky to the print as the source of its rows.
 */
#include "reports/books/REP_JUDennikUspForm.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/ui/overview/SYS_FilterForm.h"

TREP_JUDennikUspForm::TREP_JUDennikUspForm() { setWindowTitle(QStringLiteral("Peňažný denník (úsporný)")); }

// A line with pcel 100 and neov, ppri and vpri 0 gives prijem 100, prijem_ovp 100 and dan 'Ano'. A
// transfer with vban 500 and ppri 500, its other amounts 0, gives vydaj 500 and prijem_prieb 500,
// while the taxable and non-taxable columns stay 0 and dan is 'Nie'. Cash is tested before bank,
// so a line moving both is labelled with the desk.
std::unique_ptr<TSYS_DataSet> TREP_JUDennikUspForm::Riadky() const {
  auto q = CreateQuery();
  // Lines whose transit amounts do not cancel out are neither tax-relevant nor not.
  q->SQL = QStringList{
      QStringLiteral("SELECT * FROM (SELECT d.datum, ") + Doklad() +
      QStringLiteral(" AS doklad, s.nazov AS popis, d.pcel + d.vpri AS prijem, d.vcel + d.ppri AS vydaj, "
                     "CASE WHEN d.neov = 0 AND (d.ppri + d.vpri) = 0 THEN d.pcel ELSE 0 END AS prijem_ovp, "
                     "CASE WHEN d.neov = 0 AND (d.ppri + d.vpri) = 0 THEN d.vcel ELSE 0 END AS vydaj_ovp, "
                     "CASE WHEN d.neov <> 0 AND (d.ppri + d.vpri) = 0 THEN d.pcel ELSE 0 END AS prijem_neovp, "
                     "CASE WHEN d.neov <> 0 AND (d.ppri + d.vpri) = 0 THEN d.vcel ELSE 0 END AS vydaj_neovp, "
                     "CASE WHEN d.ppri <> 0 THEN d.vban + d.vhot ELSE 0 END AS prijem_prieb, "
                     "CASE WHEN d.vpri <> 0 THEN d.pban + d.phot ELSE 0 END AS vydaj_prieb, "
                     "CASE WHEN d.phot + d.vhot <> 0 THEN 'HOTOVOSŤ (' || coalesce(subph.nazov, '') || ')' "
                     "WHEN d.pban + d.vban <> 0 THEN 'BANKA (' || coalesce(subbh.nazov, '') || ')' "
                     "ELSE 'CELKOM' END AS obrat, "
                     "CASE WHEN coalesce(d.druhpv, 0) = 0 THEN '00 - Priebežná položka' "
                     "ELSE coalesce(subdruh.refer, '') || ' - ' || coalesce(subdruh.nazov, '') END AS druh, "
                     "CASE WHEN d.neov = 0 AND (d.ppri + d.vpri) = 0 THEN 'Ano' ELSE 'Nie' END AS dan, "
                     "d.prv_doklad, zl.trieda, ph.typ AS phtyp, s.rok, subutv.refer AS utvar_refer, d.uver ") +
      Zdroj() +
      QStringLiteral("LEFT JOIN ksz.bankove_vypisy_hlavicka bh ON bh.cislo_subjektu = d.prv_doklad "
                     "LEFT JOIN ksz.subjekty subbh ON subbh.cislo_subjektu = bh.ucet "
                     "LEFT JOIN ksz.subjekty subph ON subph.cislo_subjektu = ph.pokladna "
                     "LEFT JOIN ksz.subjekty subdruh ON subdruh.cislo_subjektu = d.druhpv "
                     "LEFT JOIN ksz.subjekty subutv ON subutv.cislo_subjektu = d.utvar) tmp_dennik "
                     "WHERE (tmp_dennik.datum >= :datum_od) AND (tmp_dennik.datum < :datum_po) "
                     "AND (tmp_dennik.rok = :rok) ") +
      TypPodmienka(QStringLiteral("tmp_dennik.trieda"), QStringLiteral("tmp_dennik.phtyp")) +
      (SYS_FilterForm ? SYS_FilterForm->GetFilterString() : QString()) +
      QStringLiteral(" ORDER BY tmp_dennik.datum, tmp_dennik.doklad")};
  // Binds the period and year of the outer conditions; the filter text is already part of the
  // statement and is left out when there is no filter form.
  Obdobie(*q);
  q->Open();
  return q;
}

bool TREP_JUDennikUspForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  if (tblParam.Editing())
    tblParam.Post();
  ZobrazZostavu(QStringLiteral("ju_dennik_usp"), QStringLiteral("Master Data"), [this] { return Riadky(); },
                [this](TSYS_Report& report, TSYS_DataSet&) { ObdobiePremenne(report, true); });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_JUDennikUspForm);
