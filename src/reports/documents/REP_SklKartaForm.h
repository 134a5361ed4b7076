#pragma once
#include "reports/documents/REP_DokladForm.h"

// "Skladová karta": the current or the marked stock cards with all their movements in
// line order (a card without movements prints once, without them).
class TREP_SklKartaForm : public TREP_DokladForm {
  Q_OBJECT
public:
  TREP_SklKartaForm();
  bool FRun() override;

  std::unique_ptr<TSYS_DataSet> Pohyby();
};
