#pragma once
#include "codelists/CIS_ZoznamForm.h"

// The record form of an activity, the analytic dimension okruh of postings.
class TCIS_OkruhForm : public TCIS_ZoznamForm {
  Q_OBJECT
public:
  TCIS_OkruhForm();
};
