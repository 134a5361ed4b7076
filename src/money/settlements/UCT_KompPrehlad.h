#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the compensation documents (class 41), by code; it opens
// TUCT_KompForm. Its record (TUCT_KompZaznam) deletes a document with the advance and payment records of its
// lines; refused before anything is touched while an advance one of its lines made
// has been drawn from or has a tax document, and when a line's record cannot go
// nothing is deleted.
class TUCT_KompPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_KompPrehlad();
};
