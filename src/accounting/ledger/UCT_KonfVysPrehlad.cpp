/*
 * Registers the income-statement overview, whose members are defined in its header.
 */
#include "accounting/ledger/UCT_KonfVysPrehlad.h"

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_KonfVysPrehlad);
