#pragma once
#include "reports/statements/REP_RiadkyVykazu.h"
#include "reports/statements/REP_VykazForm.h"

// "Výkaz ziskov a strát (Úč POD 2-01)": the profit and loss account of the layout
// of folder 46 on its official form of 61 rows, the current period beside the same
// months of the year before (up to the month chosen for it), printed through an
// FDF file or exported as the e-filing XML UVPOD2-11.
class TREP_VysledovkaForm : public TREP_VykazForm {
  Q_OBJECT
public:
  TREP_VysledovkaForm();

  bool FRun() override;
  // From the year 2011 on; before it the button does nothing.
  void btnExportClick() override;
  bool SpracujVysledovku(bool bExport);

  static QStringList Xml(const TREP_HlavickaVykazu& h, const aCurrency& aBezne, const aCurrency& aPred);
  static QByteArray Fdf(const TREP_HlavickaVykazu& h, const QString& sJazyk, const aCurrency& aBezne,
                        const aCurrency& aPred);
  // The XML's indicator of cell s (1, 2) of row r.
  static int Ukazovatel(int r, int s);
};
