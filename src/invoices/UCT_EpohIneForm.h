#pragma once
#include "accounting/documents/SYS_DokladUctForm.h"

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
class TUCT_EpohIneForm : public TSYS_DokladUctForm {
  Q_OBJECT
public:
  TUCT_EpohIneForm();

  TUCT_EpohIneZaznam& Doklad();

  // The captions of the two currencies' sums and which unit-price and amount edits
  // of a line show, for currency code sMena.
  void NastavPopisyMeny(const QString& sMena);

  void FormCreate() override;
  bool BeforeCiselnik(const QString& sField) override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;
  bool FCanEdit(bool bPolozka) override;
  bool FAfterUpdate() override;
  bool FAfterReset() override;
  bool FRezim(const QString& sRezim) override;
  bool FRezimPolozka(const QString& sRezim) override;
  bool FAcceptHlavicka(TSYS_DataSet& QH) override;
  bool FAcceptPolozka(TSYS_DataSet& QP) override;
  bool FBeforeResetPolozka() override;
  void VFocus() override;
  void VFocusPolozka() override;

  void DBParznakExit();
  void DBD_dodaniaExit();
  void DBD_evidencieExit();
  void DBD_vyhotoveniaExit();
  void DBMnozstvoExit();

  TSYS_ButtonEdit *DBPartner_refer = nullptr, *DBPartner_nazov = nullptr, *DBMena_refer = nullptr,
                  *DBUcet_faktury_refer = nullptr, *DBSadzba_refer = nullptr, *DBKontacia_refer = nullptr,
                  *DBUcet_refer = nullptr, *DBUtvar_refer = nullptr, *DBOkruh_refer = nullptr;
  TSYS_DBEdit *DBParznak = nullptr, *DBText_r = nullptr, *DBRiadok = nullptr;
  TSYS_DBDateEdit *DBD_dodania = nullptr, *DBD_vyhotovenia = nullptr, *DBD_evidencie = nullptr;
  TSYS_DBCalcEdit *DBMnozstvo = nullptr, *DBJedn_cena = nullptr, *DBJedn_cena_cm = nullptr, *DBSuma_r = nullptr,
                  *DBSuma_r_cm = nullptr, *DBNeuhr_suma2 = nullptr, *DBNeuhr_suma_cm2 = nullptr;
  QLabel *lblStavUhrady = nullptr, *lblTM = nullptr, *lblCM = nullptr, *lblKV = nullptr;
  QWidget* edtMj = nullptr;

private:
  // The header's editors locked once the document is posted or VAT-closed.
  QList<QWidget*> EditoryHlavicky() const;
};
