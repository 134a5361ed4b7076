/*
 * Adds two things to the monthly table of the base form: a title with the working year on top and
 * a row of three amount edits near the bottom. The table itself is described by popisHlasenie,
 * which the constructor hands to the base.
 */
#include "reports/tax/MZD_HlasenieVstForm.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <tuple>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Row 6 takes in the total of row 4, so row 4 stands before it in the list.
const TMZD_PrehladVstZaklad::TPopis popisHlasenie{"MZD_HlasenieVstForm", 15, 11, {}, 0,
                                                  {{4, {1, 2, 3}}, {6, {4, 5}}, {10, {8, 9}}}, {}, true};

} // namespace

TMZD_HlasenieVstForm::TMZD_HlasenieVstForm(QWidget* pParent) : TMZD_PrehladVstZaklad(popisHlasenie, pParent) {
  lblTitle = Tucny(S("Prehľad o zrazených preddavkoch - rekapitulácia (za rok ") + SYS_Global->sRok + u')', this);
  lblTitle->setObjectName(S("lblTitle"));
  pHlavny->insertWidget(0, lblTitle);
  auto* pHlasenie = new QWidget(this);
  auto* g = new QGridLayout(pHlasenie);
  g->addWidget(Tucny(S("Hlásenie o vyúčtovaní dane"), pHlasenie), 0, 0, 1, 6);
  int nStlpec = 0;
  // Each entry carries the address of a member, so the loop both creates the edit and stores it in
  // the form. Label and edit take one column each, which makes the six columns the heading spans.
  for (auto [pp, sMeno, sText] : {std::tuple{&edtHR10, "edtHR10", "Riadok 10."}, {&edtHR11, "edtHR11", "Riadok 11."},
                                  {&edtHRE, "edtHRE", "Riadok E."}}) {
    *pp = new TSYS_CurrencyEdit(pHlasenie);
    (*pp)->setObjectName(S(sMeno));
    g->addWidget(new QLabel(S(sText), pHlasenie), 1, nStlpec++);
    g->addWidget(*pp, 1, nStlpec++);
  }
  // Below the months, above the OK button.
  pHlavny->insertWidget(pHlavny->count() - 1, pHlasenie);
  resize(1160, 640);
}
