#pragma once
#include "money/UCT_PenaznyForm.h"

class TSYS_DBDateEdit;
class TSYS_PonukaKodov;
class TUCT_PokladnaZaznam;

// The record form of a cash document (class 21), which shows its record
// TUCT_PokladnaZaznam: the voucher's code, date, type, text and partner with the
// data printed on the voucher, the desk's currency with the rate, the totals, the
// state and the control statement block, and the panel "Stav pokladne" with the
// desk's opening balance, expenditures, receipts and closing balance of the working
// year in the main currency and the desk's. The lines below: the operation code (a
// menu of the type's five codes), which decides the editors open, the symbol that
// pairs an open invoice when typed, the paid document, the advance returned, the VAT
// code with the deduction code of an expenditure, the amount and what a direct line
// is booked to.
class TUCT_PokladnaForm : public TUCT_PenaznyForm {
  Q_OBJECT
public:
  TUCT_PokladnaForm();

  TUCT_PokladnaZaznam& Doklad();

  void FormCreate() override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  bool FCanEdit(bool bPolozka) override;
  bool FRezim(const QString& sRezim) override;
  bool FRezimPolozka(const QString& sRezim) override;
  bool FBeforeResetPolozka() override;
  bool FAcceptPolozka(TSYS_DataSet& QP) override;
  void VFocusPolozka() override;

  // The balance of the desk, as shown.
  void ObnovStavy() override;
  void DBTypChange();
  void DBKod_kvChange();
  void DBDatumExit();

  TSYS_DBEdit *DBOdsek = nullptr, *DBText_r = nullptr;
  QWidget *DBTyp = nullptr, *DBKod_kv = nullptr, *pnlKV = nullptr;
  QMenu* PopupOds = nullptr;
  // The panel's amounts: [row][column], rows opening, expenditures, receipts,
  // closing; column 0 the main currency, 1 the desk's.
  QLabel* aStav[4][2] = {};
  QLabel *lblMena[2] = {}, *lblMenaSumy = nullptr;

protected:
  // The deduction code goes; it is typed only on a direct line of an expenditure.
  void ZmenaOperacie(const QString& sOp, bool bPriama) override;

private:
  bool bMeniKod = false;
  void NastavMenu() override;
};
