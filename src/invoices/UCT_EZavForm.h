#pragma once
#include "accounting/documents/SYS_DokladUctForm.h"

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
class TUCT_EZavForm : public TSYS_DokladUctForm {
  Q_OBJECT
public:
  TUCT_EZavForm();

  TUCT_EZavZaznam& Faktura();

  // The captions of the two total rows and of the line's unit price and amount,
  // and which of each twin edit of a line shows, for currency code sMena.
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

  void DBD_dodaniaExit();
  void DBD_evidencieExit();
  void DBD_vyhotoveniaExit();
  void DBOpravnyClick();
  void DBParznakExit();
  void DBPor_cislo_fakturyExit();
  void DBMnozstvoExit();
  void DBKod_kvPropertiesChange();

  TSYS_ButtonEdit *DBPartner_refer = nullptr, *DBPartner_nazov = nullptr, *DBMena_refer = nullptr,
                  *DBUcet_faktury_refer = nullptr, *DBPovodna_faktura_refer = nullptr, *DBSadzba_refer = nullptr,
                  *DBKontacia_refer = nullptr, *DBZaloha_refer = nullptr, *DBUcet_refer = nullptr,
                  *DBUtvar_refer = nullptr, *DBOkruh_refer = nullptr;
  TSYS_DBEdit *DBParznak = nullptr, *DBPor_cislo_faktury = nullptr, *DBText_r = nullptr, *DBOdsek = nullptr,
              *DBMj = nullptr, *DBP_iban = nullptr;
  TSYS_DBComboBox* DBKod_kv = nullptr;
  TSYS_DBDateEdit *DBD_dodania = nullptr, *DBD_vyhotovenia = nullptr, *DBD_evidencie = nullptr,
                  *DBD_splatnosti = nullptr, *DBDatum_kurzu = nullptr;
  TSYS_DBCalcEdit *DBKurz = nullptr, *DBPocet_meny = nullptr, *DBMnozstvo = nullptr, *DBJedn_cena = nullptr,
                  *DBJedn_cena_cm = nullptr, *DBSuma_r = nullptr, *DBSuma_r_cm = nullptr, *DBNeuhr_suma = nullptr,
                  *DBNeuhr_suma_cm = nullptr;
  TSYS_DBCheckBox *DBOpravny = nullptr, *DBNevymahatelna = nullptr;
  QLabel *lblStavUhrady = nullptr, *lblTM = nullptr, *lblCM = nullptr;
  QMenu* PopupOds = nullptr; // the deduction codes of a line

protected:
  // A form of another payable document over record p, which lays out its own
  // editors (those it lacks stay null) and then calls Pripoj.
  explicit TUCT_EZavForm(std::unique_ptr<TUCT_EZavZaznam> p);
  // The line panel and grid, with the control-statement codes kodyKV and, when
  // bCerpanie, the advance a line draws.
  void RozlozRiadky(const TSYS_ComboColumn& kodyKV, bool bCerpanie);
  // The handlers of the editors both kinds of form have, the set-up and the captions
  // of the main currency.
  void Pripoj();
  // The deduction codes of a line, as the menu of its edit offers them.
  static const TSYS_ComboColumn& KodyOdpoctu();

public:
  // The control-statement codes aKody with their descriptions, for a combo.
  static TSYS_ComboColumn StlpecKodovKV(std::initializer_list<const char*> aKody);

private:
  // The header's editors locked once the invoice is posted or VAT-closed.
  QList<QWidget*> EditoryHlavicky() const;
  // The line's editors a drawing line locks.
  QList<QWidget*> EditoryRiadku() const;
  void ZobrazStavUhrady();
  // The line draws an advance (bZaloha) or is an ordinary one: its lookups and amounts.
  void PovolRiadok(bool bZaloha);
};
