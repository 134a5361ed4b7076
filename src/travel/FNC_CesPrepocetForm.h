#pragma once
#include "travel/FNC_CesVozidloForm.h"

// The dialog of function 117 ("Prepočet cestovných príkazov"): the vehicle and the
// date range (DATUM_OD, DATUM_DO) whose legs are recomputed at the vehicle's
// current rates, under a warning that it is so.
class TFNC_CesPrepocetForm : public TFNC_CesVozidloForm {
  Q_OBJECT
public:
  TFNC_CesPrepocetForm();
  bool FBeforeOK() override;

  TSYS_DBEdit *DBDATUM_OD = nullptr, *DBDATUM_DO = nullptr;
};
