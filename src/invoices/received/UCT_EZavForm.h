#pragma once
#include "invoices/UCT_FakturaForm.h"

#include <initializer_list>

class QMenu;
class TSYS_ButtonEdit;
struct TSYS_ComboColumn;
class TSYS_DBCalcEdit;
class TSYS_DBCheckBox;
class TSYS_DBComboBox;
class TSYS_DBDateEdit;
class TSYS_DBEdit;
class TUCT_EZavZaznam;

// The record form of a received invoice (class 32), which shows its record
// TUCT_EZavZaznam: the supplier with its bank data, the symbols, currency and rate,
// the totals in both currencies with the payment state, the four dates and the
// control-statement block on the main tab, the lines below. What the form adds to
// its record: the pick-list filters, the locking of fields by mode, state, VAT
// closing and payments, the handlers of the date, symbol and line editors, the
// deduction-code menu of a line, the hint of undrawn advances and, after the save,
// the pairing of waiting payments.
class TUCT_EZavForm : public TUCT_FakturaForm {
  Q_OBJECT
public:
  TUCT_EZavForm();

  TUCT_EZavZaznam& Faktura();

  void FormCreate() override;
  bool BeforeCiselnik(const QString& sField) override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;
  bool FRezim(const QString& sRezim) override;
  bool FRezimPolozka(const QString& sRezim) override;

  void DBD_dodaniaExit() override;
  void DBD_evidencieExit() override;
  void DBD_vyhotoveniaExit() override;
  void DBOpravnyClick();
  void DBParznakExit() override;
  void DBPor_cislo_fakturyExit();
  void DBMnozstvoExit() override;
  void DBKod_kvPropertiesChange();

  TSYS_ButtonEdit* DBPovodna_faktura_refer = nullptr;
  TSYS_DBEdit *DBPor_cislo_faktury = nullptr, *DBOdsek = nullptr, *DBMj = nullptr, *DBP_iban = nullptr;
  TSYS_DBComboBox* DBKod_kv = nullptr;
  TSYS_DBDateEdit* DBDatum_kurzu = nullptr;
  TSYS_DBCalcEdit *DBKurz = nullptr, *DBPocet_meny = nullptr;
  QMenu* PopupOds = nullptr; // the deduction codes of a line

protected:
  // A form of another payable document over record p, which lays out its own
  // editors (those it lacks stay null) and then calls Pripoj.
  explicit TUCT_EZavForm(std::unique_ptr<TUCT_EZavZaznam> p);
  // The line panel and grid, with the control-statement codes kodyKV and, when
  // bCerpanie, the advance a line draws.
  void RozlozRiadky(const TSYS_ComboColumn& kodyKV, bool bCerpanie);
  // The IBAN's mask, the width of the section combos and the handlers of the
  // editors both kinds of form have, the set-up and the captions of the main currency.
  void PripojZavazku();
  // The deduction codes of a line, as the menu of its edit offers them.
  static const TSYS_ComboColumn& KodyOdpoctu();

public:
  // The control-statement codes aKody with their descriptions, for a combo.
  static TSYS_ComboColumn StlpecKodovKV(std::initializer_list<const char*> aKody);

private:
  // The header's editors locked once the invoice is posted or VAT-closed.
  QList<QWidget*> EditoryHlavicky() const override;
  // The line's editors a drawing line locks.
  QList<QWidget*> EditoryRiadku() const;
  // The line draws an advance (bZaloha) or is an ordinary one: its lookups and amounts.
  void PovolRiadok(bool bZaloha);
};
