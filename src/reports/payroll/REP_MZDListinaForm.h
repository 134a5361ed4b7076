#pragma once
#include "reports/payroll/REP_MZDParamForm.h"

#include <memory>

class QCheckBox;

// The cash lists of a payroll month, one line per employee paid in cash: the pay
// list ("Výplatné listiny", also the receipt list of the pay slips), the advance
// list ("Zálohové listiny") and the coin breakdowns of both ("Mincovka výplat",
// "Mincovka záloh"), which add the notes and coins of each amount. The pay reads the
// month's computed pay; the advances of the payroll month the standing advance of
// the wage data, of another month the computed pay's amount paid out. What tells
// them apart is data (TListina).
class TREP_MZDListinaForm : public TREP_MZDParamForm {
  Q_OBJECT
public:
  struct TListina {
    TPopis popis;
    const char* sSablona; // "mzd_listina", "mzd_mincovka"
    const char* sTitul;   // the title before the month
    bool bZalohy;         // the advances
    bool bMincovka;       // with the breakdown into notes and coins
  };
  static const TListina aListiny[4];

  explicit TREP_MZDListinaForm(const TListina& listina);

  bool FRun() override;
  // The rows of the listing (dataset "Paska"); the filter text of the choices in
  // pFilter.
  std::unique_ptr<TSYS_DataSet> Data(QString* pFilter = nullptr) const;
  QString Titul() const;
  // The columns of the rows, in their order: of a list, or of a breakdown.
  static const QStringList& Polia(bool bMincovka);

  // "tlačiť len prevzatie výplatných pások" of the pay list; null in the others.
  QCheckBox* chkLenPrevzatie = nullptr;

private:
  bool LenPrevzatie() const;
  const TListina& listina;
};
