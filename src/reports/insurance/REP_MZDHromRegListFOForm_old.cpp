/*
 * Runs the shared dialog with the 2013 version object, under its own object name.
 */
#include "reports/insurance/REP_MZDHromRegListFOForm_old.h"

TREP_MZDHromRegListFOForm_old::TREP_MZDHromRegListFOForm_old() : TREP_MZDHromRegListFOForm(RegListVerzia2013()) {
  setObjectName(QStringLiteral("REP_MZDHromRegListFOForm_old"));
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDHromRegListFOForm_old);
