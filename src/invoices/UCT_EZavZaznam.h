#pragma once
#include "invoices/UCT_FakturaZaznam.h"

// A received invoice (class 32, ksz.zavazky_hlavicka with typ "F"), wherever it is
// saved: a header with the supplier and its bank data, the supplier's invoice number
// (the variable symbol payments pair by), the dates of delivery, issue, receipt and
// due date, currency and rate and the control-statement data; ordinary lines (an
// amount without VAT when they have a VAT code, with the deduction code odsek) and
// lines drawing a provided advance (a negative amount including VAT).
class TUCT_EZavZaznam : public TUCT_FakturaZaznam {
public:
  static constexpr int nTrieda = 32;

  TUCT_EZavZaznam();

  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

protected:
  // The descriptions received invoices and advance invoices share over the payable
  // tables: the header's columns (with the class's own aVlastne) and lookups, the
  // partner's VAT number read from the partner; the lines' columns (with aVlastne),
  // lookups and the VAT read from the line's VAT record.
  static TSYS_ZaznamPopis HlavickaZavazku(const QStringList& aVlastne);
  static TSYS_ZaznamPopis RiadkyZavazku(const QStringList& aVlastne);
};
