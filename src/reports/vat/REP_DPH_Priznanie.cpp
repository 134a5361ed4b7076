#include "reports/vat/REP_DPH_Priznanie.h"

#include "reports/vat/REP_DPH_PopisVST.h"

Currency TREP_DPH_Priznanie::Riadok(int nRiadok) const {
  return aRiadky.value(TREP_DPH_PopisVST::Meno(nRiadok));
}

QString TREP_DPH_Priznanie::Obdobie() const {
  QString s = QString::number(nRok);
  if (nMesiac > 0)
    s += QStringLiteral("M%1").arg(nMesiac, 2, 10, QLatin1Char('0'));
  else if (nStvrtrok > 0)
    s += QStringLiteral("Q%1").arg(nStvrtrok);
  return sDruh.isEmpty() ? s : s + u'_' + sDruh;
}
