/*
 * Turns a list's designed SELECT, held as lines, into the statement for one request, and checks
 * designs against the rules this rewriting relies on. BuildListSql finds or makes a WHERE line,
 * appends the folder, year, class and user conditions to it, then replaces the ORDER BY. The
 * search is by plain, case-sensitive text, so the layout of the design's lines matters.
 */
#include "system/data/SYS_ListSql.h"

namespace {

// The search runs from the end, so WHERE lines further up, as in a subselect, are passed over.
int LastLineWith(const QStringList& a, const QString& sWord) {
  for (qsizetype i = a.size() - 1; i >= 0; --i)
    if (a[i].contains(sWord))
      return int(i);
  return -1;
}

QString Rok(QString s, const QString& sRok) { return s.replace(QStringLiteral(":AKTROK:"), sRok); }

} // namespace

QStringList BuildListSql(const QStringList& aDesign, const TListSqlRequest& r) {
  QStringList a = aDesign;
  int nWhere = LastLineWith(a, QStringLiteral("WHERE"));
  if (nWhere == 0)
    nWhere = -1;
  const int nOrder = LastLineWith(a, QStringLiteral("ORDER"));
  QString sExtra;
  if (nWhere >= 0) {
    if (r.nZlozka > 0)
      sExtra = QStringLiteral(" AND (subjekty.zlozka = %1) ").arg(r.nZlozka);
  } else {
    // Even without a folder a condition is written, so that the later " AND ..." pieces have
    // something to follow.
    const QString sLine = r.nZlozka > 0 ? QStringLiteral("WHERE (subjekty.zlozka = %1) ").arg(r.nZlozka)
                                        : QStringLiteral("WHERE (subjekty.zlozka <> 0) ");
    // The new WHERE line goes in front of the ORDER line, since conditions after it would be
    // invalid SQL.
    if (nOrder >= 0) {
      const QString sOrderLine = a[nOrder];
      a = a.mid(0, nOrder);
      a.append(sLine);
      nWhere = int(a.size()) - 1;
      a.append(sOrderLine);
    } else {
      a.append(sLine);
      nWhere = int(a.size()) - 1;
    }
  }
  // For year 2024 this gives "rok <= 2024" with bPredchadzajuce and "rok = 2024" without.
  if (r.bPodlaObdobia)
    sExtra += QStringLiteral(" AND (subjekty.rok %1= %2) ")
                  .arg(r.bPredchadzajuce ? QStringLiteral("<") : QString(), QString::number(r.sRok.toInt()));
  // The filters are joined on as they stand, so each must bring its own leading AND.
  sExtra += Rok(r.sClassFilter, r.sRok) + Rok(r.sUserFilter, r.sRok);
  a[nWhere] += sExtra;
  QString sText = a.join(QLatin1Char('\n'));
  // Cuts at the first ORDER BY, which is why the rules below allow just one, on the last line.
  const qsizetype nCut = sText.indexOf(QStringLiteral("ORDER BY"));
  if (nCut >= 0)
    sText.truncate(nCut);
  sText = sText.trimmed() + QStringLiteral("\nORDER BY ") + r.sOrderField;
  return sText.split(QLatin1Char('\n'));
}

QStringList CheckListSqlRules(const QStringList& aDesign) {
  QStringList aBroken;
  const QString sText = aDesign.join(QLatin1Char('\n'));
  if (!sText.contains(QStringLiteral("LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ")))
    aBroken.append(QStringLiteral("the register is not joined as \"LEFT OUTER JOIN ksz.subjekty subjekty ON "
                                  "subjekty.cislo_subjektu = ...\""));
  if (!sText.contains(QStringLiteral("subjekty.refer")) || !sText.contains(QStringLiteral("subjekty.nazov")))
    aBroken.append(QStringLiteral("subjekty.refer and subjekty.nazov are not selected"));
  if (!sText.contains(QStringLiteral("cislo_subjektu")))
    aBroken.append(QStringLiteral("no column cislo_subjektu"));
  if (sText.count(QStringLiteral("ORDER BY")) != 1 || !aDesign.value(aDesign.size() - 1).contains(QStringLiteral("ORDER BY")))
    aBroken.append(QStringLiteral("not exactly one ORDER BY, on the last line"));
  if (sText.contains(QStringLiteral("order by")) && sText.count(QStringLiteral("ORDER BY")) == 0)
    aBroken.append(QStringLiteral("the outer ORDER BY is not in capitals"));
  return aBroken;
}
