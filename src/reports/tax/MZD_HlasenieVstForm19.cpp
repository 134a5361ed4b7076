/*
 * Supplies only the description popis19; its 10 makes the base compute rows 10 and 11 from rows 8
 * and 9.
 */
#include "reports/tax/MZD_HlasenieVstForm19.h"

namespace {
const TMZD_HlasenieVstZaklad::TPopis popis19{"MZD_HlasenieVstForm19", {{0, 11, "Časť I. - Vyúčtovanie dane", 1}, {12, 13, "Časť II. - Rozdiely z dodatočného hlásenia", 1}, {14, 19, "Časť IV. - Rekapitulácia", 2}}, 14, {{4, {1, 2, 3}}, {8, {4, 5, 6, 7}}}, 10, false};
} // namespace

TMZD_HlasenieVstForm19::TMZD_HlasenieVstForm19(QWidget* pParent) : TMZD_HlasenieVstZaklad(popis19, pParent) {}
