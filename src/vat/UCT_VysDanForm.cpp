/*
 * Gives the shared VAT document form the output side's component name, caption and document class,
 * then registers it as a record form.
 */
#include "vat/UCT_VysDanForm.h"

#include "vat/UCT_DanovyDokladZaznam.h"

namespace {
const TDanovyDruh druhVystup{"UCT_VysDanForm", "Výstupné daňové doklady", TUCT_DanovyDokladZaznam::nTriedaVystupu};
} // namespace

TUCT_VysDanForm::TUCT_VysDanForm() : TUCT_VstDanForm(druhVystup) {}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_VysDanForm);
