#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QComboBox;
class TSYS_ButtonEdit;

// The dialog of function 132 ("Vytvorenie ELDP"): the employee, one of his
// contracts from the contract picker (filled when the employee is picked) and the
// sending date (today proposed).
class TFNC_MzdVytvorELDPForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  // The payroll dialogs' employee lookup.
  static constexpr int nVztahPracovnik = 25;

  TFNC_MzdVytvorELDPForm();
  bool FInit(const QList<int>& aSubjekty) override;
  bool FBeforeOK() override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;

  int Pracovnik();
  QString ZmluvaText() const;
  QDate DatumOdoslania();

  TSYS_ButtonEdit* DBPracovnik_refer = nullptr;
  QComboBox* cmbZmluva = nullptr;
};
