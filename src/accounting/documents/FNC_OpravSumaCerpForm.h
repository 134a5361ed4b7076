#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class TSYS_DBCalcEdit;

// The dialog of the correction of an advance's drawn amounts (function 122): the
// drawn amounts of the first marked advance as they stand (read only) and as they
// are to be, in the main currency (SUMA_CERP, SUMA_CERP_NOVA), in the advance's own
// currency (SUMA_CERP_CM, SUMA_CERP_CM_NOVA; only for a foreign advance) and the
// drawn VAT (SUMA_DPH_CERP, SUMA_DPH_CERP_NOVA; only for an advance with a tax
// document). The dialog opens only for an administrator and an advance of a year
// not closed.
class TFNC_OpravSumaCerpForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_OpravSumaCerpForm();
  bool FInit(const QList<int>& aSubjekty) override;

  int nZaloha = 0;          // the advance corrected
  bool bCudzia = false;     // its own currency is a foreign one
  bool bDanDoklad = false;  // it has a tax document

  TSYS_DBCalcEdit *edtSumaCerp = nullptr, *edtSumaCerpNova = nullptr;
  TSYS_DBCalcEdit *edtSumaCerpCM = nullptr, *edtSumaCerpCMNova = nullptr;
  TSYS_DBCalcEdit *edtSumaDPHCerp = nullptr, *edtSumaDPHCerpNova = nullptr;
};
