#pragma once
#include "payroll/setup/MZD_UctyKonfiguracie.h"
#include "system/data/records/SYS_RokZaznam.h"

#include <QList>

// The payroll's payment-order configuration of one year (the row of
// ksz.mzd_konfig_prikaz): the employer's paying account, the account, bank, IBAN
// and symbols of each statutory payee, the constant symbols and wage types of the
// order and its print switches. Whoever saves the row, each of its five accounts and
// IBANs must pass their checks, and an empty IBAN is completed from account and bank.
class TMZD_KonfigPrikazZaznam : public TSYS_RokZaznam {
public:
  TMZD_KonfigPrikazZaznam();

  static TSYS_ZaznamPopis PopisTriedy();

  // A statutory payee: the prefix of its columns (dan_ucet ...) and its line's label.
  struct TPrijemca {
    const char* sPrefix;
    const char* sPopis;
  };
  static const QList<TPrijemca>& Prijemcovia();
  // The employer's account and the payees' accounts in the order they are checked.
  static const QList<TMZD_UcetKonfiguracie>& Ucty();

protected:
  bool FKontrola() override;
};
