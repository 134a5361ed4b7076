#pragma once
#include "invoices/advances/UCT_ZalFakturaForm.h"

class TUCT_EpohZalZaznam;

// The record form of an issued advance invoice (class 34), which shows its record
// TUCT_EpohZalZaznam: on the main tab the number, the own bank accounts, partner,
// symbols, currency and rate, the totals in both currencies, the dates, the book
// text, the invoice group and the payment state; the partner's data as issued, the
// note, the payment method and the daily interest on "Doplňujúce údaje"; the texts
// before and after the lines on "Texty faktúry"; the lines (text, unit, quantity,
// prices, amounts) below. What the form adds to its record: the locking of
// partner and variable symbol once a payment is paired, the handlers of the date,
// symbol and quantity editors and the currency's captions.
class TUCT_EpohZalForm : public TUCT_ZalFakturaForm {
  Q_OBJECT
public:
  TUCT_EpohZalForm();

  TUCT_EpohZalZaznam& Faktura();

  bool BeforeCiselnik(const QString& sField) override;
  void AfterCiselnik(const QString& sField, int nCS) override;

  void DBParznakExit() override;
  void DBD_evidencieExit() override;
  void DBD_vyhotoveniaExit() override;
  void DBMnozstvoExit() override;
};
