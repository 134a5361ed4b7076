#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QByteArray>
#include <QString>

struct TREP_DPH_Priznanie;

// The print of the VAT return of 2016 and 2017 over the tax authority's PDF forms:
// the FDF files of the return and of its companion sheet.
class TREP_DPH_PriznanieFdf {
public:
  // The return (form "dph12_vyk.pdf" at sFormular): the header, every line split
  // into its whole euros and cents, the difference lines with a sign field.
  static QByteArray Vykaz(const TREP_DPH_Priznanie& p, const QString& sFormular);
  // The companion sheet (form "dph12_pot.pdf"): period, kind, firm and the result
  // lines 31, 32 and 34 whole.
  static QByteArray Potvrdenie(const TREP_DPH_Priznanie& p, const QString& sFormular);

  // An amount as the form's two fields: the whole part with its sign and the two
  // decimals ("-1234", "56"); both empty for zero in cents.
  static QString Cele(const Currency& c);
  static QString Desatinne(const Currency& c);
};
