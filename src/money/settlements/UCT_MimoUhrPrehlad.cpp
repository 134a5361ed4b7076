/*
 * Registers the payment documents' overview, whose behaviour is all inherited.
 */
#include "money/settlements/UCT_MimoUhrPrehlad.h"

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_MimoUhrPrehlad);
