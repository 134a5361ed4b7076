#pragma once
#include "invoices/UCT_FakturaForm.h"

class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;
class TSYS_DBCheckBox;
class TSYS_DBDateEdit;
class TSYS_DBEdit;
class TUCT_EpohZaznam;

// The record form of an issued invoice (class 31), which shows its record
// TUCT_EpohZaznam: the header on the main tab (symbols, currency, totals in both
// currencies, the dates, the payment state and the control-statement block), the
// partner's data as issued and the payment method on "Doplňujúce údaje", the texts
// before and after the lines on "Texty faktúry"; the lines below. What the form
// adds to its record: the pick-list filters, the locking of fields by mode, state,
// VAT closing and payments, the handlers of the date and symbol editors, the
// hint of undrawn advances and, after the save, the pairing of waiting payments.
class TUCT_EpohForm : public TUCT_FakturaForm {
  Q_OBJECT
public:
  TUCT_EpohForm();

  TUCT_EpohZaznam& Faktura();

  void FormCreate() override;
  bool BeforeCiselnik(const QString& sField) override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;
  bool FRezim(const QString& sRezim) override;
  bool FRezimPolozka(const QString& sRezim) override;

  void DBParznakExit() override;
  void DBD_dodaniaExit() override;
  void DBD_evidencieExit() override;
  void DBD_vyhotoveniaExit() override;
  void DBOpravnyClick();
  void DBMnozstvoExit() override;

  TSYS_ButtonEdit* DBPovodna_faktura_refer = nullptr;
  TSYS_DBEdit* DBKod_kv = nullptr;
  TSYS_DBDateEdit *DBDatum_kurzu = nullptr, *DBDatum_kv = nullptr;
  TSYS_DBCalcEdit *DBKurz = nullptr, *DBPocet_meny = nullptr;
  QWidget* pnlKV = nullptr; // the control-statement block

private:
  // The header's editors locked once the invoice is paid, posted or VAT-closed.
  QList<QWidget*> EditoryHlavicky() const override;
};
