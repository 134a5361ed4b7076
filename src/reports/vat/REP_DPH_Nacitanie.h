#pragma once
#include "system/core/Currency.h"

#include <QList>
#include <QMap>
#include <QString>

// The amounts of a VAT return's lines by the name of their edit in the line dialog
// ("R01", "R9011"); a line not in the map is 0.
using TREP_DPH_Riadky = QMap<QString, Currency>;

// One row of a return procedure's result: the line code and its three amounts.
struct TREP_DPH_RiadokVypoctu {
  int nRiadok = 0;
  Currency nZaklad, nDph, nUprDph;
};

// How a return form takes the rows of its procedure into its lines: a table of
// steps in the order of reading, each naming a line code and the edits its amounts
// go to.
class TREP_DPH_Nacitanie {
public:
  enum class TStlpec { Zaklad, Dph, UprDph };
  struct TKrok {
    int nRiadok;
    TStlpec eStlpec;
    QString sEdit;
    // A second amount of the same row (the tax beside a base), none when sEdit2 is empty.
    TStlpec eStlpec2 = TStlpec::Dph;
    QString sEdit2 = {};
    // The edit of a total line that the first amount is also added to: its value so far
    // (set by an earlier step of the same pass) plus the amount.
    QString sPridatK = {};
    // The first amount enters with its sign reversed.
    bool bOpacne = false;
  };

  // The lines of one pass: each step takes the first row of its code; a code without a
  // row changes nothing, rows of codes no step names are left out. Amounts stay exact.
  static TREP_DPH_Riadky Nacitaj(const QList<TREP_DPH_RiadokVypoctu>& aVysledok, const QList<TKrok>& aTabulka);

  // The supplementary return's difference line: own liability less excess deduction
  // now, against the same of the first pass (0 when the passes agree).
  static Currency Rozdiel(const Currency& nVlastna, const Currency& nNadmerny, const Currency& nOldVlastna,
                          const Currency& nOldNadmerny);

  static Currency Stlpec(const TREP_DPH_RiadokVypoctu& r, TStlpec e);
};
