/*
 * Supplies only the description popis12; its 9 makes the base compute rows 9 and 10 from rows 7
 * and 8.
 */
#include "reports/tax/MZD_HlasenieVstForm12.h"

namespace {
const TMZD_HlasenieVstZaklad::TPopis popis12{"MZD_HlasenieVstForm12", {{0, 10, "Časť I. - Vyúčtovanie dane", 1}, {11, 12, "Časť II. - Rozdiely z dodatočného hlásenia", 1}, {13, 18, "Časť IV. - Rekapitulácia", 2}}, 13, {{4, {1, 2, 3}}, {7, {4, 5, 6}}}, 9, false};
} // namespace

TMZD_HlasenieVstForm12::TMZD_HlasenieVstForm12(QWidget* pParent) : TMZD_HlasenieVstZaklad(popis12, pParent) {}
