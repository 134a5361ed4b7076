#pragma once
#include "support/ClientSession.h"

#include <QString>

// A single-entry client in its working year 2025 (2024 closed, its VAT year closed)
// with 2026 opened, seeded row by row as its documents would have left them:
//   kinds: income 01 "Tržby" (line 01) and 02 "Ostatné" (02), expense 05 "Materiál"
//     (05) and 06 "Služby" (06); the journal of 2025 brings 10 250.40 on 01,
//     1 499.50 on 02, 3 200.49 on 05 and 850.50 on 06, with cash in 1 200.50 and
//     out 800.00, bank in 9 000.00 and out 3 500.49; a row of 2024 on line 01 too;
//   the opening of 2025: cash 500.00, bank 2 000.00, fixed assets 12 000.00, with a
//     cash desk and a bank account opened alike, the cash documents and bank
//     statements of the turnover above;
//   an issued invoice of 1 000.00 of 20.12.2025 paid 400.00 on 10.01.2026, a
//     received invoice of 300.00 unpaid;
//   an asset card of 2024 at 12 000.00 depreciated 1 666.70 in 2024 and 2 000.00 in
//     2025; a goods card of 2025 opened with 8 at 1.2500, taking 4 at 1.6000, giving
//     5, taking 3 at 1.5000 and revalued to 1.5000: 10 at 1.5000, worth 15.00;
//   the firm "Alfa & syn" of Hlavná 1, 81101 Bratislava.
class TJUZavierkaFixture {
public:
  TJUZavierkaFixture();

  // A register row of folder nZlozka and year nRok (0: none), its number.
  int Zaznam(int nZlozka, int nRok, const QString& sRefer = {}, const QString& sNazov = {});
  // A journal row of the year: its date, kind (0: none) and the amounts named in
  // sSumy ("pcel=10.50,phot=10.50").
  int Riadok(int nRok, const QDate& dDatum, int nDruh, const QString& sSumy);
  // A kind of folder nZlozka (50 income, 51 expense) with its statement line.
  int Druh(int nZlozka, const QString& sKod, const QString& sRiadok);
  // An asset card of year nRok at its entry price, retired on dVyr (null: in use),
  // with its tax depreciation per year ("2024=1666.70,2025=2000").
  int Karta(int nRok, const QString& sCena, const QDate& dVyr, const QString& sOdpisy);
  // An issued (bPohladavka) or received invoice of type sTyp dated dDatum, its total
  // and what is unpaid of it today.
  int Faktura(bool bPohladavka, const QString& sTyp, const QDate& dDatum, const QString& sSuma,
              const QString& sNeuhradene);
  // A payment of invoice nFaktura on dDatum with its exchange difference.
  void Uhrada(int nFaktura, const QDate& dDatum, const QString& sSuma, const QString& sKurzRoz = QStringLiteral("0"));
  // The opening-state row of nRok (each to the cent, "-" when empty) as "peniaz|banka|pohlad|prieb|zp|zas|opasiv|zavaz|uver|maj", to the cent.
  QString PocStav(int nRok);

  int nPrijem01 = 0, nPrijem02 = 0, nVydaj05 = 0, nVydaj06 = 0;
  int nKartaTovaru = 0, nKartaMajetku = 0;
  TClientSession s;
};
