#pragma once
#include "support/ClientSession.h"
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QList>
#include <functional>

class TUCT_EZavZaznam;

// A client in its first year 2026 (or, with bPrvyRok false, in a year
// after 2025), a monthly VAT payer with April open,
// working date 15 June 2026, the VAT date window of received invoices from day 5 to
// day 15 of the receipt month, the deduction coefficient 0.6 and the control
// statement's data shown (received invoices proposed "B2"): an input VAT code of
// 20 %, a bank, a supplier with a valid IBAN at that bank and a constant symbol, a
// second supplier whose account the register found invalid. Received invoices are
// saved through their record.
struct TEZavClient {
  static constexpr int nZlozka = 31;

  explicit TEZavClient(bool bPrvyRok = true);

  struct TRiadok {
    const char* sSuma = "100"; // in the invoice's currency; null: as the advance proposes
    bool bDPH = false;         // with the 20 % code
    const char* sOdsek = "";   // the deduction code; empty: as the code's choice proposes
    int nZaloha = 0;           // the advance it draws
    int nUcet = 0;             // the account the line is posted to
  };
  // A new invoice (or another payable document of folder nZlozkaDokladu) of the
  // lines, each saved as it is entered; fHlavicka changes the header first. False
  // after the first refusal.
  bool Faktura(TUCT_EZavZaznam& z, const QList<TRiadok>& aRiadky,
               const std::function<void(TUCT_EZavZaznam&)>& fHlavicka = {}, int nZlozkaDokladu = nZlozka);
  // The header of a new invoice of supplier nPartner, delivered, issued and received
  // on 10 June 2026, its number "FA26/0015".
  void Hlavicka(TUCT_EZavZaznam& z);

  // A provided advance of the supplier typed into the register (class 30, type "U")
  // in euro: its amount and what was drawn of it, with VAT code nSadzba.
  int Zaloha(const char* sSuma, const char* sCerp, int nSadzba = 0);

  // "" when the stored invoice keeps its sums with its lines and VAT records, else
  // the numbers of the rules it breaks; paid is what payments settled. With
  // bOpravny a document below zero must be marked corrective.
  QString Invarianty(int nDoklad, const Currency& paid = {}, bool bOpravny = true);
  // A query's text (bound :d = nDoklad).
  QString Text(const QString& sSql, int nDoklad = 0);
  // A record straight into the register.
  int Zaznam(int nZlozka, const QString& sRefer, int nRok = 2026);

  TClientSession s;
  int nKod20 = 0, nBanka = 0, nPartner = 0, nPartnerNeplatny = 0, nKS = 0, nEUR = 0;
  static inline const QString sIBAN = QStringLiteral("SK9811000000002612345607");
};
