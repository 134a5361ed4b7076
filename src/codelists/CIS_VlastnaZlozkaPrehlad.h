#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of a class whose records may own a folder of documents (warehouse
// units, own bank accounts, cash desks): a record's folder goes with it, and while
// documents are filed there the record stays.
class TCIS_VlastnaZlozkaPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  // sTabulka the records' table, sZlozka its column of the folder's number (0 or
  // NULL: the record owns none).
  TCIS_VlastnaZlozkaPrehlad(const QString& sTabulka, const QString& sZlozka);

  bool FBeforeDeleteInTrans(int nCislo) override;
  // A deleted folder leaves the menu tree once the deletion is committed.
  bool FDelete(int nCislo) override;

private:
  QString sTabulka, sZlozka;
  bool bZlozkaVymazana = false;
};
