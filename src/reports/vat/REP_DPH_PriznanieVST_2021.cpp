/*
 * Builds the 2021 dialog by passing Forma2021 to the base class.
 */
#include "reports/vat/REP_DPH_PriznanieVST_2021.h"

TREP_DPH_PriznanieVST_2021::TREP_DPH_PriznanieVST_2021(QWidget* pParent)
    : TREP_DPH_PriznanieVST(TREP_DPH_PopisVST::Forma2021(), pParent) {}
