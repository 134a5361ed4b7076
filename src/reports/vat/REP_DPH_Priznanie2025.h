#pragma once
#include "reports/vat/REP_DPH_Nacitanie.h"

#include <QStringList>

class TSYS_XmlRiadky;
struct TREP_DPH_Priznanie;

// The VAT return form from July 2025 ("DPHv25"): lines 01 to 37 and their lettered
// sub-lines. A sub-line's code and edit are 9000 + 10 × its main line + the place of
// its letter (line 01a: code 9011, edit R9011, element r01a).
class TREP_DPH_Priznanie2025 {
public:
  static QString Procedura() { return QStringLiteral("ksz.up_napocet_dph_priznanie_20250701"); }
  static QString Kod() { return QStringLiteral("DPHv25"); }
  // The 34 codes in the order of reading; the main rows of R18, R9181, R19 and R13
  // come before the rows added to them.
  static const QList<TREP_DPH_Nacitanie::TKrok>& Tabulka();
  // The 61 line elements in the order of the form ("r01", "r01a", ...).
  static const QStringList& Prvky();
  // The edit of a line element: "r01" → "R01", "r12c" → "R9123".
  static QString Edit(const QString& sPrvok);
  // "telo": the 61 lines with splneniePodmienok after r32.
  static void Telo(TSYS_XmlRiadky& x, const TREP_DPH_Riadky& riadky, bool bPodmienky);
  // The whole document: the header of the forms from 2018 and this form's body.
  static QStringList Xml(const TREP_DPH_Priznanie& p);
};
