#pragma once
#include "invoices/exchange/FNC_ImportKolmarForm.h"

// "Import počiatočného stavu pohľadávok z KOLMAR1-2": the folder of a client kept in
// the older programs whose unpaid receivables would open the client's first year,
// and which of the two programs kept it.
class TFNC_ImportPohForm : public TFNC_ImportKolmarForm {
  Q_OBJECT
public:
  TFNC_ImportPohForm();
};
