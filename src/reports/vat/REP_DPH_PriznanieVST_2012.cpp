/*
 * Hands the 2012 description to the base constructor, which builds the dialog.
 */
#include "reports/vat/REP_DPH_PriznanieVST_2012.h"

TREP_DPH_PriznanieVST_2012::TREP_DPH_PriznanieVST_2012(QWidget* pParent)
    : TREP_DPH_PriznanieVST(TREP_DPH_PopisVST::Forma2012(), pParent) {}
