#pragma once
#include "support/ClientSession.h"

#include <QString>

class TSLU_PrikazyZaznam;
struct TSLU_RiadokPrikazu;

// A client in 2026 with the working date 15 June 2026 and the firm's own bank
// account "01" in euro at the delivered bank 0200, the default account of the main
// currency, with its branch seat and deliverer. Payment orders are written through
// their record.
struct TPrikazClient {
  static constexpr int nZlozka = 49;

  TPrikazClient();

  // A new order in folder nZlozka named sNazov, saved without lines; its record
  // number, 0 when refused.
  int Prikaz(TSLU_PrikazyZaznam& z, const QString& sNazov = QStringLiteral("Úhrady dodávateľom"));
  // A payee row of 120.50 to "Dodávateľ s.r.o." with variable symbol 2026001 and
  // nothing of its account.
  static TSLU_RiadokPrikazu Riadok();
  // "riadok|nazov|ucet|iban|banka|suma" of each stored line of order nPrikaz.
  QString Riadky(int nPrikaz);
  // A query's text (bound :d = n).
  QString Text(const QString& sSql, int n = 0);

  TClientSession s;
  int nVUB = 0, nTatra = 0, nUcet = 0, nEUR = 0;
  static inline const QString sIBANUctu = QStringLiteral("SK7502000000002912345609");
};
