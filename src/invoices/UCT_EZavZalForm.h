#pragma once
#include "accounting/documents/SYS_DokladUctForm.h"

class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;
class TSYS_DBDateEdit;
class TSYS_DBEdit;
class TUCT_EZavZalZaznam;

// The record form of a received advance invoice (class 35), which shows its record
// TUCT_EZavZalZaznam on one tab: the number, the supplier with its IBAN and bank,
// symbols, currency and rate, the totals in both currencies, the dates, the book
// text, the invoice group, the payment order it went into and the payment state;
// the lines (text, unit, quantity, prices, amounts) below. What the form adds to
// its record: the locking of supplier and variable symbol once a payment is paired,
// the handlers of the date, symbol and quantity editors and the currency's captions.
class TUCT_EZavZalForm : public TSYS_DokladUctForm {
  Q_OBJECT
public:
  TUCT_EZavZalForm();

  TUCT_EZavZalZaznam& Faktura();

  // The captions of the two currencies' columns and which unit-price and amount
  // edits of a line show, for currency code sMena.
  void NastavPopisyMeny(const QString& sMena);

  void FormCreate() override;
  bool BeforeCiselnik(const QString& sField) override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;
  bool FCanEdit(bool bPolozka) override;
  bool FAfterReset() override;
  bool FRezim(const QString& sRezim) override;
  bool FRezimPolozka(const QString& sRezim) override;
  bool FAcceptHlavicka(TSYS_DataSet& QH) override;
  bool FAcceptPolozka(TSYS_DataSet& QP) override;
  bool FBeforeResetPolozka() override;
  void VFocus() override;
  void VFocusPolozka() override;

  void DBParznakExit();
  void DBD_vyhotoveniaExit();
  void DBMnozstvoExit();

  TSYS_ButtonEdit *DBPartner_refer = nullptr, *DBPartner_nazov = nullptr, *DBMena_refer = nullptr;
  TSYS_DBEdit *DBParznak = nullptr, *DBP_iban = nullptr, *DBText_r = nullptr, *DBRiadok = nullptr;
  TSYS_DBDateEdit *DBD_dodania = nullptr, *DBD_vyhotovenia = nullptr, *DBD_evidencie = nullptr;
  TSYS_DBCalcEdit *DBMnozstvo = nullptr, *DBJedn_cena = nullptr, *DBJedn_cena_cm = nullptr, *DBSuma_r = nullptr,
                  *DBSuma_r_cm = nullptr, *DBNeuhr_suma = nullptr, *DBNeuhr_suma_cm = nullptr;
  QLabel *lblStavUhrady = nullptr, *lblTM = nullptr, *lblCM = nullptr;
  QWidget* edtMj = nullptr;
};
