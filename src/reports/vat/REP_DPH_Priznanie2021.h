#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QMap>
#include <QStringList>

class TSYS_XmlRiadky;
struct TREP_DPH_Forma;
struct TREP_DPH_Priznanie;

// The VAT return form of 2021 ("DPHv21", periods from 2021 to June 2025): how its
// procedure's rows fill its 37 lines, and its XML.
class TREP_DPH_Priznanie2021 {
public:
  // The procedure, the line dialog and the 19 codes in the order of reading: the
  // main rows of lines 13, 18 and 19 before the rows added to them.
  static const TREP_DPH_Forma& Forma();
  // "telo": r01 to r32, splneniePodmienok, r33 to r37.
  static void Telo(TSYS_XmlRiadky& x, const QMap<QString, Currency>& aRiadky, bool bPodmienky);
  // The whole document: the header of the forms from 2018 and this form's body.
  static QStringList Xml(const TREP_DPH_Priznanie& p);
};
