#include "vat/UCT_VysDanForm.h"

namespace {
const TDanovyDruh druhVystup{"UCT_VysDanForm", "Výstupné daňové doklady", "I", "+", "VYS", false};
} // namespace

TUCT_VysDanForm::TUCT_VysDanForm() : TUCT_VstDanForm(druhVystup) {}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_VysDanForm);
