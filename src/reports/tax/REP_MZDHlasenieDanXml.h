#pragma once
#include "reports/tax/REP_MZDHlasenieDanRiadky.h"

#include <QList>
#include <QStringList>
#include <functional>

struct TREP_MZDHlasenieDanUdaje;

// The e-filing XML of the annual tax statement ("dokument" without attributes),
// one element per line indented by two blanks a level: the header, parts I to III
// of the reviewed amounts, parts IV and V in pages of two employees' columns (a
// page's empty column a filler column), each employee's children list at the left
// margin after the column, and the request to refund an overpayment (row 10). A
// form version is a description of what its document holds of these.
class TREP_MZDHlasenieDanXml {
public:
  // An element of an employee's column: its value from the employee's row and in
  // a filler column. Without fHodnota it is the month boxes of row 4, in a filler
  // column each sVypln ("0") or, sVypln empty, empty pairs.
  template <class T>
  struct TPrvok {
    QString sNazov;
    std::function<QString(const T&)> fHodnota;
    QString sVypln;
  };
  struct TVerzia {
    const char* sKod;     // the e-filing form code: "HLASENIEv23"
    bool bRiadok1a;       // row "1a." (index 99) as <r01a>
    bool bPrazdnaStrana;  // an empty part still has one page (of an empty row)
    bool bZuctovanieVzdy; // the settlements' date also without a settlement in part V
    bool bPreplatok;      // the request to refund an overpayment
    bool bDeti;           // the employees' children lists
    QList<TPrvok<TREP_MZDHlasenieDanCast4>> aStlpec4;
    QList<TPrvok<TREP_MZDHlasenieDanCast5>> aStlpec5;
  };
  // HLASENIEv23 from 2023, HLASENIEv22 of 2022, HLASENIEv21 of 2021.
  static const TVerzia v23, v22, v21;

  static QStringList Riadky(const TREP_MZDHlasenieDanUdaje& u, const TVerzia& v);
  // The pages of a part of n employees: half of them, rounded up, and at least
  // one where an empty part has its page.
  static int Strany(qsizetype n, const TVerzia& v);
};
