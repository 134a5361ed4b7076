#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

class TSYS_DBComboBox;

// The record form of an account of the chart of accounts (class 16); what every
// saved account must meet, its record (TCIS_RozvrhZaznam) checks. A synthetic
// account's flags are the template of the accounts under it: a typed number takes
// them over as the number field is left.
class TCIS_RozvrhForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_RozvrhForm();


  TSYS_DBComboBox* DBZaokrEuro = nullptr;

  bool FRezim(const QString& sRezim) override;
  // Leaving the number field of a new or edited record: the synthetic account's
  // name, flags and validity years are taken over.
  void DBReferExit();
};
