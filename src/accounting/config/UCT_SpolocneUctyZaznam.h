#pragma once
#include "system/data/records/SYS_RokZaznam.h"

#include <QList>
#include <QString>

// The shared posting accounts of one year (the row of ksz.spolocne_ucty): the
// accounts that postings take when a document names none (receivables, payables,
// advances, money in transit, internal settlement, exchange gains and losses, the
// VAT of advances), the department and activity of exchange differences and the
// posting templates of the VAT self-assessment and of rounding. Whoever saves the
// row, each value must be an entry of its list, an account an analytic account of
// the chart valid in the row's year.
class TUCT_SpolocneUctyZaznam : public TSYS_RokZaznam {
public:
  TUCT_SpolocneUctyZaznam();

  // One column of the row: its label and the folder of its list.
  struct TStlpec {
    const char* sStlpec;
    const char* sPopis;
    int nZlozka;
  };
  static const QList<TStlpec>& Stlpce();
  static TSYS_ZaznamPopis PopisTriedy();

  // The refusal of value nCislo in column s for year npRok; empty when it may stand.
  static QString Odmietnutie(const TStlpec& s, int nCislo, int npRok);

protected:
  bool FKontrola() override;
};
