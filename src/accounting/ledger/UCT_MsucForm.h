#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

class TSYS_ButtonEdit;
class TSYS_DBEdit;

// The record form of a ledger row (class 25; what every saved row must meet, its
// record TUCT_MsucZaznam checks). By hand only the opening balances and the
// dimensions are typed, and only while the previous year's annual closing stands at
// step 7.
class TUCT_MsucForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TUCT_MsucForm();

  bool FRezim(const QString& sRezim) override;
  bool BeforeCiselnik(const QString& sField) override;
  // A row typed by hand: only in step 7 of the previous year's closing.
  bool FKontrola() override;
  void VFocus() override;

  TSYS_ButtonEdit *DBUcet = nullptr, *DBUtvar = nullptr, *DBOkruh = nullptr, *DBPartner = nullptr;
  TSYS_ButtonEdit *DBPracovnik = nullptr, *DBStroj = nullptr, *DBSkpmat = nullptr, *DBDoklad = nullptr;
  TSYS_DBEdit* DBParznak = nullptr;
};
