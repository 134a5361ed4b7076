#pragma once
#include "system/data/SYS_Zaznam.h"

// A partner of the sample module (class 9001): the register's code and name with
// the partner's own columns. Its form shows it; code writes it without a window.
class TSMP_PartnerZaznam : public TSYS_Zaznam {
public:
  TSMP_PartnerZaznam();
};
