#pragma once
#include "invoices/advances/UCT_ZalFakturaForm.h"

class TUCT_EZavZalZaznam;

// The record form of a received advance invoice (class 35), which shows its record
// TUCT_EZavZalZaznam on one tab: the number, the supplier with its IBAN and bank,
// symbols, currency and rate, the totals in both currencies, the dates, the book
// text, the invoice group, the payment order it went into and the payment state;
// the lines (text, unit, quantity, prices, amounts) below. What the form adds to
// its record: the locking of supplier and variable symbol once a payment is paired,
// the handlers of the date, symbol and quantity editors and the currency's captions.
class TUCT_EZavZalForm : public TUCT_ZalFakturaForm {
  Q_OBJECT
public:
  TUCT_EZavZalForm();

  TUCT_EZavZalZaznam& Faktura();

  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;

  void DBParznakExit() override;
  void DBD_vyhotoveniaExit() override;
  void DBMnozstvoExit() override;

  TSYS_DBEdit* DBP_iban = nullptr;
};
