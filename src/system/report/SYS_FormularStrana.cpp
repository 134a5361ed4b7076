/*
 * Collects the lines of a form and turns them into a dataset with one record per line. Riadok
 * returns the object itself, so calls can be chained. Data builds a new dataset from the lines
 * added so far, leaves it on its first record and hands it to the caller to own.
 */
#include "system/report/SYS_FormularStrana.h"

QString TSYS_FormularStrana::Adresa(const QString& sUlica, const QString& sCislo, const QString& sPsc,
                                    const QString& sObec) {
  QStringList a;
  // The outer trim drops the joining space when one half is missing: no street and number "5" give
  // "5". An entirely empty pair is skipped, so no stray comma appears.
  for (const QString& s : {(sUlica.trimmed() + u' ' + sCislo.trimmed()).trimmed(),
                           (sPsc.trimmed() + u' ' + sObec.trimmed()).trimmed()})
    if (!s.isEmpty())
      a.append(s);
  return a.join(QStringLiteral(", "));
}

TSYS_FormularStrana& TSYS_FormularStrana::Riadok(const QString& sRiadok, const QString& sText,
                                                 const QStringList& aHodnoty) {
  aRiadky.append({sRiadok, sText, aHodnoty});
  return *this;
}

std::unique_ptr<TSYS_DataSet> TSYS_FormularStrana::Data() const {
  auto p = std::make_unique<TSYS_DataSet>(nullptr, QStringLiteral("Master Data"));
  p->AddField(QStringLiteral("riadok"), TFieldType::String, 10);
  p->AddField(QStringLiteral("text"), TFieldType::String, 250);
  for (int i = 1; i <= nStlpcov; ++i)
    p->AddField(QStringLiteral("s%1").arg(i), TFieldType::String, 40);
  p->CreateDataSet();
  for (const TRiadok& r : aRiadky) {
    p->Append();
    p->FieldByName("riadok").SetAsString(r.sRiadok);
    p->FieldByName("text").SetAsString(r.sText);
    // value(i) yields an empty string past the list's end: two values leave s3 and s4 empty.
    for (int i = 0; i < nStlpcov; ++i)
      p->FieldByName(QStringLiteral("s%1").arg(i + 1)).SetAsString(r.aHodnoty.value(i));
    p->Post();
  }
  p->First();
  return p;
}
