#pragma once
#include "reports/books/REP_JUObdobieForm.h"

#include <memory>

class QCheckBox;

// "Peňažný denník": the single-entry journal of a period with every amount column,
// the sums brought forward to the period's first day ("DataOd"), the sums at its
// last day ("DataDo"), the year's opening state ("PocStav") and, with "tlačiť zisk",
// the profit band "Child1".
class TREP_JUDennikForm : public TREP_JUObdobieForm {
  Q_OBJECT
public:
  TREP_JUDennikForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;

  // The journal lines of the period, in the journal's order; raises EKolmar.
  std::unique_ptr<TSYS_DataSet> Riadky() const;
  // The sums of the amount columns over the year's lines dated before the period
  // (bDo false) or up to its last day; raises EKolmar.
  std::unique_ptr<TSYS_DataSet> Sumy(bool bDo) const;

  QCheckBox* DBZisk = nullptr;
};
