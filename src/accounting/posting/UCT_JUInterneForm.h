#pragma once
#include "accounting/documents/SYS_DokladUctForm.h"

class TSYS_ButtonEdit;
class TSYS_DBDateEdit;
class TSYS_DBEdit;

// The record form of a single-entry internal document (class 52), which shows its
// record TUCT_JUInterneZaznam: the document's number, date, state, text, the source
// document it was made for and its income and expense totals; the lines with the
// operation (a menu of the four codes), partner, symbol and the invoice a
// collection or payment settles, the VAT code with the deduction code of an
// expense, the extraordinary and corrective flags, the amount and the kind of
// income or expense with unit and activity. A document a function made of no
// document (a negative source) keeps its source; a posted one keeps its date and
// source, and its lines are not edited. A copy takes the direct lines only.
class TUCT_JUInterneForm : public TSYS_DokladUctForm {
  Q_OBJECT
public:
  TUCT_JUInterneForm();

  bool FRezim(const QString& sRezim) override;
  bool FCanEdit(bool bPolozka) override;
  bool BeforeCiselnik(const QString& sField) override;
  bool FAcceptHlavicka(TSYS_DataSet& QH) override;
  bool FAcceptPolozka(TSYS_DataSet& QP) override;
  void VFocus() override;
  void VFocusPolozka() override;

  TSYS_DBDateEdit* DBDatum = nullptr;
  TSYS_ButtonEdit* DBPrv_doklad_refer = nullptr;
  TSYS_DBEdit *DBText_r = nullptr, *DBOperacia = nullptr, *DBOdsek = nullptr;
  QMenu *PopupOp = nullptr, *PopupOds = nullptr;
};
