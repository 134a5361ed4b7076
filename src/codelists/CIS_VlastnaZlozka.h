#pragma once
#include <QString>

// The folder of documents a record may own (a warehouse unit's, an own bank
// account's, a cash desk's): the folder goes with the record, and while documents
// are filed there the record stays. Every deletion of such a record, by the user in
// its overview or by code through its record, deletes the folder so.
class TCIS_VlastnaZlozka {
public:
  // sTabulka the records' table, sZlozka its column of the folder's number (0 or
  // NULL: the record owns none); both the module's own, never typed text.
  TCIS_VlastnaZlozka(QString sTabulka, QString sZlozka);

  // In the transaction that deletes record nCislo: its folder is deleted; false
  // after a reported refusal (documents are filed there) or failure.
  bool Vymaz(int nCislo);
  // The folder record nCislo owns (0: none); raises EKolmar.
  int Zlozka(int nCislo) const;

private:
  QString sTabulka, sZlozka;
};
