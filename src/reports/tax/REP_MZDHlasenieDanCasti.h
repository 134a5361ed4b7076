#pragma once
#include "reports/tax/REP_MZDHlasenieDanRiadky.h"

#include <QHash>
#include <QList>
#include <QStringList>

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
};
