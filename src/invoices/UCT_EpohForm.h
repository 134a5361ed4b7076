#pragma once
#include "accounting/documents/SYS_DokladUctForm.h"

class QGridLayout;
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
class TUCT_EpohForm : public TSYS_DokladUctForm {
  Q_OBJECT
public:
  TUCT_EpohForm();

  TUCT_EpohZaznam& Faktura();

  // The caption of the two amount columns and which unit-price and amount edits
  // of a line show, for currency code sMena.
  void NastavPopisyMeny(const QString& sMena);
  // The same on form f with the header's labels lblTM, lblCM of the two currencies'
  // sums and the line's edits of unit price and amount in both currencies.
  static void PopisyMeny(const QString& sMena, QLabel* lblTM, QLabel* lblCM, QWidget* pJednCena, QWidget* pJednCenaCM,
                         QWidget* pSuma, QWidget* pSumaCM);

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
  void DBOpravnyClick();
  void DBMnozstvoExit();

  TSYS_ButtonEdit *DBUcet_banky_refer = nullptr, *DBPartner_refer = nullptr, *DBPartner_nazov = nullptr,
                  *DBMena_refer = nullptr, *DBUcet_faktury_refer = nullptr, *DBPovodna_faktura_refer = nullptr,
                  *DBSadzba_refer = nullptr, *DBKontacia_refer = nullptr, *DBZaloha_refer = nullptr,
                  *DBUcet_refer = nullptr, *DBUtvar_refer = nullptr, *DBOkruh_refer = nullptr;
  TSYS_DBEdit *DBParznak = nullptr, *DBText_r = nullptr, *DBKod_kv = nullptr;
  TSYS_DBDateEdit *DBD_dodania = nullptr, *DBD_vyhotovenia = nullptr, *DBD_evidencie = nullptr,
                  *DBD_splatnosti = nullptr, *DBDatum_kurzu = nullptr, *DBDatum_kv = nullptr;
  TSYS_DBCalcEdit *DBKurz = nullptr, *DBPocet_meny = nullptr, *DBMnozstvo = nullptr, *DBJedn_cena = nullptr,
                  *DBJedn_cena_cm = nullptr, *DBSuma_r = nullptr, *DBSuma_r_cm = nullptr, *DBNeuhr_suma = nullptr,
                  *DBNeuhr_suma_cm = nullptr;
  TSYS_DBCheckBox *DBOpravny = nullptr, *DBNevymahatelna = nullptr;
  QLabel *lblStavUhrady = nullptr, *lblTM = nullptr, *lblCM = nullptr;
  // "Stav úhrady:" and the label of the payment state put beside the unpaid sum
  // pNeuhradene in its grid, on pRodic: the state's label, which the form fills.
  static QLabel* PridajStavUhrady(QGridLayout* pGrid, QWidget* pNeuhradene, QWidget* pRodic);
  QWidget* pnlKV = nullptr; // the control-statement block

  // What the issued invoice's form shares with the forms of other receivable
  // documents (f). The pick-list filters of a line's posting and VAT code: activities
  // of the line's unit, analytic accounts only, templates of typ "V", output VAT codes
  // valid on dSadzby; false when sField is none of them.
  static bool FiltrPolozky(TSYS_DokladUctForm& f, const QString& sField, const QDate& dSadzby);
  // In single-entry books the lines of a paid invoice are not edited (sCanEditMessage):
  // false then.
  static bool PovolenaUpravaUhradenej(TSYS_DokladUctForm& f, bool bPolozka);
  // After a save of a shown form: the waiting payments of the partner with the
  // document's symbol are offered; false when the pairing failed.
  static bool ParujPoUlozeni(TSYS_DokladUctForm& f);
  // A copy takes neither the drawing of an advance nor the rounding line.
  static bool KopirovatPolozku(TSYS_DataSet& QP);
  // The header editors aEditory in mode sRezim: open while new; else the currency
  // pMena fixed and, in a shown form, the partner's editors aPartner locked by a
  // paired payment and all of them by posting or the VAT closing. True when all are
  // locked.
  static bool PovolHlavicku(TSYS_DokladUctForm& f, const QString& sRezim, const QList<QWidget*>& aEditory,
                            const QList<QWidget*>& aPartner, TSYS_ButtonEdit* pMena);
  // The line editors in mode sRezim: aCiselniky (VAT code first, then template,
  // account, unit, activity) and aSumy (the line's amounts pSuma, pSumaCM among them)
  // open, unless the line bCerpanie draws an advance; a line whose VAT period is
  // closed keeps its VAT code and amounts; single-entry books never post a line.
  static void PovolPolozku(TSYS_DokladUctForm& f, const QString& sRezim, const QList<TSYS_ButtonEdit*>& aCiselniky,
                           const QList<QWidget*>& aSumy, QWidget* pSuma, QWidget* pSumaCM, bool bCerpanie);

private:
  // The header's editors locked once the invoice is paid, posted or VAT-closed.
  QList<QWidget*> EditoryHlavicky() const;
  void ZobrazStavUhrady();
};
