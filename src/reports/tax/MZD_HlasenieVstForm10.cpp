/*
 * Describes the form's sections and totals for the base class, which builds everything from
 * popis10; with nRozdiel 0 no difference rows are computed.
 */
#include "reports/tax/MZD_HlasenieVstForm10.h"

namespace {
const TMZD_HlasenieVstZaklad::TPopis popis10{"MZD_HlasenieVstForm10", {{1, 10, "Časť I. - Vyúčtovanie dane", 1}, {11, 12, "Časť II. - Rozdiely z dodatočného hlásenia", 1}, {13, 17, "Časť III. - Daň vybraná zrážkou", 1}, {18, 25, "Časť IV. - Rekapitulácia", 2}}, 18, {{4, {1, 2, 3}}, {7, {4, 5, 6}}}, 0, false};
} // namespace

TMZD_HlasenieVstForm10::TMZD_HlasenieVstForm10(QWidget* pParent) : TMZD_HlasenieVstZaklad(popis10, pParent) {}
