/*
 * Hands the 2010 description to the base constructor, which builds the dialog.
 */
#include "reports/vat/REP_DPH_PriznanieVST_2010.h"

TREP_DPH_PriznanieVST_2010::TREP_DPH_PriznanieVST_2010(QWidget* pParent)
    : TREP_DPH_PriznanieVST(TREP_DPH_PopisVST::Forma2010(), pParent) {}
