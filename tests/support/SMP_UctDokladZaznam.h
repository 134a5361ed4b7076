#pragma once
#include "accounting/documents/UCT_DokladUctZaznam.h"

// The record of the sample module's accounting documents (class 9010): a header with
// date, rate date, currency, rate, partner, pairing symbol and unpaid amounts, and
// lines with a VAT code and amounts. The sample form shows it; a payment of one of
// these documents reads it through this record, without a window.
class TSMP_UctDokladZaznam : public TUCT_DokladUctZaznam {
public:
  TSMP_UctDokladZaznam();
};
