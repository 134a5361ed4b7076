#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <functional>

class TSYS_PrehladGridForm;

// New consecutive numbers for the documents of one folder and of the working year,
// from a date on and in date order, in one transaction under the folder's numbering
// lock (a second run of the folder, and every save that numbers in it, waits). The
// documents from the date on lose their numbers first, so that numbering continues
// after the highest number still in use: the documents before the date, the posted
// and reversed ones unless they are renumbered too (an administrator's choice), and
// those whose VAT record lies in a closed VAT period, which may have been sent or
// reported. The numbers go straight into the register, without the record forms.
struct TUCT_Precislovanie {
  QString sTabulka; // the header table of the documents
  QString sDatum;   // its date column
  QString sPoradie; // the order of the documents: columns of the header table
  // Run inside the transaction with the renumbered documents, in their new order:
  // what else follows a document's number (the payment payload of issued invoices).
  std::function<void(const QList<int>&)> fPoPrecislovani;

  // Renumbers the documents of folder nZlozka in the working year dated dOd or later,
  // the posted ones too when bAjRozuctovane; false after a reported failure, nothing
  // changed then.
  bool Spusti(int nZlozka, const QDate& dOd, bool bAjRozuctovane) const;
  // The same as the function of overview prehlad: its folder, the date and the choice
  // of its dialog.
  bool Spusti(TSYS_PrehladGridForm& prehlad) const;
  // The documents renumbered by the last run (for its caller's tests and figures).
  mutable QList<int> aPrecislovane{};
};
