#pragma once
#include "accounting/rules/UCT_Rozmer.h"
#include "system/data/records/SYS_DokladZaznam.h"

// An internal accounting document (class 23), wherever it is saved: a header with
// code, text, date and note, and free double-entry lines, each with a debit and a
// credit account, their dimensions and an amount. A new document is entered ("Z")
// and dated on the working date; the header's total is the sum of the stored
// lines. A posted document cannot be changed until it is reversed.
class TUCT_InterneZaznam : public TSYS_DokladZaznam {
public:
  TUCT_InterneZaznam();

  // What the record, its form, its overview and the posting read of an internal
  // document: the header and the lines.
  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();
  // The lines as the posting reads them: the same columns, without the codes and
  // names of the accounts and dimensions they point at, which the posting rule does
  // not use (the journal's lines read the accounts' own). Their fourteen joins made
  // the read of a one-line document's lines the costliest statement of its posting.
  static TSYS_ZaznamPopis PopisRiadkovNaUctovanie();
  // The dimensions of a side in the order the lines describe them and the form lays
  // out their editors.
  static const QList<TUCT_Rozmer>& Rozmery();

protected:
  // A posted document is not edited.
  bool FCanEdit(bool bPolozka) override;
  // The date lies in the accounting year.
  bool FKontrola() override;
  // The line's amount, both accounts and the dimensions each account requires.
  bool FKontrolaPolozka() override;

private:
  bool KontrolaStrany(const QString& sStrana);
};
