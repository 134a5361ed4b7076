#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A user (class 62, folder 65): the login of the server the person works under, the
// person's full name, and the two states of the login's server side. Only an
// administrator makes users; saving a new one makes its login at once (function 144)
// with the password typed for it, which is never stored.
class TSYS_UzivateliaZaznam : public TSYS_Zaznam {
public:
  static constexpr int nTrieda = 62, nZlozka = 65, nFunkciaLoginy = 144, nFunkciaOdstranenie = 145;

  TSYS_UzivateliaZaznam();
  static TSYS_ZaznamPopis PopisTriedy();

  // The password of a new user's login, set before the save; emptied after it.
  QString sHeslo;
  bool bInserted = false; // a new user's save is under way

protected:
  bool FBeforeReset() override;
  bool FKontrola() override;
  bool FBeforeUpdate() override;
  bool FAfterCommit() override;
  bool FBeforeDelete(int nCislo) override;
};
