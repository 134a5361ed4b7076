#include "system/data/connection/SYS_CitaniaSpolu.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_SqlText.h"

namespace {

const QString sZnacka = QStringLiteral("kolmar_r");

} // namespace

// Each read behind a marker column of its own, so that it keeps its columns' names
// and types, and a missing row reads as none. A LEFT JOIN is run after the row it
// joins, and each read refers to the one before it, which keeps the planner from
// taking them in another order: the rows are locked in the order of the reads. The
// rows of the last come in its order, the one row of r and of the others on each.
TSYS_CitaniaSpolu::TSYS_CitaniaSpolu(TSYS_Connection::TRead& r, QList<TSYS_Connection::TRead> aJedno,
                                     std::optional<TSYS_Connection::TRead> mnohe)
    : aCitania(std::move(aJedno)), bMnohe(mnohe.has_value()) {
  if (mnohe)
    aCitania.append(std::move(*mnohe));
  if (aCitania.isEmpty())
    return;
  QString s = QStringLiteral("SELECT * FROM (%1) kolmar_h").arg(r.sStatement);
  for (qsizetype i = 0; i < aCitania.size(); ++i) {
    const TSqlText t = TSqlText::Parse(aCitania[i].sStatement);
    QString sCitanie = t.sSql;
    // Its parameters named apart from the others'; $10 before $1.
    for (qsizetype n = t.aNames.size(); n >= 1; --n) {
      const QString sMeno = QStringLiteral("kolmar_%1_%2").arg(i).arg(t.aNames[n - 1]);
      sCitanie.replace(QLatin1Char('$') + QString::number(n), QLatin1Char(':') + sMeno);
      r.params.Set(sMeno, aCitania[i].params.Value(t.aNames[n - 1]));
    }
    const QString sPred =
        i == 0 ? QString()
               : QStringLiteral(" WHERE kolmar_%1.%2 IS NOT DISTINCT FROM kolmar_%1.%2").arg(i - 1).arg(sZnacka);
    s += QStringLiteral(" LEFT JOIN LATERAL (SELECT true AS %1, x.* FROM (%2) x%3) kolmar_%4 ON true")
             .arg(sZnacka, sCitanie, sPred)
             .arg(i);
  }
  r.sStatement = s;
}

void TSYS_CitaniaSpolu::Rozdel(TSYS_Connection& c, TSYS_Connection::TRead& r) const {
  if (aCitania.isEmpty() || r.error)
    return;
  const TSYS_Result v = r.result;
  QList<int> aZnacky;
  for (int k = 0; k < v.ColumnCount(); ++k)
    if (v.ColumnName(k) == sZnacka)
      aZnacky << k;
  if (aZnacky.size() != aCitania.size())
    throw EKolmar(QStringLiteral("Čítania jedného príkazu sa nedajú rozdeliť !"));
  const QList<int> aPrvy = v.RowCount() > 0 ? QList<int>{0} : QList<int>();
  r.result = v.Vyrez(0, aZnacky[0], aPrvy);
  if (v.RowCount() == 0)
    return;
  for (qsizetype i = 0; i < aCitania.size(); ++i) {
    const int nDalsia = i + 1 < aZnacky.size() ? aZnacky[i + 1] : v.ColumnCount();
    const bool bVsetky = bMnohe && i + 1 == aCitania.size();
    QList<int> aRiadky;
    for (int n = 0; n < (bVsetky ? v.RowCount() : 1); ++n)
      if (!v.IsNull(n, aZnacky[i]))
        aRiadky << n;
    c.KeepAnswer({aCitania[i].sStatement, aCitania[i].params,
                  v.Vyrez(aZnacky[i] + 1, nDalsia - aZnacky[i] - 1, aRiadky), {}});
  }
}
