#pragma once
#include "system/data/records/SYS_Zaznam.h"

#include <QStringList>

// The posting rule of a movement kind for an asset department (class 505): the debit
// and credit account of each of the kind's four items. One rule per pair (the
// database's unique index holds it); only posted kinds and analytic accounts are
// offered; every item the kind has needs both accounts.
class TMAJ_UctPohybZaznam : public TSYS_Zaznam {
public:
  static constexpr int nTrieda = 505;
  TMAJ_UctPohybZaznam();
  static TSYS_ZaznamPopis PopisTriedy();
  // The account fields of item i (1 .. 4), debit then credit.
  static QString UcetPolozky(int i, bool bMd);
  // The four item codes of kind nPohyb, trimmed; raises on a database error.
  static QStringList PolozkyPohybu(TSYS_Connection& c, int nPohyb);

protected:
  bool FKontrola() override;

private:
  static inline const QString sDuplicita = QStringLiteral("Táto kombinácia pohybu a odboru už existuje !");
  // Another rule of the record's pair exists; raises on a database error.
  bool InyPravidloParu();
};
