#pragma once
#include "money/UCT_PenaznyForm.h"

class QMenu;
class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;
class TSYS_DBDateEdit;
class TSYS_DBEdit;
class TUCT_BankaZaznam;
struct TUCT_StavPenazi;

// The record form of a bank statement (class 22), which shows its record
// TUCT_BankaZaznam: the statement's code, date, state, text, currency and rate on
// the left, and two balance panels: of the statement ("Stav výpisu") and of its
// account in the working year ("Stav účtu"), each with the opening balance, the
// deposits, the withdrawals and the closing balance in the main currency and in the
// statement's. The lines below: the operation code (a menu of the ten codes), which
// decides the editors open, the partner, the symbol that pairs an open invoice when
// typed, the paid document, the advance drawn, the amounts and what a direct line
// is booked to.
class TUCT_BankaForm : public TUCT_PenaznyForm {
  Q_OBJECT
public:
  TUCT_BankaForm();

  TUCT_BankaZaznam& Vypis();

  void FormCreate() override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;
  bool FCanEdit(bool bPolozka) override;
  bool FRezim(const QString& sRezim) override;
  bool FRezimPolozka(const QString& sRezim) override;
  bool FAcceptPolozka(TSYS_DataSet& QP) override;
  void VFocusPolozka() override;

  // The balances of both panels, as shown.
  void ObnovStavy() override;
  void DBDatum_oExit();
  void DBDatum_kurzu_oExit();

  QWidget* DBKod_kv = nullptr;
  TSYS_DBDateEdit *DBDatum_o = nullptr, *DBDatum_kurzu_o = nullptr;
  TSYS_ButtonEdit* DBMena_r_refer = nullptr;
  QWidget* edtTypTransakcie = nullptr;
  QLabel* lblKodKV = nullptr;
  // The panels' amounts: [row][column], rows opening, deposits, withdrawals,
  // closing; column 0 the main currency, 1 the statement's.
  QLabel* aStavVypisu[4][2] = {};
  QLabel* aStavUctu[4][2] = {};
  QLabel *lblMenaVypisu[2] = {}, *lblMenaUctu[2] = {};

protected:
  void ParovyVybrany() override;
  // The paired amount goes, a payment's symbol and partner too; the currency drawn
  // opens for "R" and "Z", and a withdrawal from a transaction account takes its
  // transaction type.
  void ZmenaOperacie(const QString& sOp, bool bPriama) override;
  // A record begun or opened reads its account's flags anew.
  void FZaznamZobrazeny() override;

private:
  void NastavMenu() override;
  // Whether the statement's account is a transaction account, read once a record
  // (another session's change is seen at the next one): each withdrawal typed asks it.
  bool JeTransakcny();
  std::optional<std::pair<int, bool>> oTransakcny; // the account and its flag
  // The statement's opening balance as read for its record, account and date: its
  // receipts and payments are the header's, which each line's save moves, so that a
  // line saved reads the panel's opening no more. Read again for another record,
  // account or date (another session's earlier statement is seen at the next record).
  struct TPocStavVypisu {
    int nVypis = 0, nUcet = 0;
    QDate dDatum;
    Currency nTM, nCM;
  };
  std::optional<TPocStavVypisu> oPocStavVypisu;
  TUCT_StavPenazi StavVypisu();
};
