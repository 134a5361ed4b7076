#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the extraordinary collection or payment documents of a folder, by
// code; each kind's overview (TUCT_MimoInkPrehlad, TUCT_MimoUhrPrehlad) opens its
// own record form. Its record (TUCT_MimoZaznam) deletes a document with the payment records of its lines, which
// give the paired invoices back what they settled; when one of them cannot go,
// nothing is deleted.
class TUCT_MimoPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_MimoPrehlad();
};
