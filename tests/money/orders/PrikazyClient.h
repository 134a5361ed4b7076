#pragma once
#include "support/ClientSession.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A client whose payment orders are exported: the firm's own bank accounts are
// saved through their record form; the orders and the payroll's payment-order
// configuration are written straight into their tables (Zapis), the one place to
// switch to their records once they have them.
struct TPrikazyClient {
  TPrikazyClient();

  // A bank account of the firm remembering the export folder sCesta ('' none).
  int Ucet(const QString& sCesta);
  // An order of folder nZlozka paid from own account nUcet (0: none) at the payer
  // bank of code sKodBanky.
  int Prikaz(int nZlozka, int nUcet, const char* sKodBanky);
  // The payroll's payment-order configuration of year nRok with folder sCesta.
  void KonfigMiezd(int nRok, const QString& sCesta);
  // "I:", "W:" or "F:" and the text of every message so far.
  QStringList Spravy() const;
  // A folder of the test's own that exists.
  QString Adresar(const QString& sNazov) const;
  QVariant Owner(const QString& sSql, const TSYS_Params& params = {}) { return t.owner.Value(sSql, params); }

  TClientSession t;
  QTemporaryDir dir;

private:
  // The SQL seeding of the orders and of the payroll configuration.
  QVariant Zapis(const QString& sSql, const TSYS_Params& params);
  int nUcty = 0, nPrikazy = 0;
};
