#pragma once
#include "invoices/exchange/FNC_ImportKolmarForm.h"

// "Import skladových kariet z progrmu KOLMAR1" (function 114 of the single-entry
// cards): the folder of a client kept in the older single-entry program whose stock
// cards would be taken over; it opens in any year.
class TFNC_ImportSklKartyForm : public TFNC_ImportKolmarForm {
  Q_OBJECT
public:
  TFNC_ImportSklKartyForm();
};
