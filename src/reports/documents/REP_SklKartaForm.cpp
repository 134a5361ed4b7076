/*
 * Prints stock cards from one joined data set, in which the card's own columns repeat on each of
 * its movement rows. FRun stops when the base class refuses the run; otherwise Tlac receives the
 * template's name and Pohyby as the callback that supplies the rows. No variables are set, so the
 * last callback is empty.
 */
#include "reports/documents/REP_SklKartaForm.h"

#include "system/report/SYS_Report.h"

#include <QVBoxLayout>

TREP_SklKartaForm::TREP_SklKartaForm() : TREP_DokladForm(QStringLiteral("Skladová karta")) {
  setObjectName(QStringLiteral("REP_SklKartaForm"));
  pKlient->addStretch();
}

// The unit price comes twice: jedn_cena is the card's, jedn_cena_pol the movement's, renamed
// because the two would otherwise share one column name. A card with no movement gives one row
// whose movement columns are null. The order by the card's code keeps its rows together, and
// riadok then puts the movements in sequence, which the running balance zostatok needs to read
// sensibly.
std::unique_ptr<TSYS_DataSet> TREP_SklKartaForm::Pohyby() {
  return Dotaz(
      QStringLiteral("SELECT h.cislo_subjektu, subjekty.refer, subjekty.nazov, h.sklad, subskl.refer AS sklad_refer, "
                     "h.material, submat.refer AS material_refer, submat.nazov AS material_nazov, h.mnozstvo, h.min_poc, "
                     "h.max_poc, h.krit_poc, h.mnozstvo_11, h.mj, submj.nazov AS mj_nazov, h.jedn_cena, h.cena, "
                     "h.pred_cena, h.sadzba_dane, subsadzba.nazov AS sadzba_dane_nazov, h.prirazka, pol.datum, "
                     "subprv.refer AS doklad_refer, pol.prv_riadok, subpoh.refer AS pohyb_refer, "
                     "subpoh.nazov AS pohyb_nazov, pol.jedn_cena AS jedn_cena_pol, pol.prijem, pol.vydaj, pol.zostatok "
                     "FROM ksz.skl_karty_hlavicka h "
                     "LEFT JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = h.cislo_subjektu "
                     "LEFT JOIN ksz.subjekty subskl ON subskl.cislo_subjektu = h.sklad "
                     "LEFT JOIN ksz.subjekty submat ON submat.cislo_subjektu = h.material "
                     "LEFT JOIN ksz.subjekty submj ON submj.cislo_subjektu = h.mj "
                     "LEFT JOIN ksz.subjekty subsadzba ON subsadzba.cislo_subjektu = h.sadzba_dane "
                     "LEFT JOIN ksz.skl_karty_polozka pol ON pol.cislo_subjektu = h.cislo_subjektu "
                     "LEFT JOIN ksz.subjekty subprv ON subprv.cislo_subjektu = pol.prv_doklad "
                     "LEFT JOIN ksz.subjekty subpoh ON subpoh.cislo_subjektu = pol.pohyb WHERE ") +
      Vyber(QStringLiteral("h.cislo_subjektu")) + QStringLiteral(" ORDER BY subjekty.refer, pol.riadok"));
}

bool TREP_SklKartaForm::FRun() {
  if (!TREP_DokladForm::FRun())
    return false;
  return Tlac(QStringLiteral("skl_karta"), {{QStringLiteral("Master Data"), [this] { return Pohyby(); }}},
              [](TSYS_Report&) {});
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_SklKartaForm);
