#pragma once
#include "system/ui/report/REP_ParamForm.h"

class QDateEdit;
class QLineEdit;
class QRadioButton;
class TSYS_ButtonEdit;
class TSYS_DataSet;

// The print of a vehicle's travel orders over a date range ("Cestovný príkaz"), one
// side of the two-sided form at a time: the odd pages the settlement of each trip
// (its legs), the even pages the travel order itself; the rows come from the
// database functions of the two sides. The vehicle is proposed as the default one,
// the range as the working year up to the working date; the fellow travellers are
// printed as typed.
class TREP_CestovnyPrikazForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_CestovnyPrikazForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FBeforeOK() override;
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  bool FRun() override;

  // The rows of the chosen side.
  std::unique_ptr<TSYS_DataSet> Data();

  TSYS_ButtonEdit* DBVOZIDLO_REFER = nullptr;
  QDateEdit *edtCES_Od = nullptr, *edtCES_Do = nullptr;
  QRadioButton *rbtCES_Nep = nullptr, *rbtCES_Par = nullptr;
  QLineEdit* edtCES_Cestujuci = nullptr;
};
