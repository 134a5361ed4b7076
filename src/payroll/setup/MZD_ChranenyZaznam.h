#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A record of a payroll list whose rows delivered with the database (ochrana "A")
// are never deleted, by a clerk or by code: the protected code lists and the wage
// types. popis describes the record of class nTrieda.
class TMZD_ChranenyZaznam : public TSYS_Zaznam {
public:
  TMZD_ChranenyZaznam(int nTrieda, const TSYS_ZaznamPopis& popis);

  // "Záznam č. <code> je systémový, vymazanie nie je povolené !"
  static QString Systemovy(const QString& sRefer);

protected:
  bool FBeforeDelete(int nCislo) override;

private:
  int nTriedaZoznamu;
};
