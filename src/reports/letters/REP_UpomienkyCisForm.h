#pragma once
#include "reports/letters/REP_RiadkyListuForm.h"

// The row editor of the invoice lines of a reminder and of a balance confirmation:
// the text and the amounts are corrected, neither the text nor the amount in euro
// may stay empty.
class TREP_UpomienkyCisForm : public TREP_RiadkyListuForm {
  Q_OBJECT
public:
  explicit TREP_UpomienkyCisForm(TSYS_DataSet& riadky, QWidget* pParent = nullptr);
};
