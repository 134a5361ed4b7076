#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of single-entry internal documents (class 52, "Interne doklady"):
// the folder's documents of the year by number, with their state, text, date,
// income and expense totals and the source document; it opens TUCT_JUInterneForm.
// Its record deletes a document (TUCT_JUInterneZaznam).
class TUCT_JUInternePrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_JUInternePrehlad();
};
