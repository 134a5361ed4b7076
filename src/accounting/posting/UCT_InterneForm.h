#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;
class TSYS_DBDateEdit;

// The form of an internal accounting document (class 23): a header with code, text,
// date and note, and free double-entry lines, each with a debit and a credit
// account, their dimensions and an amount. The header's total is the sum of the
// stored lines. A posted document cannot be changed until it is reversed.
class TUCT_InterneForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TUCT_InterneForm();

  // What the form, its overview and the posting read of an internal document: the
  // header and the lines.
  static TSYS_ZaznamPopis Popis();
  static TSYS_ZaznamPopis PopisRiadkov();

  bool FCanEdit(bool bPolozka) override;
  bool FKontrola() override;
  bool FBeforeUpdate() override;
  bool FAfterReset() override;
  bool FAcceptHlavicka(TSYS_DataSet& QH) override;
  bool FAcceptPolozka(TSYS_DataSet& QP) override;
  void VFocus() override;
  bool FAfterDeletePolozka() override;
  bool FKontrolaPolozka() override;
  void VFocusPolozka() override;

  TSYS_DBDateEdit* DBDatum = nullptr;
  TSYS_DBCalcEdit* DBSuma = nullptr;

private:
  // The header's total from the stored lines; false after a failed read.
  bool AktualizujSumu();
  bool KontrolaStrany(const QString& sStrana);
  TSYS_ButtonEdit* Editor(const QString& sPole) const;
};
