#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A route (class 400) from one place to another with its distance; the way back is
// a route of its own. A changed distance of a saved route passes to every route the
// other way.
class TCES_VzdialZaznam : public TSYS_Zaznam {
public:
  TCES_VzdialZaznam();
  static TSYS_ZaznamPopis PopisTriedy();

  // The condition that a route runs from :odchod to :prichod, typed places compared
  // without regard to case and trailing blanks.
  static const QString sMedzi;

protected:
  bool FKontrola() override;
  bool FBeforeUpdate() override;
};
