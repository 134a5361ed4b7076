#pragma once
#include "support/ClientSession.h"

#include <QString>
#include <QStringList>

// A double-entry client in its working year 2026 (its first year, the VAT year
// closed) with 2027 opened, and a dozen journal lines of 2026 over classes 2 to 7
// taken over into its ledger: cash and bank, customers kept per partner and per
// invoice (311001), suppliers per partner (321001), capital, costs and revenues, and
// an off-balance pair. The year ends with a profit of 1 339.8766; 2027 holds one
// ledger row and one journal line taken over before the closing.
class TClosingFixture {
public:
  TClosingFixture();

  // The ledger of year nRok, a row per line "account:partner:document:md_poc:
  // dal_poc:md12:dal12:md:dal:vymazat" (codes for records, '-' for none), ordered.
  QString Kniha(int nRok);
  // The closing row of year nRok: "uzavrety|faktury|krok".
  QString Stav(int nRok);
  QString Parameter(const QString& sNazov);
  // The accounts marked as temporary, by number.
  QStringList DocasneUcty();
  // Every message since the last call, and the run flags reset.
  QStringList Spravy();
  void Vynuluj();

  // The ledger of 2026 as the fixture writes it.
  static const QString sKniha2026;

  TClientSession s;
};
