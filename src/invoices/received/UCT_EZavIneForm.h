#pragma once
#include "invoices/received/UCT_EZavForm.h"

// The record form of an other payable (class 37), which shows its record
// TUCT_EZavIneZaznam: the partner with its bank data, the symbols, currency and
// rate, the four dates, the totals in both currencies with the payment state and the
// control-statement block on the main tab, the lines with their own posting below.
// It behaves as the received invoice's form where the two documents agree (pick
// lists, locking by mode, state, VAT closing and payments, the date, symbol and line
// handlers, the deduction-code menu, the pairing of waiting payments after a save);
// an other payable has no corrective flag, corrected invoice or advance drawing.
class TUCT_EZavIneForm : public TUCT_EZavForm {
  Q_OBJECT
public:
  TUCT_EZavIneForm();
};
