#pragma once
#include <QHash>
#include <QString>
#include <memory>

class TSYS_SubjektForm;

// What the documents of one posting run share, so that a run of many documents reads
// the chart of accounts and builds the journal's record form once rather than once
// per document: the accounts read so far and the hidden record form of the journal.
// The chart does not change while the run posts; each document still has its own
// transaction and its own lines.
class TUCT_UctovanieBeh {
public:
  TUCT_UctovanieBeh();
  ~TUCT_UctovanieBeh();

  struct TUcet {
    bool bExistuje = false; // a record of the chart of accounts
    int nOd = 0, nDo = 0;   // years of validity, 0 for none
    QString sAnalytika;     // the letters of the dimensions the account requires
    QString sText;          // "code - name"
  };
  // The account nUcet (0: none) as this run read it first. A record that does not
  // exist is reported each time it is asked for, and never kept.
  TUcet Ucet(int nUcet);

  // The journal's record form (class 24), created at the first call; null after a
  // reported failure (a later call tries again).
  TSYS_SubjektForm* Dennik();

private:
  QHash<int, TUcet> aUcty;
  std::unique_ptr<TSYS_SubjektForm> pDennik;
};
