#pragma once
#include "reports/money/REP_PenaznyUcetForm.h"

#include <memory>

class QLabel;
class QRadioButton;
class QSpinBox;

// "Výpis z účtu": the bank statements of one own bank account of the working year,
// chosen by a range of statement numbers or of statement dates, a row per statement
// line (a statement without lines one row), each with its statement's opening
// balance (the account's own plus every earlier-dated statement of the account, of
// any year and state; statements of one date do not count in each other's) and, on
// a transaction account, the line's transaction tax: 0.8 % of a withdrawal, 0.4 %
// of a transfer up to 40.00, nothing else.
class TREP_BankVypForm : public TREP_PenaznyUcetForm {
  Q_OBJECT
public:
  static constexpr int nVztahUctu = 83;

  TREP_BankVypForm();
  void AfterCiselnik(const QString& sField, int nCS) override;
  bool FRun() override;

  // The rows of the report for the dialog's choice (the template's "Master Data").
  std::unique_ptr<TSYS_DataSet> Data();

  TSYS_ButtonEdit *DBUcet_banky_refer = nullptr, *DBUcet_banky_nazov = nullptr;
  QLabel *lblCisloUctu = nullptr, *lblTrUcet = nullptr;
  QRadioButton *rbtB_Cislo = nullptr, *rbtB_Datum = nullptr;
  QSpinBox *edtB_Od = nullptr, *edtB_Do = nullptr;
  QDateEdit *edtB_DatumOd = nullptr, *edtB_DatumDo = nullptr;

  void rbtB_CisloClick();
  void rbtB_DatumClick();
};
