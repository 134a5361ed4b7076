/*
 * Turns the collection form into the payment form by passing another name, caption and class
 * number.
 */
#include "money/settlements/UCT_MimoUhrForm.h"

#include "money/settlements/UCT_MimoZaznam.h"

namespace {
const TMimoDruh druhUhrada{"UCT_MimoUhrForm", "Doklady o mimoriadnej úhrade", TUCT_MimoZaznam::nTriedaUhrady};
} // namespace

TUCT_MimoUhrForm::TUCT_MimoUhrForm() : TUCT_MimoInkForm(druhUhrada) {}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_MimoUhrForm);
