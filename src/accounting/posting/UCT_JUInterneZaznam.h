#pragma once
#include "accounting/documents/UCT_DokladUctZaznam.h"

// A single-entry internal document (class 52, folder 54, ksz.ju_interne_hlavicka
// with its lines in ksz.ju_interne_polozka), wherever it is saved: income and
// expenses of single-entry books that passed through no bank account or cash desk.
// A line collects a receivable ("I"), pays a payable ("U"), or is a direct income
// ("+") or expense ("-") under its kind of income or expense (ucet); an
// extraordinary line ("+" or "-", mimoriadny "A") is a tax document of which only
// the VAT counts, as for self-assessed VAT.
//
// A new document is entered in the main currency at rate 1, dated today. A saved
// "I" or "U" line writes its payment record of the invoice it settles, a "+" or "-"
// line its VAT record while the document's VAT period is open, both in its save's
// transaction, and a deleted line takes them along. The header's totals are
// counted again from the stored lines and VAT records at every save and line
// deletion: suma_pri the "I" and "+" lines, suma_vyd the "U" and "-" lines, each
// with the amounts of the ordinary lines and the VAT of all of them.
class TUCT_JUInterneZaznam : public TUCT_DokladUctZaznam {
public:
  static constexpr int nTrieda = 52, nZlozka = 54;

  TUCT_JUInterneZaznam();

  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  // suma_pri and suma_vyd from the stored lines and VAT records; false after a
  // reported failure.
  bool PrepocetHlavicky();

protected:
  bool FAfterReset() override;
  // The record date; a shown document's within the working year.
  bool FKontrola() override;
  bool FBeforeUpdate() override;
  bool FAfterUpdate() override;
  bool FBeforeResetPolozka() override;
  // A new line is ordinary and carries the document's text.
  bool FAfterResetPolozka() override;
  bool FKontrolaPolozka() override;
  bool FBeforeUpdatePolozka() override;
  bool FBeforeDeletePolozkaInTrans() override;
  bool FAfterDeletePolozka() override;
  // A document is deleted with the VAT record and then the payment record of each of
  // its lines; a posted one, or one whose VAT period is closed, stays.
  bool FBeforeDelete(int nCislo) override;
  bool FBeforeDeleteInTrans(int nCislo) override;

private:
  QString Operacia() { return PoleRiadku("OPERACIA").AsString().trimmed(); }
  bool KontrolaDatumu();
  bool bZmenilDatum = false; // the running save moves the document to another date
};
