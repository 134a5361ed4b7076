/*
 * Supplies only the description popis23; nRiadok1a must stand among row 4's parts, since bRiadok1a
 * adds just the edit, not the sum.
 */
#include "reports/tax/MZD_HlasenieVstForm23.h"

namespace {
const TMZD_HlasenieVstZaklad::TPopis popis23{"MZD_HlasenieVstForm23", {{0, 11, "Časť I. - Vyúčtovanie dane", 1}, {12, 13, "Časť II. - Rozdiely z dodatočného hlásenia", 1}, {14, 19, "Časť IV. - Rekapitulácia", 2}}, 14, {{4, {1, TMZD_HlasenieVstZaklad::nRiadok1a, 2, 3}}, {8, {4, 5, 6, 7}}}, 10, true};
} // namespace

TMZD_HlasenieVstForm23::TMZD_HlasenieVstForm23(QWidget* pParent) : TMZD_HlasenieVstZaklad(popis23, pParent) {}
