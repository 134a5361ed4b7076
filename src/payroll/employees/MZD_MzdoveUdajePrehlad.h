#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

class QLabel;

// The overview of the employees' wage data (class 922, "Mzdové údaje"): one row per
// employee of the working year not removed in it or before, with his health
// insurers, pension state, invalidity, payment method and pay point, under the
// payroll period's caption. The records come with the employees and
// go with them: none is created or deleted here.
class TMZD_MzdoveUdajePrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TMZD_MzdoveUdajePrehlad();
  QString FGetDataField() override { return QStringLiteral("pracovnik_refer"); }
  QString FGetFilter() override;
  bool FRetrieve(const QString& sFilter, bool bPred) override;
  int FGetPanelHeight() override { return 45; }

  // The averages' recalculation (function 73) with its dialog's year, month and basis.
  static constexpr int nFunkciaPriemery = 73;
  void FPrepocetPriemerov();

  // The health insurer of one employee's computed pay rewritten in a range of months
  // (function 125), with its dialog; the period's state is not asked.
  static constexpr int nFunkciaOpravaZP = 125;
  void FOpravaKoduZP();

  // The sick-pay tariffs' recalculation (function 74) with its dialog's year, month
  // and whether the lines set by hand are recomputed too.
  static constexpr int nFunkciaTarify = 74;
  void FPrepocetTarif();
  QLabel* lblObdobie = nullptr;
};
