#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

class TSYS_ZaznamPopis;

// The overview of the tax documents of advances of one class (28 received, 29
// provided). A document whose VAT record lies in a closed VAT period, which is
// posted, or whose advance has been drawn from is not deleted; deleting one deletes
// the VAT record of its line and frees its advance for another tax document. Both
// books post it by the class's registered rules, dated by the supply date when the
// year posts by it, else by the class's own date.
class TUCT_PreddavokPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  bool FBeforeDelete(int nCislo) override;
  bool FBeforeDeleteInTrans(int nCislo) override;

protected:
  // nTrieda: the listed class; sPartner, sNazovPartnera: the captions of the
  // partner's code and name; the received advances' list shows its issue and
  // recording dates and the exchange identity too.
  TUCT_PreddavokPrehlad(int nTrieda, const QString& sPartner, const QString& sNazovPartnera);

private:
  int nTriedaDokladov;
};
