#pragma once
#include "invoices/UCT_FakturaForm.h"

// What the forms of the advance invoices of both sides share: an advance invoice is
// neither posted nor VAT-closed, so only a paired payment locks its partner and
// symbol; its unpaid sums are typed only for the open invoices of a closed year;
// every line editor is open and the line number is typed on a new line only.
class TUCT_ZalFakturaForm : public TUCT_FakturaForm {
  Q_OBJECT
public:
  void FormCreate() override;
  bool FRezim(const QString& sRezim) override;
  bool FRezimPolozka(const QString& sRezim) override;

  TSYS_DBEdit* DBRiadok = nullptr;
  TSYS_DBCalcEdit *DBNeuhr_suma = nullptr, *DBNeuhr_suma_cm = nullptr;
  QWidget* edtMj = nullptr;

protected:
  using TUCT_FakturaForm::TUCT_FakturaForm;
};
