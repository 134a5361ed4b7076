#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the cash documents of one desk's folder (class 21), by code; it
// opens TUCT_PokladnaForm and its record deletes as every money document does. Function 54
// hands the first marked receipt to the EC sales list.
class TUCT_PokladnaPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaSuhrnnyVykaz = 54;
  static constexpr int nFunkciaPrecislovanie = 87;
  static constexpr int nFunkciaSamozdanenie = 124;

  TUCT_PokladnaPrehlad();

  void FSuhrnnyVykaz();
  // Function 87: the desk's documents from the dialog's date on get new numbers in the
  // order of their dates, a date's receipts before its expenditures.
  void FPrecislovanie();
  // Function 124: the self-assessed VAT documents of the first marked expenditure.
  void FSamozdanenie();
};
