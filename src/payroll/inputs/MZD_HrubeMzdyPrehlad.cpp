/*
 * Registers the gross wages overview as a TSYS_PrehladGridForm under its class name.
 */
#include "payroll/inputs/MZD_HrubeMzdyPrehlad.h"

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMZD_HrubeMzdyPrehlad);
