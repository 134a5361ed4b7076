#pragma once
#include "reports/books/REP_JUObdobieForm.h"

#include <memory>

// "Peňažný denník (úsporný)": the single-entry journal of a period, one row per line
// with its amounts folded into income, expense, tax-relevant, not tax-relevant and
// transit amounts, the money account it moved ("obrat") and its kind ("druh"),
// narrowed by the report filter over those columns.
class TREP_JUDennikUspForm : public TREP_JUObdobieForm {
  Q_OBJECT
public:
  TREP_JUDennikUspForm();

  bool FRun() override;

  // The rows of the print; raises EKolmar.
  std::unique_ptr<TSYS_DataSet> Riadky() const;
};
