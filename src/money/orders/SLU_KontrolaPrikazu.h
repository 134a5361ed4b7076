#pragma once
#include <QString>

class Currency;

// The checks every bank-file and SEPA writer makes of an order before its first
// byte: each raises EKolmar with the user's message.
class TSLU_KontrolaPrikazu {
public:
  // A payer bank code goes into a file name: exactly four digits.
  static void KodBanky(const QString& sKodBanky);
  // A file that knows only the euro: the order's currency code (any case).
  static void MenaEUR(const QString& sMena);
  // An order pays: the amount of row nRiadok, rounded to cents, above zero.
  static void Suma(const Currency& nSuma, int nRiadok);
};
