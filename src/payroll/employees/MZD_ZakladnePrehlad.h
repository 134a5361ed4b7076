#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

class QLabel;

// The employees of the working year (class 902): those created in it or before and
// not removed from the records in it or before, by personal number, under the
// payroll period's caption. Opening the folder makes sure the year's payroll
// calendar exists.
class TMZD_ZakladnePrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TMZD_ZakladnePrehlad();

  bool FBeforeCreate() override;
  // The list under the payroll period as it stands.
  bool FRetrieve(const QString& sFilter, bool bPred) override;
  QString FGetFilter() override;
  int FGetPanelHeight() override { return 45; }

  // Writes the payroll period of the working year into pLabel (what the payroll's
  // overviews show above their lists).
  static void SetLabelObdobieMiezd(QLabel* pLabel);

  QLabel* lblObdobie = nullptr;

  // Removal of the marked employees from the records (function 71); the imports
  // from older programs (functions 101 and 102) import nothing.
  static constexpr int nFunkciaVyradenie = 71, nFunkciaImport = 101, nFunkciaImportDOS = 102;
  void FVyradeniePracovnikov();
  void FImportZakladnych() {}
  void FImportZakladnychDOS() {}
};
