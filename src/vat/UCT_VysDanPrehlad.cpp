#include "vat/UCT_VysDanPrehlad.h"

namespace {
const TDanovyPrehladDruh druhVystup{"výstupného"};
} // namespace

TUCT_VysDanPrehlad::TUCT_VysDanPrehlad() : TUCT_VstDanPrehlad(druhVystup) {}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_VysDanPrehlad);
