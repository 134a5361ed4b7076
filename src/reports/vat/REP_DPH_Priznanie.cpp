#include "reports/vat/REP_DPH_Priznanie.h"

Currency TREP_DPH_Priznanie::Riadok(int nRiadok) const {
  return aRiadky.value(QStringLiteral("R%1").arg(nRiadok, 2, 10, QLatin1Char('0')));
}

QString TREP_DPH_Priznanie::Obdobie() const {
  QString s = QString::number(nRok);
  if (nMesiac > 0)
    s += QStringLiteral("M%1").arg(nMesiac, 2, 10, QLatin1Char('0'));
  else if (nStvrtrok > 0)
    s += QStringLiteral("Q%1").arg(nStvrtrok);
  return sDruh.isEmpty() ? s : s + u'_' + sDruh;
}
