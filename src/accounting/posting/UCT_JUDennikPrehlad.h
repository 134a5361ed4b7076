#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the single-entry journal (class 51, folder 53, "Účtovný denník")
// of the working year, in the order of date, document and its line. Its lines are
// written only by posting, so it offers neither New nor Delete. The year closing of
// single-entry books (function 83), built on the journal, registers its handler in
// the shared function table.
class TUCT_JUDennikPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_JUDennikPrehlad();
  QString FGetDataField() override;
};
