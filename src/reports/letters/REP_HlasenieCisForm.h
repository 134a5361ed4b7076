#pragma once
#include "reports/letters/REP_RiadkyListuForm.h"

// The row editor of the payments a notice to a tax office lists: date, amount and
// reason are corrected, none may stay empty.
class TREP_HlasenieCisForm : public TREP_RiadkyListuForm {
  Q_OBJECT
public:
  explicit TREP_HlasenieCisForm(TSYS_DataSet& riadky, QWidget* pParent = nullptr);
};
