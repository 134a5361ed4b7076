#pragma once
#include "accounting/documents/SYS_DokladUctForm.h"

class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;
class TSYS_DBDateEdit;
class TSYS_DBEdit;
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
class TUCT_EpohZalForm : public TSYS_DokladUctForm {
  Q_OBJECT
public:
  TUCT_EpohZalForm();

  TUCT_EpohZalZaznam& Faktura();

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
  void DBD_evidencieExit();
  void DBD_vyhotoveniaExit();
  void DBMnozstvoExit();

  TSYS_ButtonEdit *DBUcet_banky_refer = nullptr, *DBPartner_refer = nullptr, *DBPartner_nazov = nullptr,
                  *DBMena_refer = nullptr;
  TSYS_DBEdit *DBParznak = nullptr, *DBText_r = nullptr, *DBRiadok = nullptr;
  TSYS_DBDateEdit *DBD_dodania = nullptr, *DBD_vyhotovenia = nullptr, *DBD_evidencie = nullptr;
  TSYS_DBCalcEdit *DBMnozstvo = nullptr, *DBJedn_cena = nullptr, *DBJedn_cena_cm = nullptr, *DBSuma_r = nullptr,
                  *DBSuma_r_cm = nullptr, *DBNeuhr_suma = nullptr, *DBNeuhr_suma_cm = nullptr;
  QLabel *lblStavUhrady = nullptr, *lblTM = nullptr, *lblCM = nullptr;
  QWidget* edtMj = nullptr;
};
