#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;
class TSYS_DBDateEdit;
class TSYS_DBEdit;
class TSLU_PrikazyZaznam;

// The record form of a payment order (class 48), which shows its record
// TSLU_PrikazyZaznam: the order's number and name, due and issue dates, the payer's
// own bank account with its account number, IBAN, bank, branch seat and currency,
// the total, the deliverer, the note printed after the order and the free data of
// the bank and of the ordering party; the payee lines below. What the form adds to
// its record: the picks of the own bank account and of the note, which fill the
// header, the IBAN edits in groups of four, and the focus. Orders and their lines
// may be copied.
class TSLU_PrikazyForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TSLU_PrikazyForm();

  TSLU_PrikazyZaznam& Prikaz();

  void AfterCiselnik(const QString& sField, int nCS) override;
  bool FAcceptHlavicka(TSYS_DataSet& QH) override;
  bool FAcceptPolozka(TSYS_DataSet& QP) override;
  void VFocus() override;
  void VFocusPolozka() override;

  TSYS_ButtonEdit *DBKod_banky_refer = nullptr, *DBMena_refer = nullptr, *DBKod_banky_prijemcu_refer = nullptr;
  TSYS_DBEdit *DBCislo_uctu = nullptr, *DBIBAN = nullptr, *DBSidlo = nullptr, *DBNazov_prijemcu = nullptr,
              *DBUcet_prijemcu = nullptr, *DBIBAN_prijemcu = nullptr, *DBVarsym = nullptr;
  TSYS_DBDateEdit* DBD_vystavenia = nullptr;
  TSYS_DBCalcEdit* DBSuma_r = nullptr;
};
