#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

class TSYS_DBEdit;
class TMZD_ELDPZaznam;

// The record form of a pension insurance record sheet (class 936; TMZD_ELDPZaznam
// says what it is): the employee, contract and dates above, the employer, the
// insured person and the contact person in blocks beneath, a yearly line below.
// Picking the employee fills the header from the payroll; everything stays
// editable, since the sheet is what will be sent.
class TMZD_ELDPForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TMZD_ELDPForm();

  void AfterCiselnik(const QString& sField, int nCS) override;
  void VFocus() override;
  void VFocusPolozka() override;

  TMZD_ELDPZaznam& Eldp();

  TSYS_DBEdit* DBRok = nullptr;
};
