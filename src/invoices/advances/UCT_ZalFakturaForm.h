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
  bool FRezimPolozka(const QString& sRezim) override;

  TSYS_DBEdit* DBRiadok = nullptr;
  QWidget* edtMj = nullptr;

protected:
  using TUCT_FakturaForm::TUCT_FakturaForm;

  // The sums of the header in pairs of the two currencies, then the unpaid sums;
  // the first sums' labels name the currencies.
  void RozlozSumyZalohy(TSYS_FormLayout& l);
  // The lines' editors (number, text, unit, quantity, prices and amounts) and grid.
  void RozlozRiadky();
  QList<QWidget*> EditoryHlavicky() const override;
};
