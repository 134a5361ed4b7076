#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class TSYS_DBCheckBox;
class TSYS_DBDateEdit;

// The settlement of exchange-rate differences (function 58): the date of the
// accounting closing (DATUM, proposed as 31 December of the working year, required
// and within the working year) and whether advance invoices are settled too
// (ZALOHOVE, "A"/"N").
class TFNC_VyspKurzForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_VyspKurzForm();
  bool FInit(const QList<int>& aSubjekty) override;
  bool FBeforeOK() override;

  TSYS_DBDateEdit* edtDatum = nullptr;
  TSYS_DBCheckBox* chkZalohove = nullptr;
};
