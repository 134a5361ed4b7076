#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

class QLabel;
class TSYS_DBDateEdit;
class TSYS_DBEdit;
class TMZD_DetiZaznam;

// The record form of an employee's children (class 904; TMZD_DetiZaznam says what
// it is): the child lines and, for payroll months before July 2022, the monthly tax
// bonus they give. The care period can be entered once a child is recorded. The
// form neither creates nor copies a record.
class TMZD_DetiForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TMZD_DetiForm();

  void FormCreate() override;
  bool FRezim(const QString& sRezim) override;
  void VFocusPolozka() override;

  QLabel *lblCiastkaText = nullptr, *lblCiastka = nullptr;
  TSYS_DBDateEdit *DBSp_datum_od = nullptr, *DBSp_datum_do = nullptr;
  TSYS_DBEdit* DBMeno = nullptr;

private:
  TMZD_DetiZaznam& Deti();
};
