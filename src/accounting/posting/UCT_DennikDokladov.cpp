/*
 * Assembles the SELECT text by looping over both sides and their coded columns, so each code in
 * the column list has its matching join. Nothing is run here and no WHERE is added.
 */
#include "accounting/posting/UCT_DennikDokladov.h"

#include <QStringList>

QString TUCT_DennikDokladov::Vyber(const QString& sDalsie, const QString& sSpojenia) {
  // The journal's coded columns of each side: the column after "md_" or "dal_".
  static const char* const aKody[] = {"ucet", "utvar", "okruh", "partner", "pracovnik", "stroj", "skpmat"};
  QStringList aStlpce{QStringLiteral("j.prv_doklad"), QStringLiteral("j.prv_riadok")}, aSpojenia;
  for (const char* sStrana : {"md", "dal"}) {
    for (const char* sKod : aKody) {
      // The one name is journal column, join alias and result prefix: md and ucet give
      // "md_ucet.refer AS md_ucet_refer", joined on j.md_ucet. The aliases must differ because the
      // same table is joined fourteen times; LEFT JOIN keeps lines with an empty dimension.
      const QString s = QLatin1String(sStrana) + u'_' + QLatin1String(sKod);
      aStlpce << s + QStringLiteral(".refer AS ") + s + QStringLiteral("_refer");
      aSpojenia << QStringLiteral("LEFT JOIN ksz.subjekty %1 ON %1.cislo_subjektu = j.%1").arg(s);
    }
    aStlpce << QStringLiteral("j.%1_parznak").arg(QLatin1String(sStrana));
  }
  aStlpce << QStringLiteral("j.suma") << QStringLiteral("j.mesiac") << QStringLiteral("j.prevzaty");
  QString s = QStringLiteral("SELECT ") + aStlpce.join(QStringLiteral(", ")) + sDalsie +
              QStringLiteral(" FROM ksz.dennik j ") + aSpojenia.join(u' ');
  if (!sSpojenia.isEmpty())
    s += u' ' + sSpojenia;
  return s;
}
