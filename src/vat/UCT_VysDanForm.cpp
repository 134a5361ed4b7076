#include "vat/UCT_VysDanForm.h"

#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "vat/UCT_DanovyDokladUctovanie.h"

namespace {
const TDanovyDruh druhVystup{"UCT_VysDanForm", "Výstupné daňové doklady", "I", "+", "VYS", false};
} // namespace

TUCT_VysDanForm::TUCT_VysDanForm() : TUCT_VstDanForm(druhVystup) {}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_VysDanForm);
KOLMAR_REGISTER_POSTING_RULE(40, &TUCT_VstDanForm::Popis, &TUCT_VstDanForm::PopisRiadkov, &UctujVystupnyDanovyDoklad);
