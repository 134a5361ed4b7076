#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of a class of the payroll computation's results, which only the
// computation writes: its record registered by the form's name sForm, its caption
// sTitulok; it shows only that the class's data are not to be viewed directly, and
// offers neither a new record nor a copy.
class TMZD_VysledokForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TMZD_VysledokForm(const QString& sForm, const QString& sTitulok);
  void FormCreate() override;
};
