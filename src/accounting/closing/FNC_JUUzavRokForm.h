#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

// The single-entry year closing (function 83): opens only once the previous year is
// closed and while the working year is not; confirming asks about the modules not
// closed yet and offers the backup, and goes on only after a backup was made. The
// handler reads nKrok, the closing step when the dialog opened, and the parameter
// VYMAZAT_KARTY (delete stock cards with zero balance).
class TFNC_JUUzavRokForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_JUUzavRokForm();
  bool FInit(const QList<int>& aSubjekty) override;
  bool FBeforeOK() override;

  int nKrok = 0;
};
