#pragma once
#include "payroll/MZD_ChranenyZoznam.h"

#include "system/data/SYS_Zaznam.h"

// A record of one of the payroll's protected code lists: a row delivered with the
// database (ochrana "A") is never deleted, by a clerk or by code.
class TMZD_ChranenyZaznam : public TSYS_Zaznam {
public:
  explicit TMZD_ChranenyZaznam(const TMZD_ChranenyZoznam& zoznam);

protected:
  bool FBeforeDelete(int nCislo) override;

private:
  int nTriedaZoznamu;
};
