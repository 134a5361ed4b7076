#pragma once
#include <QString>

// The journal lines of posted documents as the posting vouchers print them (alias
// j): the source document and line, for each side (md_, dal_) the codes of the
// account, unit, activity, partner, employee, machine and material group
// (<side>_<column>_refer) and the pairing mark as stored, the amount, the month and
// the taken-over flag.
class TUCT_DennikDokladov {
public:
  // "SELECT <those columns><sDalsie> FROM ksz.dennik j <the joins of the codes>
  // <sSpojenia>"; sDalsie begins with ", " when not empty.
  static QString Vyber(const QString& sDalsie = QString(), const QString& sSpojenia = QString());
};
