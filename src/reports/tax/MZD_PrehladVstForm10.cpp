/*
 * Builds the shared dialog from a static description of 21 rows under three headings.
 */
#include "reports/tax/MZD_PrehladVstForm10.h"

namespace {
// Row 4's total is listed before row 7's, which adds it: with 100, 20 and 5 in rows 1 to 3, row 7
// must find 125 there.
const TMZD_PrehladVstZaklad::TPopis popis10{"MZD_PrehladVstForm10",
                                          21,
                                          13,
                                          {1, 8, 9, 13},
                                          9,
                                          {{4, {1, 2, 3}}, {7, {4, 5, 6}}, {12, {9, 10, 11}}},
                                          {{1, "I. časť - Preddavky na daň"},
                                           {9, "II. časť - Daň vyberaná zrážkou"},
                                           {14, "III. časť - Rekapitulácia"}}};
} // namespace

TMZD_PrehladVstForm10::TMZD_PrehladVstForm10(QWidget* pParent) : TMZD_PrehladVstZaklad(popis10, pParent) {}
