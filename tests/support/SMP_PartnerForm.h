#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of the sample module's partners (class 9001): the register's code
// and name with the partner's own columns; partners may be copied.
class TSMP_PartnerForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TSMP_PartnerForm();
  bool FAcceptHlavicka(TSYS_DataSet& QH) override;
};
