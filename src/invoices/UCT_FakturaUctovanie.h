#pragma once
#include "system/data/records/SYS_UctRiadok.h"

#include <QList>
#include <QString>

class TSYS_DataSet;

// What posting an issued and a received invoice share: the journal lines of the
// loaded invoice, dated by its delivery date when the year posts by delivery
// (podla_dodania "A", any letter case), else by the invoice's other date. The
// invoice's own account (the receivable or the payable) is its ucet_faktury, or
// the year's shared account when it has none.
//
// An ordinary line goes to the line rule of the accounting rules with the invoice's
// side and account as its counterpart. A line drawing an advance moves the VAT
// claimed on the advance (when the line has a VAT code) to the advances' VAT
// account, clears the advance against the invoice's account and books the
// main-currency residue of the drawing as an exchange gain or loss, through the
// advances account when the year says so (cerpanie_kr_ucet "A"), else through the
// invoice's account. A payable mirrors a receivable: its lines are booked with the
// debit and credit sides swapped, and a positive residue is a gain where on a
// receivable it is a loss.
struct TUCT_FakturaUctovanie {
  bool bPohladavka = true;    // an issued invoice; false: a received one
  QString sPolozky;           // the invoice's line table, e.g. "ksz.pohladavky_polozka"
  QString sUcet;              // the shared account of the invoices: "ucet_odb", "ucet_dod"
  QString sPreddavky;         // of the advances: "ucet_pripred", "ucet_pospred"
  QString sPreddavkyDPH;      // of the advances' VAT: "ucet_pripred_dph", "ucet_pospred_dph"
  QString sInyDatum;          // the header's date when the year does not post by delivery
  bool bNuloveRiadky = false; // an ordinary line of amount 0 goes to the line rule too

  // The posting of a receivable document of the issued invoices' tables whose own
  // account is the year's shared account sUcet: advances through ucet_pripred and
  // ucet_pripred_dph, dated by delivery or event date, lines of 0 left out.
  static TUCT_FakturaUctovanie Pohladavka(const QString& sUcet);
  // The same of a payable document of the received invoices' tables: advances through
  // ucet_pospred and ucet_pospred_dph, dated by delivery or receipt date, lines of 0
  // given to the line rule too.
  static TUCT_FakturaUctovanie Zavazok(const QString& sUcet);

  // The header column the invoice is posted by, as the year's podla_dodania value
  // sPodlaDodania says: "D_DODANIA" or sInyDatum.
  QString UctovnyDatum(const QString& sPodlaDodania) const;
  // The journal lines of the loaded invoice; raises EKolmar with a refusal, EAbort
  // after a reported failure.
  QList<TUctRiadok> Uctuj(TSYS_DataSet& hlavicka, TSYS_DataSet& polozky) const;
};
