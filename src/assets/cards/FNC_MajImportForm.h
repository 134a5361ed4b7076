#pragma once
#include "invoices/exchange/FNC_ImportKolmarForm.h"

// "Import kariet majetku z programu KOLMAR1-2" (function 107 of the card list): the
// client's folder in the older program and which of the two kept it, only the
// program of the client's kind of books offered (rbtT1 single entry, rbtT2 the
// rest). The import itself is not offered.
class TFNC_MajImportForm : public TFNC_ImportKolmarForm {
  Q_OBJECT
public:
  TFNC_MajImportForm();
};
