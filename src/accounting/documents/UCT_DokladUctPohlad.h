#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QString>

// What shows an accounting document with VAT or payments (its form) and answers for
// the user the dialogs of a line's save: the manual split of the line's VAT and the
// conversions of an amount between currencies. The document's record asks only
// while the document is shown; saved by code it keeps what it computed, and a
// payment's conversion goes to its FPrepocetMien instead.
class TUCT_DokladUctPohlad {
public:
  virtual ~TUCT_DokladUctPohlad() = default;

  // Manual VAT is on for the shown form.
  virtual bool JeRucneDPH() const = 0;

  // A line's gross total, base, VAT and deductible VAT in one currency.
  struct TSumy {
    Currency nCelkom, nZaklad, nDPH, nUprDPH;
  };
  // What the manual split of a line's VAT starts from and what the user confirmed.
  struct TRucneDPH {
    int nSadzba = 0;         // the line's VAT code; 0: no VAT, only the totals are offered
    QString sOdsek;          // the deduction code
    QDate dDatum;            // the date of the VAT code's rate
    QString sMena;           // the document currency's code, in the caption
    bool bCudzia = false;    // a foreign currency: the main-currency amounts are offered too
    bool bCerpanie = false;  // the line draws an advance: its totals stay as they are
    TSumy cm, tm;            // the document's currency, the main currency
    bool bUpravitTM = false; // the user adjusted the main-currency amounts
  };
  // The manual-VAT dialog over r; r takes what the user confirmed.
  virtual void FRucneDPH(TRucneDPH& r) = 0;

  // The conversion dialog of nSumaCM of currency sMena at nKurz per nPocet units
  // against nSumaSK of the main currency; bSumaCM: the foreign amount may be
  // changed too; nParovy: the paid document whose unpaid amount may be loaded (0:
  // none). Both amounts take what the dialog shows when it closes; false when the
  // user cancelled it.
  virtual bool FPrepocet(const QString& sMena, Currency& nSumaCM, const Currency& nKurz, const Currency& nPocet,
                         Currency& nSumaSK, int nParovy, bool bSumaCM) = 0;
  // The conversion dialog of a payment of nSumaCM1 of currency sMena1 for a document
  // of currency sMena2 (nSumaCM2) through the main currency (nSumaSK); false when
  // the user cancelled it.
  virtual bool FPrepocet2(const QString& sMena1, const QString& sMena2, Currency& nSumaCM1, const Currency& nKurz1,
                          const Currency& nPocet1, Currency& nSumaCM2, const Currency& nPocet2, Currency& nSumaSK) = 0;
};
