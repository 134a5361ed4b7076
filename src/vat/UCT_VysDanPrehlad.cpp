/*
 * Registers the output overview, which takes its columns from the inherited constructor.
 */
#include "vat/UCT_VysDanPrehlad.h"

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_VysDanPrehlad);
