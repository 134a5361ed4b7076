#include "accounting/posting/UCT_InterneUctovanie.h"

#include "accounting/posting/UCT_UctRiadky.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/datasets/SYS_DataSet.h"

QList<TUctRiadok> UctujInternyDoklad(TSYS_DataSet& h, TSYS_DataSet& p) {
  // Nothing to post: the engine refuses the document with its own message.
  if (p.IsEmpty())
    throw EAbort();
  const int nCislo = h.FieldByName(QStringLiteral("cislo_subjektu")).AsInteger();
  const QDateTime dDatum(h.FieldByName(QStringLiteral("datum")).AsDate(), QTime(0, 0));
  const auto pole = [&](const QString& s) { return p.FieldByName(s).Value(); };
  QList<TUctRiadok> aRiadky;
  for (p.First(); !p.Eof(); p.Next()) {
    TUctRiadok r;
    r.nDoklad = nCislo;
    r.nRiadok = p.FieldByName(QStringLiteral("riadok")).AsInteger();
    r.md = TUCT_UctRiadky::CitajStranu(QStringLiteral("md"), pole);
    r.dal = TUCT_UctRiadky::CitajStranu(QStringLiteral("dal"), pole);
    r.nSuma = p.FieldByName(QStringLiteral("suma")).AsCurrency();
    r.dDatum = dDatum;
    aRiadky << r;
  }
  return aRiadky;
}
