#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A business partner (class 11), wherever it is saved: typed in its form, imported
// from an exchange file or from the partner of an imported document. It needs its
// code, business name and short name; an account needs its bank and a valid number,
// and an IBAN (filled from the account and bank when empty, kept in capitals) must be
// valid. The two check-state pairs (VAT number, bank account) go back into the
// not-checked state when what was checked is gone, whatever the other checks said.
class TCIS_ObparZaznam : public TSYS_Zaznam {
public:
  TCIS_ObparZaznam();

  // The partner, as the record, its form and its overview read it.
  static TSYS_ZaznamPopis PopisTriedy();

protected:
  // The payment defaults, the constant symbol 0308 and both pairs unchecked.
  bool FAfterReset() override;
  bool FKontrola() override;

private:
  QString Hodnota(const char* sPole) { return Pole(sPole).AsString(); }
  void Nastav(const char* sPole, const QString& sHodnota) { Pole(sPole).SetAsString(sHodnota); }
  // The bank data: bank code, account number, IBAN; false after a refusal.
  bool KontrolaBanky();
  // Puts back into the not-checked state the pairs whose checked value is gone.
  void ZrusKontroly();
};
