#pragma once
#include "reports/tax/REP_MZDHlasenieDanUdaje.h"
#include "system/core/numbers_dates/Currency.h"

#include <QList>
#include <QStringList>
#include <array>
#include <utility>

class TSYS_DataSet;
class TSYS_XmlRiadky;

// The annual tax statement of the form of 2010 (used for every year up to 2011):
// 25 summary rows of the year's sums, reviewed in TMZD_HlasenieVstForm10, and the
// employees of part III's table (tblCast3) four to a page. The same data fill the
// e-filing XML "Hlasenie-10" and the print of the official form.
class TREP_MZDHlasenie2010 {
public:
  // The year's sums the rows come from.
  struct TSumy {
    Currency nDan;        // tax advances
    Currency nZuctovanie; // deductions of wage type "470", the settlements' results
    Currency nBonus;      // tax bonus paid out
    Currency nPremia;     // employee premiums of the settlements registered in the year
    Currency nZrazkou;    // tax withheld at source: December before and January to November
  };
  // What the statement is written from: the header, aVstup (0 the income of the
  // employees listed, 1 to 25 the rows 1 to 17 and A to H as reviewed), the counts.
  struct THlasenie {
    TREP_MZDHlasenieDanUdaje u;
    std::array<Currency, 26> aVstup{};
    int nZam = 0, nZamBon = 0, nZamPrem = 0;
    int Strany() const { return (nZam + 3) / 4; }
  };

  // The year's sums of working year nRok, read in one statement.
  static TSumy Sumy(int nRok);
  // The rows 1 to 25 (index 0 stays 0) computed from the year's sums.
  static std::array<Currency, 26> Riadky(const TSumy& s);
  // The XML lines: every value in a CDATA section but datumDDP, the employees of t
  // (read from its first row) in pages of four, a page's free column a filler.
  static QStringList Xml(const THlasenie& h, TSYS_DataSet& t);
  // The header of the forms of 2010 and 2012: the kind first, telephone and fax
  // split into prefix and number, the date of preparation in three elements, the
  // form's counts (element, value) before the date of the declaration.
  static void Hlavicka(TSYS_XmlRiadky& x, const TREP_MZDHlasenieDanUdaje& u,
                       const QList<std::pair<QString, QString>>& aPocty);
};
