#pragma once
#include "payroll/inputs/MZD_PrijemForm.h"

// The record form of a contract's standing incomes of a month (class 926): the
// shared header and lines of the incomes (TMZD_PrijemForm) without a date, which a
// new line takes from the month, and without the agreement's days.
class TMZD_PravPrijForm : public TMZD_PrijemForm {
  Q_OBJECT
public:
  TMZD_PravPrijForm();
};
