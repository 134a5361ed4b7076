#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the organisational units. A warehouse unit's stock-document
// folder goes with the unit; while documents are filed there the unit stays.
class TCIS_UtvarPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TCIS_UtvarPrehlad();

  bool FBeforeDeleteInTrans(int nCislo) override;
  // A deleted folder leaves the menu tree once the deletion is committed.
  bool FDelete(int nCislo) override;

private:
  bool bZlozkaVymazana = false;
};
