#pragma once
#include "codelists/CIS_VlastnaZlozka.h"
#include "system/data/records/SYS_Zaznam.h"

#include <QString>

// What an own bank account and a cash desk share: each is a code list whose record
// owns a folder of documents (bank statements, cash documents). The save that
// creates the record creates its folder, named after the record with its currency
// and numbered by a mask built from its two-character code; every later save
// gives the folder the name, mask and "not offered" flag anew. Each has an opening
// date and balance, a currency (the main one in a new record), a ledger account
// and may be the default.
class TCIS_PenaznyUcetZaznam : public TSYS_Zaznam {
public:
  struct TDruh {
    QString sTabulka;    // the record's table
    QString sZlozka;     // its column of the folder's number
    QString sPredpona;   // of the folder's numbering mask: "BV" or "PD"
    int nVzor = 0;       // template folder, whose class and relations the folder takes
    int nModul = 0;      // menu module of the folder's node
    bool bPredvolenyPodlaMeny = false; // one default per currency, else one default at all
    QString sChybaAktualizacie;        // the failure of clearing the other defaults
  };
  explicit TCIS_PenaznyUcetZaznam(TDruh druh);

  // The save changed the folders of the menu tree; whoever shows the tree clears it.
  bool bResetStrom = false;

protected:
  bool FAfterReset() override;
  // A new record's folder, before the header is written.
  bool FBeforeUpdate() override;
  // The folder's name, mask and flag after an edit; the other defaults cleared.
  bool FAfterUpdate() override;
  // The record's folder goes with it; while documents are filed there it stays.
  bool FBeforeDeleteInTrans(int nCislo) override { return zlozka.Vymaz(nCislo); }

  // In the main currency the opening balance in the record's currency is the
  // home-currency one.
  void PocStavVHlavnejMene();
  // The text of the header's field as it stands.
  QString Hodnota(const char* sPole) { return Pole(sPole).AsString(); }

private:
  // The folder's name ("name (currency code)") and numbering mask.
  QString NazovZlozky();
  QString MaskaZlozky();

  TDruh druh;
  TCIS_VlastnaZlozka zlozka;
};
