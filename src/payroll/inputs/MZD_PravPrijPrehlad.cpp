/*
 * Registers the overview; its constructor in the header passes the kind.
 */
#include "payroll/inputs/MZD_PravPrijPrehlad.h"

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMZD_PravPrijPrehlad);
