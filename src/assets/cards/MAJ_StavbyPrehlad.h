#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

class QPushButton;

// The overview of the building classification, by code.
class TMAJ_StavbyPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TMAJ_StavbyPrehlad();

  QPushButton* btnSkript = nullptr;
};
