#pragma once
#include "money/orders/FNC_CestaExportuForm.h"

class QCheckBox;

// The dialog of function 57, the bank file of a payment order: the export folder
// and, for the payer banks 0900 and 1111 only, the switch chkABO that writes the
// ABO layout instead of the bank's own. After OK, tblParams holds the folder
// (CESTA) and the switch (ABO, "A" or "N").
class TFNC_ExportPrikazovForm : public TFNC_CestaExportuForm {
  Q_OBJECT
public:
  TFNC_ExportPrikazovForm();
  bool FBeforeOK() override;

  QCheckBox* chkABO = nullptr;

protected:
  void FKodBanky(const QString& sKodBanky) override;
};
