#pragma once
#include "codelists/CIS_VlastnaZlozka.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of a class whose records may own a folder of documents (warehouse
// units, own bank accounts, cash desks; TCIS_VlastnaZlozka says what a deletion
// does to the folder).
class TCIS_VlastnaZlozkaPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  // sTabulka the records' table, sZlozka its column of the folder's number.
  TCIS_VlastnaZlozkaPrehlad(const QString& sTabulka, const QString& sZlozka);

  // The record deletes its folder with it (TCIS_VlastnaZlozka); a deleted folder
  // leaves the menu tree once the deletion is committed.
  bool FDelete(int nCislo) override;

private:
  TCIS_VlastnaZlozka zlozka;
};
