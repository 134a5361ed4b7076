#pragma once
#include "invoices/UCT_FakturaForm.h"

class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;
class TSYS_DBDateEdit;
class TSYS_DBEdit;
class TUCT_EpohIneZaznam;

// The record form of an other receivable (class 36), which shows its record
// TUCT_EpohIneZaznam: the header (partner, symbols, currency and rate, the sums in
// both currencies with the payment state, the dates, the book text, the invoice
// group, the receivables account and the control-statement block) above the lines,
// each with its VAT code, amounts and posting. What the form adds to its record: the
// pick-list filters, the locking of fields by mode, state, VAT closing and payments,
// the handlers of the date, symbol and quantity editors and, after the save, the
// pairing of waiting payments. Shared with the issued invoice's form where the two
// behave alike.
class TUCT_EpohIneForm : public TUCT_FakturaForm {
  Q_OBJECT
public:
  TUCT_EpohIneForm();

  TUCT_EpohIneZaznam& Doklad();

  void FormCreate() override;
  bool BeforeCiselnik(const QString& sField) override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;
  bool FRezimPolozka(const QString& sRezim) override;

  void DBParznakExit() override;
  void DBD_dodaniaExit() override;
  void DBD_evidencieExit() override;
  void DBD_vyhotoveniaExit() override;
  void DBMnozstvoExit() override;

  TSYS_DBEdit* DBRiadok = nullptr;
  TSYS_DBCalcEdit *DBNeuhr_suma2 = nullptr, *DBNeuhr_suma_cm2 = nullptr;
  QLabel* lblKV = nullptr;
  QWidget* edtMj = nullptr;

private:
  // The header's editors locked once the document is posted or VAT-closed.
  QList<QWidget*> EditoryHlavicky() const override;
};
