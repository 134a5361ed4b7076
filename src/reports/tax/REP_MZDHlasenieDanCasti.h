#pragma once
#include "reports/tax/REP_MZDHlasenieDanRiadky.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <memory>

class TSYS_DataSet;

// The per-employee parts of the annual tax statement of a working year, read with
// one statement each over the whole client database, the year bound: part IV (the
// employees whose annual tax settlement was not carried out: a settlement counts
// as carried out when it is registered in the year after and has its day of
// execution), part V (the settlements carried out), and the children lists of the
// employees' columns. A failed statement raises its failure.
class TREP_MZDHlasenieDanCasti {
public:
  // The employees with gross income or a tax advance in the year, by surname,
  // first name and record number.
  static QList<TREP_MZDHlasenieDanCast4> Cast4(int nRok);
  // The settlements carried out, by surname and first name.
  static QList<TREP_MZDHlasenieDanCast5> Cast5(int nRok);
  // By employee, the lines of the list of the children with a tax bonus in the
  // year (at most the first four by their line): each child's birth number (a
  // girl's month raised by 50), name and the bonus months, box 00 "1" for the
  // whole year; an employee without such a child has no entry.
  static QHash<int, QStringList> ZoznamyDeti(int nRok);

  // Part III of the statements up to 2011, open on its first row: one row an
  // employee with gross income or a tax advance in the year, by surname, first
  // name and record number, with the employee's data (a null "datum_nar" for the
  // state of code "001", the stored one in "datum_nar_zobr"), the year's sums
  // "brutto", "doc", "bondan", "fondy", "dan", the employee's funds "fondy_zam",
  // the largest "deti", the months of income or tax as the bits of "mesiace",
  // "vykonane" and the employee premium "premia" (0 without a settlement).
  static std::unique_ptr<TSYS_DataSet> Cast3(int nRok);
};
