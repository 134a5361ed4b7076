#pragma once
#include "reports/tax/REP_MZDHlasenie2010.h"
#include "reports/tax/REP_MZDHlasenieDanUdaje.h"
#include "system/core/numbers_dates/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <array>

class TSYS_DataSet;

// The FDF files of the annual tax statement up to 2009 and of the form of 2010
// (2010 and 2011) over their two official forms: the statement (the employer, the kind, the yearly lines, the counts) and
// its attachment of four employees a page, thirty pages a file. Amounts go in
// pairs of fields, the whole part and the cents, empty for 0; a signed amount has
// a third field for its sign.
class TREP_MZDHlasenie2009Fdf {
public:
  // The statement form's data: the report dialog's header and the firm's data as
  // the annual statement has them (nDruh -1 when no kind is chosen; a null date is
  // an empty field), the tax office and the fax, the lines' totals T(0) to T(15),
  // the three single amounts of the review form and the counts.
  struct THlasenie {
    TREP_MZDHlasenieDanUdaje u;
    QString sUrad, sFax;
    std::array<Currency, 16> aSucty{};
    Currency nHR10, nHR11, nHRE;
    int nZamestnancov = 0, nStran = 0, nBonus = 0;
  };
  // An attachment file: the overall number of its first page and its bytes.
  struct TPriloha {
    int nPrvaStrana;
    QByteArray aObsah;
  };

  // The statement's file over the form at sFormular.
  static QByteArray Hlasenie(const THlasenie& h, const QString& sFormular);
  // The attachment files of the rows of t (part III's table, read from its first
  // row), the copy of the form of each at sKopia + its first page + ".pdf".
  static QList<TPriloha> Prilohy(TSYS_DataSet& t, const QString& sDic, const QString& sKopia);
  // The same of the form of 2010: its statement file (the 25 rows, the counts of
  // employees with a bonus and a premium) and its attachment files, where each
  // employee is a node of its page; sId the ID of the blank form ("<...><...>").
  static QByteArray Hlasenie2010(const TREP_MZDHlasenie2010::THlasenie& h, const QString& sFormular,
                                 const QString& sId);
  static QList<TPriloha> Prilohy2010(TSYS_DataSet& t, const QString& sDic, const QString& sKopia,
                                     const QString& sId);
  // The attachment's pages of n employees: four a page, a remainder one more.
  static int Strany(int n) { return (n + 3) / 4; }

  // The two fields of an amount: "2345" and "60" of 2 345,60; both empty for 0.
  static std::array<QString, 2> Par(const Currency& c);
  // The three fields of a signed amount: "-" or "+" (also for 0), then the pair of
  // its absolute value.
  static std::array<QString, 3> SoZnamienkom(const Currency& c);
};
