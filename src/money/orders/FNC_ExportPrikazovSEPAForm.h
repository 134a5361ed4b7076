#pragma once
#include "money/orders/FNC_CestaExportuForm.h"

class QRadioButton;

// The dialog of function 128, the SEPA credit transfer file of a payment order:
// the export folder and how a payment is identified to the payee, by the variable
// symbol alone (rbtReferencia) or by the variable, specific and constant symbols
// (rbtKombinacia, the default). After OK, tblParams holds the folder (CESTA) and
// the identification (OZNACENIE, 1 or 2).
class TFNC_ExportPrikazovSEPAForm : public TFNC_CestaExportuForm {
  Q_OBJECT
public:
  TFNC_ExportPrikazovSEPAForm();
  bool FBeforeOK() override;

  QRadioButton *rbtReferencia = nullptr, *rbtKombinacia = nullptr;
};
