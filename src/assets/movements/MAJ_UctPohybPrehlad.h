#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the posting rules, by the kind's code: each item of the kind with
// its debit and credit account.
class TMAJ_UctPohybPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TMAJ_UctPohybPrehlad();

  QString FGetDataField() override { return QStringLiteral("maj_pohyb_refer"); }
};
