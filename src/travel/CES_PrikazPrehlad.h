#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the travel orders of a vehicle's folder, ordered and filtered by
// their start date, with the kilometres and the adjusted total of each order's legs.
class TCES_PrikazPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TCES_PrikazPrehlad();
  QString FGetDataField() override { return QStringLiteral("datum_zac"); }
};
