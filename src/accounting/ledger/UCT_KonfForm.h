#pragma once
#include "accounting/ledger/UCT_KonfZaznam.h"
#include "system/ui/forms/SYS_DokladForm.h"

class TSYS_ButtonEdit;
class TSYS_DBCheckBox;
class TSYS_DBComboBox;
class TSYS_DBEdit;

// The record form of one statement row (income statement, balance sheet, closing
// statements), which shows its record TUCT_KonfZaznam: its mark, text, row number
// and flags, and as lines the accounts or rows whose balances make it up. The
// account pick offers synthetic and analytic accounts only, never the class and
// group rows of the chart.
class TUCT_KonfForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  // bTypVolitelny: the row's type is chosen in a combo box (the closing statements).
  TUCT_KonfForm(const QString& sName, const QString& sCaption, bool bTypVolitelny, TUCT_KonfZaznam::TDruh druh);

  bool BeforeCiselnik(const QString& sField) override;
  void VFocus() override;
  void VFocusPolozka() override;

  TSYS_DBEdit *DBPopis = nullptr, *DBRiadok = nullptr;
  TSYS_DBComboBox* DBTyp = nullptr;
  TSYS_DBCheckBox *DBSuctovy = nullptr, *DBZvyrazneny = nullptr, *DBAktivum = nullptr;
  TSYS_DBCheckBox *DBKorekcia = nullptr, *DBPodla_strany = nullptr;
  TSYS_ButtonEdit* DBUcet = nullptr;
};
