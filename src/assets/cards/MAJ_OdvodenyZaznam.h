#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A record of a table that only the module's functions fill (the accounting records,
// the yearly depreciation rows, the card archive): the functions save it without a
// window, and a save from the shown window is refused naming what the table holds.
class TMAJ_OdvodenyZaznam : public TSYS_Zaznam {
protected:
  explicit TMAJ_OdvodenyZaznam(const QString& sPredmet) : sPredmet(sPredmet) {}
  bool FKontrola() override;

private:
  QString sPredmet; // "odpisov", "archívu kariet" ...
};
