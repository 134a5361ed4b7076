#pragma once
#include "reports/vat/REP_DPH_Nacitanie.h"

#include <QStringList>

class TSYS_XmlRiadky;
struct TREP_DPH_Priznanie;

// The VAT return form of 2021 ("DPHv21", periods from 2021 to June 2025): how its
// procedure's rows fill its 37 lines, and its XML body.
class TREP_DPH_Priznanie2021 {
public:
  static QString Procedura() { return QStringLiteral("ksz.up_napocet_dph_priznanie_20210101"); }
  static QString Kod() { return QStringLiteral("DPHv21"); }
  // The 19 codes in the order of reading; the main rows of R13, R18 and R19 come
  // before the rows added to them.
  static const QList<TREP_DPH_Nacitanie::TKrok>& Tabulka();
  // "telo": r01 to r32, splneniePodmienok, r33 to r37.
  static void Telo(TSYS_XmlRiadky& x, const TREP_DPH_Riadky& riadky, bool bPodmienky);
  // The whole document: the header of the forms from 2018 and this form's body.
  static QStringList Xml(const TREP_DPH_Priznanie& p);
};
