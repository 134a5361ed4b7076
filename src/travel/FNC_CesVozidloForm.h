#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QFormLayout;

// What the dialogs of the travel functions over one vehicle share: the vehicle
// ("Zvolené vozidlo:", VOZIDLO with _REFER and _NAZOV in tblParams, a lookup of
// the vehicles), proposed as the default vehicle when one is marked.
class TFNC_CesVozidloForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_CesVozidloForm();

  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  bool FInit(const QList<int>& aSubjekty) override;

  TSYS_ButtonEdit* DBVOZIDLO_REFER = nullptr;

protected:
  // The rows of the dialog, below the vehicle.
  QFormLayout* pRiadky = nullptr;
};
