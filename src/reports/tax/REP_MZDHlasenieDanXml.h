#pragma once
#include "reports/tax/REP_MZDHlasenieDanRiadky.h"

#include <QList>
#include <QStringList>
#include <functional>

struct TREP_MZDHlasenieDanUdaje;

// The e-filing XML of the annual tax statement, one element per line indented by
// two blanks a level: the header, parts I to III of the reviewed amounts, parts
// IV and V in pages of two employees' columns (a page's empty column a filler
// column), each employee's children list at the left margin after the column, and
// the request to refund an overpayment (row 10). A form version is a description
// of what its document holds of these.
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
  // Where the header has the count and sum of the employees with a tax bonus on
  // paid interest: not at all, before the page counts (with the two empty
  // recreation elements after them), after the page counts alone, or after them
  // with the recreation elements.
  enum class TBonus33a { Ziadny, PredPoctami, ZaPoctami, ZaPoctamiRekreacia };
  struct TVerzia {
    const char* sKod;             // the e-filing form code: "HLASENIEv23"
    bool bRiadok1a = false;       // row "1a." (index 99) as <r01a>
    bool bPrazdnaStrana = false;  // an empty part still has one page (of an empty row)
    bool bZuctovanieVzdy = false; // the settlements' date also without a settlement in part V
    bool bPreplatok = false;      // the request to refund an overpayment
    bool bDeti = false;           // the employees' children lists
    QList<TPrvok<TREP_MZDHlasenieDanCast4>> aStlpec4;
    QList<TPrvok<TREP_MZDHlasenieDanCast5>> aStlpec5;
    // The index of row A: 14 from 2019, 13 in the forms of 19 rows before it, whose
    // part I ends with row 10 and part II holds rows 11 and 12.
    int nPismena = 14;
    bool bSchema = false; // the root with the schema reference, else plain "<dokument>"
    // The header up to 2020: telephone and e-mail in the seat, the heir's twelve
    // empty elements at its end, no special records.
    bool bHlavicka19 = false;
    bool bUrad = false;     // the tax office after the DIČ (2014 to 2017)
    bool bMedium5c = false; // "medium5c" 0 after part III (2014 to 2017)
    TBonus33a nBonus33a = TBonus33a::ZaPoctamiRekreacia;
    int nNaStranu = 2;      // employees' columns a page of parts IV and V
    bool bEmailFax = false; // e-mail and fax in one element "emailFax" (2013)
    // The header of 2012 (that of the form of 2010 with the pages and employees of
    // parts IV and V): telephone and fax split into prefix and number, no heir.
    bool bHlavicka12 = false;
    // The rows from the year's sums taken as one, the settlements' row 2 as it
    // stands (2012), not month by month.
    bool bRocne = false;
  };
  // HLASENIEv23 from 2023, HLASENIEv22 of 2022, HLASENIEv21 of 2021, HLASENIEv19
  // of 2019 and 2020, HLASENIEv18 of 2018, HLASENIEv14 of 2017 (v17: rows 9 of
  // part IV and 8 of part V empty) and of 2014 to 2016 (v14), HLASENIEv13 of 2013
  // and Hlasenie-12 of 2012.
  static const TVerzia v23, v22, v21, v19, v18, v17, v14, v13, v12;

  static QStringList Riadky(const TREP_MZDHlasenieDanUdaje& u, const TVerzia& v);
  // The pages of a part of n employees: their columns a page, rounded up, and at
  // least one where an empty part has its page.
  static int Strany(qsizetype n, const TVerzia& v);
};
