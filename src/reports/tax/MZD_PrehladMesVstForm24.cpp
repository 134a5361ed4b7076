#include "reports/tax/MZD_PrehladMesVstForm24.h"

namespace {
const TMZD_PrehladMesVstZaklad::TPopis popis24{"MZD_PrehladMesVstForm24", 8, false, true};
} // namespace

TMZD_PrehladMesVstForm24::TMZD_PrehladMesVstForm24(QWidget* pParent) : TMZD_PrehladMesVstForm19(popis24, pParent) {}
