/*
 * Produces an overview's final SELECT by editing the lines of its design text, without parsing
 * SQL. BuildListSql finds the outer WHERE line or inserts one, appends the folder, year and filter
 * conditions to that single line, and only then replaces the ordering. CheckListSqlRules tests a
 * design for the texts this editing relies on; BuildListSql does not call it, so a design has to
 * be checked separately.
 */
#include "system/data/navigation/SYS_ListSql.h"

namespace {

int LastLineWith(const QStringList& a, const QString& sWord) {
  for (qsizetype i = a.size() - 1; i >= 0; --i)
    if (a[i].contains(sWord))
      return int(i);
  return -1;
}

// The last line holding the outer query's WHERE: one outside every parenthesis, so
// that a joined subquery's own WHERE (a lateral sum of the document's VAT records)
// never takes the list's conditions.
int OuterWhereLine(const QStringList& a) {
  // The depth carries over from line to line, so a subquery opened on one line and closed several
  // lines later hides its own WHERE throughout.
  int nDepth = 0, nLine = -1;
  for (qsizetype i = 0; i < a.size(); ++i) {
    const QString& s = a[i];
    for (qsizetype j = 0; j < s.size(); ++j) {
      if (s[j] == QLatin1Char('('))
        ++nDepth;
      else if (s[j] == QLatin1Char(')'))
        --nDepth;
      else if (nDepth == 0 && s.mid(j, 5) == QLatin1String("WHERE"))
        nLine = int(i);
    }
  }
  return nLine;
}

QString Rok(QString s, const QString& sRok) { return s.replace(QStringLiteral(":AKTROK:"), sRok); }

} // namespace

QStringList BuildListSql(const QStringList& aDesign, const TListSqlRequest& r) {
  QStringList a = aDesign;
  int nWhere = OuterWhereLine(a);
  if (nWhere == 0)
    nWhere = -1;
  const int nOrder = LastLineWith(a, QStringLiteral("ORDER"));
  const QString sZlozky =
      r.nZlozka > 0   ? QStringLiteral("(subjekty.zlozka = %1) ").arg(r.nZlozka)
      : r.nTrieda > 0 ? QStringLiteral("(subjekty.zlozka IN (SELECT cislo_zlozky FROM ksz.zlozky WHERE trieda = %1)) ")
                            .arg(r.nTrieda)
                      : QString();
  QString sExtra;
  if (nWhere >= 0) {
    if (!sZlozky.isEmpty())
      sExtra = QStringLiteral(" AND ") + sZlozky;
  } else {
    // The conditions added further down begin with AND, so the new WHERE needs a first condition
    // even when neither a folder nor a class is given.
    const QString sLine =
        QStringLiteral("WHERE ") + (sZlozky.isEmpty() ? QStringLiteral("(subjekty.zlozka <> 0) ") : sZlozky);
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
  // For the year 2020 this gives "subjekty.rok = 2020", or "<= 2020" with earlier years included.
  // A year that is not a number becomes 0.
  if (r.bPodlaObdobia)
    sExtra += QStringLiteral(" AND (subjekty.rok %1= %2) ")
                  .arg(r.bPredchadzajuce ? QStringLiteral("<") : QString(), QString::number(r.sRok.toInt()));
  sExtra += Rok(r.sClassFilter, r.sRok) + Rok(r.sUserFilter, r.sRok);
  a[nWhere] += sExtra;
  QString sText = a.join(QLatin1Char('\n'));
  // Everything from the first ORDER BY on is lost, even one inside a subquery, which is why the
  // rules below allow just one, on the last line.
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
  // value() yields an empty string for an empty design, so that case is reported as a broken rule
  // instead of reading out of range.
  if (sText.count(QStringLiteral("ORDER BY")) != 1 || !aDesign.value(aDesign.size() - 1).contains(QStringLiteral("ORDER BY")))
    aBroken.append(QStringLiteral("not exactly one ORDER BY, on the last line"));
  if (sText.contains(QStringLiteral("order by")) && sText.count(QStringLiteral("ORDER BY")) == 0)
    aBroken.append(QStringLiteral("the outer ORDER BY is not in capitals"));
  return aBroken;
}
