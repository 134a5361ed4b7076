#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

class TSYS_ButtonEdit;

// What an own bank account and a cash desk share: each is a code list whose record
// owns a folder of documents (bank statements, cash documents). The save that
// creates the record creates its folder, named after the record with its currency
// and numbered by a mask built from its two-character code; every later save
// gives the folder the name, mask and "not offered" flag anew. Each has an opening
// date and balance, a currency, a ledger account and may be the default.
class TCIS_PenaznyUcetForm : public TSYS_SubjektForm {
  Q_OBJECT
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
  explicit TCIS_PenaznyUcetForm(TDruh druh);

  bool FAfterReset() override;
  bool BeforeCiselnik(const QString& sField) override;
  // Single-entry books name no ledger account.
  bool FRezim(const QString& sRezim) override;
  // A new record's folder, before the header is written.
  bool FBeforeUpdate() override;
  // The folder's name, mask and flag after an edit; the other defaults cleared.
  bool FAfterUpdate() override;
  // The menu tree is told once the folder's change is committed.
  bool FAfterCommit() override;

protected:
  // In the main currency the opening balance in the record's currency is the
  // home-currency one.
  void PocStavVHlavnejMene();
  // The folder's name ("name (currency code)") and numbering mask.
  QString NazovZlozky() const;
  QString MaskaZlozky() const;

  TSYS_ButtonEdit *DBMena = nullptr, *DBUcet = nullptr;
  TSYS_DBEdit* DBDatum = nullptr;

private:
  TDruh druh;
  bool bResetStrom = false;
};
