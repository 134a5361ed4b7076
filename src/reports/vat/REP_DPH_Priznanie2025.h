#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QMap>
#include <QStringList>

class TSYS_XmlRiadky;
struct TREP_DPH_Forma;
struct TREP_DPH_Priznanie;

// The VAT return form from July 2025 ("DPHv25"): lines 01 to 37 and their lettered
// sub-lines. A sub-line's code and edit are 9000 + 10 × its main line + the place of
// its letter (line 01a: code 9011, edit R9011, element r01a).
class TREP_DPH_Priznanie2025 {
public:
  // The procedure, the line dialog and the 34 codes in the order of reading: the
  // main rows of lines 18, 18a, 19 and 13 before the rows added to them.
  static const TREP_DPH_Forma& Forma();
  // The 61 line elements in the order of the form ("r01", "r01a", ...).
  static const QStringList& Prvky();
  // The edit of a line element: "r01" → "R01", "r12c" → "R9123".
  static QString Edit(const QString& sPrvok);
  // "telo": the 61 lines with splneniePodmienok after r32.
  static void Telo(TSYS_XmlRiadky& x, const QMap<QString, Currency>& aRiadky, bool bPodmienky);
  // The whole document: the header of the forms from 2018 and this form's body.
  static QStringList Xml(const TREP_DPH_Priznanie& p);
};
