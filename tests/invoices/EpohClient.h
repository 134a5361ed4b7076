#pragma once
#include "support/ClientSession.h"
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QList>
#include <functional>

class QWidget;
class TUCT_EpohZaznam;

// A double-entry client in its first year 2026 (or, with bPrvyRok false, in a year
// after 2025), a monthly VAT payer with June open, working date 15 June 2026: an
// output VAT code of 20 %, a partner, an own bank account in euro with its IBAN,
// the year's rounding template, the firm's name, the delivered euro as the main
// currency and the Czech koruna. Issued invoices are saved through their record.
struct TEpohClient {
  static constexpr int nZlozka = 30;

  explicit TEpohClient(bool bPrvyRok = true);

  struct TRiadok {
    const char* sSuma = "100"; // in the invoice's currency; null: as the advance proposes
    bool bDPH = false;         // with the 20 % code
    int nZaloha = 0;           // the advance it draws (sSuma is then negative)
  };
  // The lines, those that draw "the advance" (nZaloha < 0) drawing advance nZaloha.
  static QList<TRiadok> SoZalohou(QList<TRiadok> aRiadky, int nZaloha);
  // A new invoice of the lines, each saved as it is entered, or, with bNaraz, all of
  // them posted and saved in one save, as code writes a document; fHlavicka changes
  // the header first. False after the first refusal.
  bool Faktura(TUCT_EpohZaznam& z, const QList<TRiadok>& aRiadky,
               const std::function<void(TUCT_EpohZaznam&)>& fHlavicka = {}, bool bNaraz = false);
  // Line r added to invoice z and saved as it is entered; false after a refusal.
  bool Riadok(TUCT_EpohZaznam& z, const TRiadok& r, bool bNaraz = false);
  // The folder Faktura saves into: the issued invoices' unless a test of another
  // receivable document says otherwise.
  int nZlozkaFaktur = nZlozka;
  // The header of a new invoice to partner nPartner, dated 10 June 2026.
  void Hlavicka(TUCT_EpohZaznam& z);
  // The invoice's currency CZK at rate sKurz for 1 unit.
  void VCZK(TUCT_EpohZaznam& z, const char* sKurz);

  // A received advance of the partner typed into the register (class 30), in "EUR"
  // or "CZK": its amount in euro and in its currency, what was drawn of it, its rate.
  int Zaloha(const char* sMena, const char* sSuma, const char* sSumaCM, const char* sCerp, const char* sCerpCM,
             const char* sKurz);

  // "" when the stored invoice keeps its sums with its lines and VAT records, else
  // the numbers of the rules it breaks; paid (paidCM) is what payments settled.
  // bOpravny: a negative invoice must be marked corrective.
  QString Invarianty(int nDoklad, const Currency& paid = {}, const Currency& paidCM = {}, bool bOpravny = true);
  // A query's text (bound :d = nDoklad).
  QString Text(const QString& sSql, int nDoklad = 0);
  // A payment of 100.00 in euro paired with invoice nDoklad, written straight into the
  // payment register, and the invoice's unpaid sums lowered by it, as the register's
  // save leaves them.
  void ParovanaUhrada100(int nDoklad);
  // A record straight into the register.
  int Zaznam(int nZlozka, const QString& sRefer, int nRok = 2026);
  void Zaokruhlovanie(const char* sNastavenie);

  // Whether a form's editor p is locked: a lookup disabled, another editor read-only.
  static bool Zamknuty(QWidget* p);

  TClientSession s;
  int nKod20 = 0, nPartner = 0, nBanka = 0, nKontZaokr = 0, nEUR = 0, nCZK = 0;
};
