/*
 * Hands the 2007 description to the base constructor, which builds the dialog.
 */
#include "reports/vat/REP_DPH_PriznanieVST_2007.h"

TREP_DPH_PriznanieVST_2007::TREP_DPH_PriznanieVST_2007(QWidget* pParent)
    : TREP_DPH_PriznanieVST(TREP_DPH_PopisVST::Forma2007(), pParent) {}
