#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QDateEdit;
class QLabel;

// "Inventúra majetku": the inventory list of a single-entry client at a day: the
// money on every bank account and in every cash desk, the loans and the transit
// items (rows computed into a temporary table of the working connection), the
// long-term and the low-value assets, the stock, and the payables and receivables
// open at that day.
class TREP_JUInventuraMajForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_JUInventuraMajForm();

  bool FInit(int npTrieda, int npZlozka) override;
  void VFocus() override;
  bool FRun() override;

  // The money rows into the temporary table and the rows of each section, by their
  // datasets' names; raises EKolmar.
  void Priprav();
  // Drops the temporary table, ignoring a failure.
  static void Zahod();

  QDateEdit* edtKuDnu = nullptr;
  QLabel* lblNeprevzate = nullptr;
  // "Master Data", "DM", "KM", "Zasoby", "Zavazky", "Pohladavky".
  std::unique_ptr<TSYS_DataSet> pData, pDm, pKratko, pZasoby, pZavazky, pPohladavky;

private:
  std::unique_ptr<TSYS_DataSet> Sekcia(const QString& sSql) const;
};
