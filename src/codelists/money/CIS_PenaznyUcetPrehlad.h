#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of own bank accounts or of cash desks: the records with the codes of
// their currency, bank and ledger account, ordered by code. A record's folder of
// documents goes with it; while documents are filed there the record stays.
class TCIS_PenaznyUcetPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  // sTabulka the records' table, sZlozka its column of the folder's number.
  TCIS_PenaznyUcetPrehlad(const QString& sTabulka, const QString& sZlozka);

  bool FBeforeDeleteInTrans(int nCislo) override;
  // A deleted folder leaves the menu tree once the deletion is committed.
  bool FDelete(int nCislo) override;

private:
  QString sTabulka, sZlozka;
  bool bZlozkaVymazana = false;
};
