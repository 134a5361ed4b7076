#pragma once
#include "invoices/EpohClient.h"

#include <functional>

class TUCT_EZavZalZaznam;

// The client of TEpohClient (first year 2026 or a later one, June open, working
// date 15 June 2026) with the supplier's side: the partner (30 days of payment
// term, VAT number SK2020123456, constant symbol 0558) has account 2612345674 at
// bank 1100 with its IBAN; a second partner has no bank data. Received advance
// invoices are saved through their record.
struct TZavZalClient : TEpohClient {
  static constexpr int nZlozkaZal = 35;
  static constexpr const char* sIban = "SK3511000000002612345674";

  explicit TZavZalClient(bool bPrvyRok = true);

  // The header of a new advance invoice from partner nDodavatel (0: the partner),
  // dated 10 June 2026, with the number 2026060001.
  void Hlavicka(TUCT_EZavZalZaznam& z, int nDodavatel = 0);
  // The document's currency CZK at rate sKurz for 1 unit.
  void VCZK(TUCT_EZavZalZaznam& z, const char* sKurz);
  // A new advance invoice with lines of the amounts (in its currency), each saved as
  // it is entered; fHlavicka changes the header first. False after the first refusal.
  bool Zalohova(TUCT_EZavZalZaznam& z, const QList<const char*>& aSumy,
                const std::function<void(TUCT_EZavZalZaznam&)>& fHlavicka = {});
  // The number of a saved advance invoice of one line of 200.00, 0 when refused.
  int Zalohova();
  // A payment of sSuma paired with document nDoklad, saved through the payment
  // register's record as a bank line saves it.
  bool Uhrada(int nDoklad, const char* sSuma);
  // "typ stav fakt_suma suma neuhr_suma neuhr_suma_cm VAT-records" of document nDoklad.
  QString Stav(int nDoklad);

  int nPartner2 = 0, nBanka1100 = 0, nKS0558 = 0;
};
