#pragma once
#include "accounting/documents/SYS_DokladUctForm.h"

class QGridLayout;
class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;
class TSYS_DBDateEdit;
class TSYS_DBEdit;
class TUCT_FakturaZaznam;

// What the record forms of the invoices and advance invoices of both sides and of the
// other receivables and payables share over their record (TUCT_FakturaZaznam): the
// partner, symbol, currency, date and line editors every one of them lays out; the
// captions of the two currencies; the payment state beside the unpaid sums; the
// currency open on a new document and fixed once it has a line or is saved; a copy
// without the drawing and rounding lines; in single-entry books no line of a paid
// document edited; and the focus on the currency, else the first header editor.
class TUCT_FakturaForm : public TSYS_DokladUctForm {
  Q_OBJECT
public:
  TUCT_FakturaZaznam& ZaznamFaktury();

  // The captions of the two currencies' sums and which unit-price and amount edits
  // of a line show, for currency code sMena.
  void NastavPopisyMeny(const QString& sMena);

  // What leaving the symbol, the dates and the quantity or a unit price does; by
  // default nothing.
  virtual void DBParznakExit() {}
  virtual void DBD_dodaniaExit() {}
  virtual void DBD_evidencieExit() {}
  virtual void DBD_vyhotoveniaExit() {}
  virtual void DBMnozstvoExit() {}

  bool FCanEdit(bool bPolozka) override;
  bool FAfterReset() override;
  bool FRezim(const QString& sRezim) override;
  bool FAcceptHlavicka(TSYS_DataSet& QH) override;
  bool FAcceptPolozka(TSYS_DataSet& QP) override;
  bool FBeforeResetPolozka() override;
  void VFocus() override;
  void VFocusPolozka() override;

  // The editors every such form lays out (each form binds them with Do).
  TSYS_ButtonEdit *DBUcet_banky_refer = nullptr, *DBPartner_refer = nullptr, *DBPartner_nazov = nullptr,
                  *DBMena_refer = nullptr;
  TSYS_DBEdit *DBParznak = nullptr, *DBText_r = nullptr;
  TSYS_DBDateEdit *DBD_dodania = nullptr, *DBD_vyhotovenia = nullptr, *DBD_evidencie = nullptr;
  TSYS_DBCalcEdit *DBMnozstvo = nullptr, *DBJedn_cena = nullptr, *DBJedn_cena_cm = nullptr, *DBSuma_r = nullptr,
                  *DBSuma_r_cm = nullptr;
  QLabel *lblStavUhrady = nullptr, *lblTM = nullptr, *lblCM = nullptr;

protected:
  explicit TUCT_FakturaForm(std::unique_ptr<TUCT_FakturaZaznam> pZaznam);

  // After the layout: the handlers of the editors the form laid out, its set-up and
  // the captions of the main currency.
  void Pripoj();
  // The pages "Doplňujúce údaje" (the partner's data as issued, with the note
  // captioned sDoplnenie, the payment method and the daily interest) and "Texty
  // faktúry" (the texts before and after the lines) of a receivable document.
  void StrankyPohladavky(const char* sDoplnenie);

  // "Stav úhrady:" and the label of the payment state put beside the unpaid sum
  // pNeuhradene in its grid, on pRodic: the state's label, which the form fills.
  static QLabel* PridajStavUhrady(QGridLayout* pGrid, QWidget* pNeuhradene, QWidget* pRodic);
  // After a save of a shown form: the waiting payments of side sTyp ("I", "U") of the
  // partner with the document's symbol are offered; false when the pairing failed.
  bool ParujPoUlozeni(const QString& sTyp);
  // The header editors aEditory in mode sRezim: open while new; else the currency
  // fixed and, in a shown form, the partner's editors (partner and symbol) locked by
  // a paired payment and, with bUzavierka, all of them by posting or the VAT
  // closing. True when all are locked.
  bool PovolHlavicku(const QString& sRezim, const QList<QWidget*>& aEditory, bool bUzavierka = true);
  // The line editors in mode sRezim: aCiselniky (VAT code first, then template,
  // account, unit, activity) and aSumy (the line's amounts among them) open, unless
  // the line bCerpanie draws an advance; a line whose VAT period is closed keeps its
  // VAT code and amounts; single-entry books never post a line.
  void PovolPolozku(const QString& sRezim, const QList<TSYS_ButtonEdit*>& aCiselniky, const QList<QWidget*>& aSumy,
                    bool bCerpanie);
  // The pick-list filters of a receivable line's posting and VAT code: activities of
  // the line's unit, analytic accounts only, templates of typ "V", output VAT codes
  // valid on dSadzby; false when sField is none of them.
  bool FiltrPolozkyPohladavky(const QString& sField, const QDate& dSadzby);
};
