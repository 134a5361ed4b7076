/*
 * Builds a dialog without section headings from a static description; row 4's total precedes row
 * 6's, which adds it.
 */
#include "reports/tax/MZD_PrehladVstForm.h"

namespace {
const TMZD_PrehladVstZaklad::TPopis popisForm{"MZD_PrehladVstForm", 15, 11, {1, 7, 8, 11}, 8,
                                          {{4, {1, 2, 3}}, {6, {4, 5}}, {10, {8, 9}}}, {}};
} // namespace

TMZD_PrehladVstForm::TMZD_PrehladVstForm(QWidget* pParent) : TMZD_PrehladVstZaklad(popisForm, pParent) {}
