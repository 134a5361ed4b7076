#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

class TSYS_ButtonEdit;
class TSYS_DBComboBox;
class TUCT_EvidDICZaznam;

// The record form of a VAT identification (class 60): the IČ DPH in the register's
// code, the DIČ in its name, whose it is (the firm's own "V" or a partner's "P",
// with the partner) and the three rates an invoice with it prints. Whose it is is
// fixed once the entry is saved.
class TUCT_EvidDICForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TUCT_EvidDICForm();

  bool FRezim(const QString& sRezim) override;
  void VFocus() override;

  TSYS_DBComboBox* DBTyp = nullptr;
  TSYS_ButtonEdit *DBPartner_refer = nullptr, *DBPartner_nazov = nullptr;

private:
  // A change of the type while the entry is edited: the firm's own has no partner.
  void DBTypPropertiesChange();
  TUCT_EvidDICZaznam& Evidencia();
};
