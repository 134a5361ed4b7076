#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QPair>
#include <QString>
#include <functional>

struct TUctRiadok;

// One line of a money or invoice document as its posting hook describes it. The
// document side is the account of the document itself (the cash desk's or bank
// account's ledger account, an invoice's receivable or payable) with its unit, area,
// partner and pairing symbol; the line side is what the line pays for or earns: its
// own account, unit and area, or a posting template, or a shared account chosen by
// the operation, booked with the line's partner and pairing symbol.
struct TUCT_RiadokDokladu {
  int nDoklad = 0; // the document's record number
  int nRiadok = 0; // its line number
  QString sOperacia; // "I", "+", "P", "R", "S" (inflow) or "U", "-", "V", "Z", "T" (outflow)
  int nKontacia = 0; // posting template of the line, 0 for none
  int nUcetDokladu = 0, nUtvarDokladu = 0, nOkruhDokladu = 0, nPartnerDokladu = 0;
  QString sParznakDokladu;
  int nPartner = 0;
  QString sParznak;
  int nSadzba = 0;  // VAT code of the line
  Currency nSuma;   // the base when the line has no VAT record
  QDateTime dDatum; // posting date; its year chooses the shared accounts
  int nParovy = 0;  // the invoice or advance invoice a payment settles, 0 for none
  Currency nZalSuma; // a refunded advance as it was booked ("S", "T")
  int nUcet = 0, nUtvar = 0, nOkruh = 0; // the line's own account, 0 when none
  // The base and VAT of the line's VAT record when the caller read them with the
  // document (bZaznamDPH: it has one); else the rule reads the record itself.
  bool bDPHNacitana = false, bZaznamDPH = false;
  Currency nZakladDPH, nDPH;
  // What the caller read with the document, so that a document of many lines asks
  // once: of the paired document (bParovyNacitany) its class, its own receivable or
  // payable account and its type; of the line's payment record (bUhradaNacitana) its
  // exchange difference, 0 without one. Else the rule reads them itself.
  bool bParovyNacitany = false;
  int nTriedaParoveho = 0, nUcetParoveho = 0;
  QString sTypParoveho;
  bool bUhradaNacitana = false;
  Currency nKurzRoz;
};

// The rule book that turns one document line into its double-entry journal lines:
// the VAT line from the line's VAT record, the exchange difference of a payment, the
// posting template or the line's own or shared account, and the refund of an
// advance with its exchange difference. The lines go to fPridaj, which collects
// them for the posting rule of a document class that calls this once per line; the
// posting engine then checks each of them.
class TUCT_UctovanieRiadku {
public:
  using TPridaj = std::function<void(const TUctRiadok&)>;
  explicit TUCT_UctovanieRiadku(TPridaj fPridaj) : fPridaj(std::move(fPridaj)) {}

  // Appends the journal lines of r in the order VAT line, payment exchange difference,
  // then the template lines, the main line, or the refund with its exchange
  // difference. True when all were appended; every refusal raises EKolmar.
  bool FUctujRiadok(const TUCT_RiadokDokladu& r);
  // Whether template nKontacia is a special one (bSpec), whose lines give their own
  // amounts; those must add up to the line's base nZaklad. False after a reported
  // failure.
  static bool KontrolaKontacie(int nDoklad, int nRiadok, const Currency& nZaklad, int nKontacia, bool& bSpec);

  // The line last posted used a special template.
  bool bSpec = false;

private:
  TPridaj fPridaj;
  // What the lines of one document share, read once for the document nDokladCache:
  // whether a template is an ordinary one, an ordinary template's first line.
  int nDokladCache = 0;
  QHash<int, bool> aObycajne;
  void ZabudniPreDoklad(int nDoklad);
};
