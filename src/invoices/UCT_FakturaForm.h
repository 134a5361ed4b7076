#pragma once
#include "accounting/documents/SYS_DokladUctForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <QVariantList>

#include <optional>

class QGridLayout;
class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;
class TSYS_DBCheckBox;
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
// A document that is posted (sStrana set) guards its edits once posted or VAT-closed,
// offers the waiting payments of its side after a save and, where its lines may draw
// an advance, tells of the partner's undrawn advances.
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
  bool FAfterUpdate() override;
  bool FAfterReset() override;
  bool FRezim(const QString& sRezim) override;
  bool FAcceptHlavicka(TSYS_DataSet& QH) override;
  bool FAcceptPolozka(TSYS_DataSet& QP) override;
  bool FBeforeResetPolozka() override;
  void VFocus() override;
  void VFocusPolozka() override;
  // A record opened or begun reads the pairing state anew.
  bool FReset(int nZlozka, const QString& sRokZaznamu = {}) override;
  bool FRetrieve(int npCS) override;

  // The editors every such form lays out (each form binds them with Do).
  TSYS_ButtonEdit *DBUcet_banky_refer = nullptr, *DBPartner_refer = nullptr, *DBPartner_nazov = nullptr,
                  *DBMena_refer = nullptr;
  TSYS_DBEdit *DBParznak = nullptr, *DBText_r = nullptr;
  TSYS_DBDateEdit *DBD_dodania = nullptr, *DBD_vyhotovenia = nullptr, *DBD_evidencie = nullptr,
                  *DBD_splatnosti = nullptr;
  TSYS_DBCalcEdit *DBMnozstvo = nullptr, *DBJedn_cena = nullptr, *DBJedn_cena_cm = nullptr, *DBSuma_r = nullptr,
                  *DBSuma_r_cm = nullptr;
  QLabel *lblStavUhrady = nullptr, *lblTM = nullptr, *lblCM = nullptr;
  // The editors of the posted documents' header and lines: the document's account,
  // the advance a line draws and the line's posting; a form that lays out none of
  // them (an advance invoice's) keeps them null, as every form does those it lacks.
  TSYS_ButtonEdit *DBUcet_faktury_refer = nullptr, *DBZaloha_refer = nullptr, *DBSadzba_refer = nullptr,
                  *DBKontacia_refer = nullptr, *DBUcet_refer = nullptr, *DBUtvar_refer = nullptr,
                  *DBOkruh_refer = nullptr;
  TSYS_DBCalcEdit *DBNeuhr_suma = nullptr, *DBNeuhr_suma_cm = nullptr;
  TSYS_DBCheckBox *DBOpravny = nullptr, *DBNevymahatelna = nullptr;

protected:
  explicit TUCT_FakturaForm(std::unique_ptr<TUCT_FakturaZaznam> pZaznam);

  // The side of a posted document's payments and advances: "I" receivables, "U"
  // payables; empty for an advance invoice, which is never posted.
  QString sStrana;

  static bool Je(const QString& sField, const char* sNazov);
  // The header's editors the mode opens and a paired payment, posting or the VAT
  // closing locks (PovolHlavicku; an advance invoice, never posted, only by payments).
  virtual QList<QWidget*> EditoryHlavicky() const = 0;
  // The sums of an invoice's header in both currencies (with bDPH the VAT among them),
  // then the unpaid sums; the first sums' labels name the currencies (lblTM, lblCM).
  void RozlozSumy(TSYS_FormLayout& l, bool bDPH);
  // The header's dates (a receivable's event and issue dates, a payable's issue and
  // recording dates, bPohladavka telling which) with the delivery and due dates, then
  // the book text.
  void RozlozDatumy(TSYS_FormLayout& l, bool bPohladavka);
  // What the year decides to show: the control-statement editors of the header's
  // fields aHlavicka and the line's aRiadok when the year keeps the statement, the
  // document's account in double-entry books. True when the statement is kept.
  bool ZobrazPodlaRoka(const QStringList& aHlavicka, const QStringList& aRiadok);
  // The picks of the header's partner, corrected invoice and currency sField (nCS
  // picked) on record f of the form's side; false for another field.
  template <class TZaznam>
  bool VyberHlavicky(TZaznam& f, const QString& sField, int nCS) {
    if (Je(sField, "partner")) {
      f.VyberPartnera(nCS);
    } else if (Je(sField, "povodna_faktura")) {
      f.VyberPovodnuFakturu(nCS);
    } else if (Je(sField, "mena")) {
      NastavPopisyMeny(GetReferSubjektu(nCS));
      f.VyberMenu(nCS);
    } else {
      return false;
    }
    return true;
  }
  // A VAT code picked for a line of VAT date dDPH in a year whose last VAT period is
  // closed goes again: such a year takes no new VAT.
  void OverRokDPH(const QDate& dDPH);
  // The pick lists of the corrected invoice (the earlier years' too) and of the
  // advance a line draws (the partner's undrawn ones of the side in the document's
  // currency); false when sField is neither.
  bool FiltrZalohy(const QString& sField);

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
  // Whether a payment is paired with the document shown (JeUhradaFaktury): as the
  // notices after its last save read it, after the commit, until a record is opened
  // or begun, saved again or this session writes a payment record; else read now.
  bool JeUhradaDokladu();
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
private:
  // An answer about the record shown kept for its later lines: asked of kluc, with
  // the session's writes of the tables aTabulky at nZapisy (their sum: each count
  // only grows); it holds until a record is opened or begun or the session writes
  // one of the tables.
  struct TDrzane {
    QVariantList kluc;
    QList<const char*> aTabulky;
    quint64 nZapisy = 0;
    bool bJe = false;
  };
  static quint64 Zapisy(const QList<const char*>& aTabulky);
  static bool Plati(const std::optional<TDrzane>& d, const QVariantList& kluc);
  static TDrzane Drz(const QVariantList& kluc, const QList<const char*>& aTabulky, bool bJe);
  std::optional<TDrzane> uhrada;     // a payment paired with the invoice, as read after its last save's commit
  std::optional<TDrzane> zalohy;     // the partner has undrawn advances in the currency
  std::optional<TDrzane> uzavierka;  // the invoice's first VAT record lies in a closed VAT period
  // What is kept of the record shown, forgotten when another is opened or begun.
  void ZabudniDrzane();
  // Whether the invoice shown lies in a closed VAT period (JePoUzavierkeDPH), kept
  // from the state after its save for the next line's start.
  bool JeDokladPoUzavierkeDPH();

protected:
  // The pick-list filters of a line's posting: activities of the line's unit,
  // analytic accounts only, templates of typ sTypKontacie ("V" receivables, "N"
  // payables) or of none; false when sField is none of them.
  bool FiltrPolozky(const QString& sField, const QString& sTypKontacie);
  // Those of a receivable line, and its output VAT codes valid on dSadzby.
  bool FiltrPolozkyPohladavky(const QString& sField, const QDate& dSadzby);
};
