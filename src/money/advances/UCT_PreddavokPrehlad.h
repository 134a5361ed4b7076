#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

class TSYS_ZaznamPopis;

// The overview of the tax documents of advances of one class (28 received, 29
// provided); their record deletes them (TUCT_PreddavokZaznam). Both
// books post it by the class's registered rules, dated by the supply date when the
// year posts by it, else by the class's own date.
class TUCT_PreddavokPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
protected:
  // nTrieda: the listed class; sPartner, sNazovPartnera: the captions of the
  // partner's code and name; the received advances' list shows its issue and
  // recording dates and the exchange identity too.
  TUCT_PreddavokPrehlad(int nTrieda, const QString& sPartner, const QString& sNazovPartnera);
};
