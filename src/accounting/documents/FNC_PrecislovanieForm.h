#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class TSYS_DBCheckBox;
class TSYS_DBDateEdit;

// The dialog of the renumbering of documents (functions 87 to 90): the date from
// which the documents of the folder get new numbers (DATUM_OD, from 1 January of
// the working year on) and whether the posted ones are renumbered too
// (AJ_ROZUCTOVANE "A" or "N"). The date must lie in the working year.
class TFNC_PrecislovanieForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_PrecislovanieForm();
  bool FInit(const QList<int>& aSubjekty) override;
  bool FBeforeOK() override;

  TSYS_DBDateEdit* DBDatum_od = nullptr;
  TSYS_DBCheckBox* DBAj_rozuctovane = nullptr;
};
