#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the exchange-rate list, ordered and filtered by the day of the
// rate; its function 116 imports the central bank's published rates.
class TCIS_KurzPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaImportECB = 116;

  TCIS_KurzPrehlad();
  QString FGetDataField() override { return QStringLiteral("datum_kurzu"); }

  // Function 116: the import from the source chosen in its dialog. After a run with
  // messages the function log is shown even when the run succeeded; after a quiet
  // run only when it failed or warned.
  void FImportKurzuECB();
};
