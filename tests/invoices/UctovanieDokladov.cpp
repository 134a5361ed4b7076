/*
 * Runs an overview's posting function over chosen documents and reads the resulting journal lines
 * back as text that tests can compare.
 */
#include "invoices/UctovanieDokladov.h"

#include "support/FunctionLog.h"

#include "system/core/runtime/SYS_AuditLog.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

QString ZauctujDoklady(const QString& sPrehlad, int nTrieda, int nZlozka, const QList<int>& aDoklady,
                       const QString& sFunkcia) {
  auto p = TSYS_PrehladRegistry::Instance().Create(sPrehlad);
  p->nTriedaG = nTrieda;
  p->nZlozkaG = nZlozka;
  p->aSubjekty = aDoklady;
  // The selection is passed as a list and a separate count, which must agree.
  p->nPocetSub = int(aDoklady.size());
  p->nFunkciaN = sFunkcia;
  return BehFunkcie(*p);
}

QStringList DennikDokladu(TSYS_Connection& c, int nDoklad) {
  // One template serves both sides, filled with md or dal. Missing partner, unit and activity
  // become empty text to keep their places, then trailing slashes are cut: 311//// becomes 311.
  const QString sStrana = QStringLiteral(
      "rtrim(concat_ws('/', (SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = d.%1_ucet), "
      "coalesce((SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = nullif(d.%1_partner, 0)), ''), d.%1_parznak, "
      "coalesce((SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = nullif(d.%1_utvar, 0)), ''), "
      "coalesce((SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = nullif(d.%1_okruh, 0)), '')), '/')");
  const TSYS_Result r = c.Exec(
      QStringLiteral("SELECT concat_ws('|', d.prv_riadok, %1, %2, d.suma::numeric(19, 2), to_char(d.datum, 'YYYY-MM-DD')) "
                     "FROM ksz.dennik d WHERE d.prv_doklad = :d ORDER BY 1")
          .arg(sStrana.arg(QStringLiteral("md")), sStrana.arg(QStringLiteral("dal"))),
      {{QStringLiteral("d"), nDoklad}});
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << r.AsString(i, 0);
  return a;
}
