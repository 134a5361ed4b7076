/*
 * Describes the list of documents not posted in single-entry books and leaves its query and print
 * to TREP_ZoznamForm. The source table here is turned into SQL by Nerozuctovane, and the
 * descriptor hands that function to the base class. The form itself adds the warning label, filled
 * each time FInit succeeds.
 */
#include "reports/lists/REP_JUNerozUctForm.h"

#include "accounting/rules/UCT_Upozornenia.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Cash documents and advances each share one table for two sources, told apart by the type: "02"
// adds h.typ = 'P', while "01" has no type and takes the whole table. A null half of a bank amount
// counts as 0, so 120 and null give 120.
QString JUNerozUct() {
  static const TREP_ZoznamForm::TNerozZdroj aZdroje[] = {
      {"01", "Bankové výpisy", "bankove_vypisy_hlavicka", nullptr, "datum", "coalesce(h.vydaj, 0) + coalesce(h.prijem, 0)"},
      {"02", "Príjmové pokladničné doklady", "pokladnicne_doklady_hlavicka", "P", "datum", "h.suma_dokl"},
      {"03", "Výdavkové pokladničné doklady", "pokladnicne_doklady_hlavicka", "V", "datum", "h.suma_dokl"},
      {"04", "Daňové doklady na prijaté preddavky", "preddavky_hlavicka", "I", "d_evidencie", "h.suma"},
      {"05", "Daňové doklady na poskytnuté preddavky", "preddavky_hlavicka", "U", "d_evidencie", "h.suma"},
      {"06", "Interné doklady", "ju_interne_hlavicka", nullptr, "datum",
       "coalesce(h.suma_pri, 0) + coalesce(h.suma_vyd, 0)"}};
  return TREP_ZoznamForm::Nerozuctovane(aZdroje);
}

// Year shift 0 binds :rok to the working year; the empty title leaves TITUL unset.
const TREP_ZoznamForm::TPopis popisJU{"TREP_JUNerozUctForm", "Nerozúčtované doklady", "kontneroz", JUNerozUct, 0, ""};

} // namespace

TREP_JUNerozUctForm::TREP_JUNerozUctForm() : TREP_ZoznamForm(popisJU) {
  auto* l = new QVBoxLayout(PanelClient);
  lblNeprevzate = new QLabel(PanelClient);
  lblNeprevzate->setObjectName(QStringLiteral("lblNeprevzate"));
  lblNeprevzate->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  l->addWidget(lblNeprevzate);
  l->addStretch(1);
}

bool TREP_JUNerozUctForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ZoznamForm::FInit(npTrieda, npZlozka))
    return false;
  lblNeprevzate->setText(GetTextNerozuctovane(QString()));
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_JUNerozUctForm);
