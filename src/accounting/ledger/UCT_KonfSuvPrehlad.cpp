/*
 * Registers the balance-sheet overview, whose members are defined in its header.
 */
#include "accounting/ledger/UCT_KonfSuvPrehlad.h"

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_KonfSuvPrehlad);
