#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class TSYS_ButtonEdit;

// The dialog of the health insurer's correction in computed months (function 125,
// "Oprava kódu ZP pre uzavreté obdobie"): the employee (of the first wage-data
// record marked), the months from and to (the last closed month proposed) and the
// new insurer, each required at OK.
class TFNC_MzdOpravaZPForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  static constexpr int nVztahPracovnik = 314;
  static constexpr int nVztahZP = 315;

  TFNC_MzdOpravaZPForm();
  bool FInit(const QList<int>& aSubjekty) override;
  bool FBeforeOK() override;
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;

  TSYS_ButtonEdit* DBPracovnik_refer = nullptr;
  TSYS_ButtonEdit* DBPracovnik_nazov = nullptr;
  QWidget* DBRok_od = nullptr;
  QWidget* DBMesiac_od = nullptr;
  QWidget* DBRok_do = nullptr;
  QWidget* DBMesiac_do = nullptr;
  TSYS_ButtonEdit* DBZP_refer = nullptr;
  TSYS_ButtonEdit* DBZP_nazov = nullptr;
};
