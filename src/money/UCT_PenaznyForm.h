#pragma once
#include "accounting/documents/SYS_DokladUctForm.h"

#include <array>
#include <initializer_list>
#include <memory>

class QGroupBox;
class QHBoxLayout;
class QMenu;
class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;
class TSYS_DBDateEdit;
class TSYS_DBEdit;
class TUCT_PenaznyZaznam;
struct TUCT_StavPenazi;

// The record form of a money document (a bank statement, a cash document), which
// shows its record TUCT_PenaznyZaznam. What both do with a line: the pick lists
// offered by its operation, date and partner (VAT codes of the line's side valid
// on its date, templates of its direction, the activities of its unit, accounts or
// in single entry the income and expense kinds, the partner's undrawn advances in
// the document's currency, the open invoices of the partner), what a pick fills in,
// and the pairing of an open invoice by the typed symbol; what a changed operation
// clears, opens and locks; the header's rate fixed; the header beside panels of the
// balances. The subclass builds the editors named here.
class TUCT_PenaznyForm : public TSYS_DokladUctForm {
  Q_OBJECT
public:
  explicit TUCT_PenaznyForm(std::unique_ptr<TUCT_PenaznyZaznam> zaznam);

  TUCT_PenaznyZaznam& Penazny();

  void FormCreate() override;
  void FormShow() override;
  bool FAfterReset() override;
  bool FAfterDeletePolozkaUpdate() override;
  // A started line keeps the header's rate date.
  bool FBeforeResetPolozka() override;
  bool FAcceptHlavicka(TSYS_DataSet& QH) override;
  void VFocus() override;
  bool BeforeCiselnik(const QString& sField) override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;

  // The balances of the document's panels, as shown.
  virtual void ObnovStavy() = 0;

  // The typed symbol pairs the one open invoice it fits.
  void DBParznakExit();
  // The operation of the line being typed changed: the links the new code does not
  // take go, and the editors it decides open or lock.
  void DBOperaciaChange();

  // The filter of the pick list of documents a line pays, of receivables (bPohladavky)
  // or payables: with the typed symbol sSymbol, of partner nPartner (0: any), and
  // only unpaid ones when the year says so. The table is one of the two invoice
  // headers, never typed text.
  static std::pair<QString, TSYS_Params> FilterParovych(bool bPohladavky, const QString& sSymbol, int nPartner);

  TSYS_DBEdit *DBOperacia = nullptr, *DBParznak = nullptr, *DBRiadok = nullptr;
  TSYS_DBCalcEdit *DBSuma_r = nullptr, *DBSuma_r_cm = nullptr, *DBKurz = nullptr, *DBPocet_meny = nullptr;
  TSYS_DBDateEdit *DBDatum = nullptr, *DBDatum_kurzu = nullptr;
  TSYS_ButtonEdit *DBPartner_refer = nullptr, *DBPartner_nazov = nullptr, *DBSadzba_refer = nullptr, *DBKontacia_refer = nullptr,
                  *DBParovy_refer = nullptr, *DBZaloha_refer = nullptr, *DBUcet_refer = nullptr,
                  *DBUtvar_refer = nullptr, *DBOkruh_refer = nullptr;
  QMenu* PopupOp = nullptr;

protected:
  static bool Je(const QString& sField, const char* sNazov);
  bool Edituje() const;
  // The line's amount edits as the document's currency asks: the main currency's in
  // a main-currency document, the document's own in any other.
  void NastavSumyRiadku();
  // A paired document was picked: what a paying line may not change locks.
  virtual void ParovyVybrany();
  // The currencies' captions and what the document's currency and kind set.
  virtual void NastavMenu() = 0;
  // What the document's own operation change does beyond the shared one, before the
  // single-entry books' rule (sOp the new code, bPriama a direct line).
  virtual void ZmenaOperacie(const QString& sOp, bool bPriama) = 0;
  // In single-entry books a line other than "P" and "V" is booked to a kind, not by
  // a template.
  void UctovanieJU(const QString& sOp);

  // The header's editors on the left of the main page's row, which is returned.
  QWidget* PanelHlavicky(QHBoxLayout*& pRiadok);
  // A balance panel named sNazov, titled sNadpis: four rows captioned aRiadky (the
  // opening balance, the two sides, the closing balance) of two amounts, the main
  // currency's and the document's, under the currencies' codes aMena.
  static QGroupBox* PanelStavu(QWidget* pRodic, const QString& sNazov, const QString& sNadpis,
                               const std::array<const char*, 4>& aRiadky, QLabel* (&aStav)[4][2], QLabel* (&aMena)[2]);
  // The balances st in panel aStav, the deposits before the withdrawals unless
  // bVydajPrvy.
  static void ZobrazStav(QLabel* (&aStav)[4][2], const TUCT_StavPenazi& st, bool bVydajPrvy);
  // A column of the lines' grid; a width 0 keeps it hidden.
  struct TStlpecRiadku {
    const char *sPole, *sNadpis;
    int nSirka;
  };
  void StlpceRiadkov(std::initializer_list<TStlpecRiadku> aStlpce);
  // Symbol typed, operation set by code.
  bool bZadanySymbol = false;
  bool bMeniOperaciu = false;
  void PripojSymbol();
};
