#pragma once
#include "invoices/exchange/FNC_ImportKolmarForm.h"

// "Import počiatočného stavu záväzkov z KOLMAR1-2" (function 111 of the received
// invoices): the folder of a client kept in the older programs whose unpaid payables
// would open the client's first year, and which of the two programs kept it.
class TFNC_ImportZavForm : public TFNC_ImportKolmarForm {
  Q_OBJECT
public:
  TFNC_ImportZavForm();
};
