/*
 * Rebuilds one year's journal as one line per group of the columns listed by
 * TUCT_UpravaDennika::Stlpce(). That list drives the grouping, the insert columns and the
 * parameter names, so a change there needs no edit here.
 */
#include "accounting/posting/UpravaDennikaPoRiadkoch.h"

#include "accounting/posting/UCT_UpravaDennika.h"
#include "system/core/numbers_dates/Currency.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <algorithm>

void TUpravaDennikaPoRiadkoch::Prebuduj(int nRok, int nUzivatel) {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const QStringList& aStlpce = TUCT_UpravaDennika::Stlpce();
  const QString sStlpce = aStlpce.join(QStringLiteral(", "));
  const TSYS_Params rok{{QStringLiteral("rok"), nRok}};
  // Has to run before the deletes below, which remove the rows it sums. The sort decides which
  // group gets which code, and the sum stands after the group columns, at index aStlpce.size().
  const TSYS_Result skupiny = c.Exec(
      QStringLiteral("SELECT %1, sum(coalesce(suma, 0)) FROM ksz.dennik d JOIN ksz.subjekty s USING (cislo_subjektu) "
                     "WHERE s.rok = :rok GROUP BY %1 ORDER BY %1")
          .arg(sStlpce),
      rok);
  const TSYS_Result riadky = c.Exec(
      QStringLiteral("SELECT cislo_subjektu FROM ksz.dennik d JOIN ksz.subjekty s USING (cislo_subjektu) WHERE s.rok = :rok"),
      rok);
  for (int i = 0; i < riadky.RowCount(); ++i) {
    const TSYS_Params cislo{{QStringLiteral("c"), riadky.Value(i, 0)}};
    c.Exec(QStringLiteral("DELETE FROM ksz.dennik WHERE cislo_subjektu = :c"), cislo);
    c.Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE cislo_subjektu = :c"), cislo);
  }
  const QString sMaska = c.Value(QStringLiteral("SELECT maska FROM ksz.zlozky WHERE cislo_zlozky = 23")).toString();
  // At least six digits: four # in the mask still give 000001, eight give 00000001. A longer code
  // is not cut.
  const int nSirka = std::max(6, int(sMaska.count(QLatin1Char('#'))));
  QStringList aParametre;
  for (const QString& s : aStlpce)
    aParametre << QLatin1Char(':') + s;
  const int nSuma = int(aStlpce.size());
  qint64 nKod = 1;
  for (int j = 0; j < skupiny.RowCount(); ++j) {
    // A sum of 0.004 rounds to 0.00 and is skipped, 0.005 rounds to 0.01 and stays. Skipping
    // leaves no gap, as nKod grows only after an insert.
    if (skupiny.AsCurrency(j, nSuma).RoundHalfUp(2) == Currency())
      continue;
    const int nCislo =
        c.Value(QStringLiteral("INSERT INTO ksz.subjekty (rok, refer, nazov, zlozka, datum_vzniku, datum_zmeny, vytvoril, "
                               "zmenil) VALUES (:rok, :refer, '', 23, localtimestamp, localtimestamp, :u, :u) "
                               "RETURNING cislo_subjektu"),
                {{QStringLiteral("rok"), nRok},
                 {QStringLiteral("refer"), QString::number(nKod).rightJustified(nSirka, QLatin1Char('0'))},
                 {QStringLiteral("u"), nUzivatel}})
            .toInt();
    // The sum goes in as it was read; the rounding above only decides whether the group is kept.
    TSYS_Params riadok{{QStringLiteral("cislo"), nCislo}, {QStringLiteral("suma"), QString::fromUtf8(skupiny.Raw(j, nSuma))}};
    for (int k = 0; k < nSuma; ++k)
      riadok.Set(aStlpce[k], QString::fromUtf8(skupiny.Raw(j, k)));
    c.Exec(QStringLiteral("INSERT INTO ksz.dennik (cislo_subjektu, %1, suma, d_odovzd) VALUES (:cislo, %2, :suma, "
                          "current_date)")
               .arg(sStlpce, aParametre.join(QStringLiteral(", "))),
           riadok);
    ++nKod;
  }
}
