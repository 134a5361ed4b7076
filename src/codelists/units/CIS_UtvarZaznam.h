#pragma once
#include "codelists/CIS_VlastnaZlozka.h"
#include "system/data/records/SYS_DokladZaznam.h"

// An organisational unit (class 3): the header and, as lines, the activities
// allowed for the unit, none twice and at least one. A warehouse unit gets a
// folder of its own for stock documents in the save that creates it; every later
// save renames it.
class TCIS_UtvarZaznam : public TSYS_DokladZaznam {
public:
  TCIS_UtvarZaznam();
  // The unit's header, as the record, its form and its overview read it.
  static TSYS_ZaznamPopis PopisTriedy();

  // The save changed the folders of the menu tree; whoever shows the tree clears it.
  bool bResetStrom = false;

protected:
  bool FAfterReset() override;
  bool FAfterResetPolozka() override;
  // A new warehouse unit: its stock-document folder, before the header is written.
  bool FBeforeUpdate() override;
  // The allowed activities and the folder's new name.
  bool FAfterUpdate() override;
  // The unit's folder goes with it; while documents are filed there it stays.
  bool FBeforeDeleteInTrans(int nCislo) override { return zlozka.Vymaz(nCislo); }

private:
  QString Hodnota(const char* sPole) { return Pole(sPole).AsString(); }
  // Name and numbering mask of the unit's stock-document folder.
  QString NazovZlozky();
  QString MaskaZlozky();
  // Raises EKolmar on a database error.
  bool KontrolaOkruhov();

  TCIS_VlastnaZlozka zlozka{QStringLiteral("ksz.utvary_hlavicka"), QStringLiteral("zlozka_skl")};
};
