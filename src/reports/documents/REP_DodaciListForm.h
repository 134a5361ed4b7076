#pragma once
#include "reports/documents/REP_DokladForm.h"

// "Dodací list": issued invoices printed as delivery notes.
class TREP_DodaciListForm : public TREP_DokladForm {
  Q_OBJECT
public:
  TREP_DodaciListForm();
  bool FRun() override;
  void VFocus() override;
};
