#pragma once
#include "payroll/setup/MZD_ChranenyZoznam.h"

#include "system/ui/forms/SYS_SubjektForm.h"

class TSYS_DataEditor;

// The record form of one of the payroll's protected code lists: the code, the
// name and the list's own column. The code of a delivered row (ochrana "A") stays
// as it is (and so does the column that goes with it); its name may change.
class TMZD_ChranenyForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  explicit TMZD_ChranenyForm(const TMZD_ChranenyZoznam& zoznam);

  bool FRezim(const QString& sRezim) override;

private:
  TSYS_DataEditor* pStlpecAkoKod = nullptr; // the list's own column when it is enabled as the code
};
