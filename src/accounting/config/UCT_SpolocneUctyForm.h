#pragma once
#include "system/ui/forms/SYS_KonfigForm.h"

// The card of the year's shared posting accounts (a row of ksz.spolocne_ucty): the
// base's behaviour on the row of TUCT_SpolocneUctyZaznam, which checks what is
// saved; the card only lays out the lookups.
class TUCT_SpolocneUctyForm : public TSYS_KonfigForm {
  Q_OBJECT
public:
  TUCT_SpolocneUctyForm();
};
