#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

class QPushButton;

// The overview of the production classification: the codes without an end of
// validity, by validity and item. Its button of the script export sits on a panel
// that is not shown.
class TMAJ_KpPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TMAJ_KpPrehlad();

  QPushButton* btnSkript = nullptr;

  QString FGetDataField() override { return QStringLiteral("polozka"); }
  QString FGetFilter() override;
};
