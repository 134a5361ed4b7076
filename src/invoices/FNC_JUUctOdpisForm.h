#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/ui/functions/FNC_ParamForm.h"

class QLabel;
class TSYS_ButtonEdit;

// "Zaúčtovanie daňových odpisov" (function 85 of the depreciation overview, single
// entry): shows the year's tax depreciation of the fixed assets (nOdpis, in lblSuma)
// and asks for the expense kind it is booked under (DRUH, DRUH_REFER, DRUH_NAZOV of
// tblParams). It opens only once the year's tax depreciation was computed; the
// handler refuses a sum of 0, not the dialog.
class TFNC_JUUctOdpisForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  static constexpr int nVztahDruh = 367;

  TFNC_JUUctOdpisForm();
  bool FInit(const QList<int>& aSubjekty) override;
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  // The kind offers only expense kinds that count for the tax base and are valid in
  // the working year.
  bool BeforeCiselnik(const QString& sField) override;
  bool FBeforeOK() override;

  Currency nOdpis;
  QLabel* lblSuma = nullptr;
  TSYS_ButtonEdit* DBDruh_refer = nullptr;
  TSYS_ButtonEdit* DBDruh_nazov = nullptr;
};
