#include "system/data/navigation/SYS_PrehladKonfig.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

const QString sSumRiadok = QStringLiteral("-1");

TSumTyp SumTyp(qint64 n) { return n >= 0 && n <= 5 ? TSumTyp(n) : TSumTyp::None; }

int StoredSortOrder(int nSortOrder) { return nSortOrder == 1 || nSortOrder == 2 ? nSortOrder : 3; }

} // namespace

QList<TSYS_Connection::TRead> LayoutReads(int nTrieda) {
  const TSYS_Params params{{QStringLiteral("trieda"), nTrieda}, {QStringLiteral("atribut"), sSumRiadok}};
  // NULLS LAST: a column without a position comes after every positioned one, not first.
  return {{QStringLiteral("SELECT coalesce(sum_riadok, 'N') FROM ksz.prehlad_konfig "
                          "WHERE trieda = :trieda AND atribut = :atribut"),
           params, {}, {}},
          {QStringLiteral("SELECT atribut, coalesce(poradie, 0), coalesce(sirka, 0), coalesce(zobrazit, ''), "
                          "coalesce(poradie_group, -1), coalesce(poradie_sort, -1), coalesce(poradie_sort_order, 1), "
                          "coalesce(sum_typ, 0), coalesce(sum_group_typ, 0) "
                          "FROM ksz.prehlad_konfig WHERE trieda = :trieda AND atribut <> :atribut "
                          "ORDER BY poradie DESC NULLS LAST"),
           params, {}, {}}};
}

TGridLayout LoadLayout(int nTrieda) {
  TGridLayout layout;
  const QList<TSYS_Connection::TRead> aReads = LayoutReads(nTrieda);
  const TSYS_Result f = Work().Exec(aReads[0]);
  if (f.RowCount() == 1) {
    layout.bFooterKnown = true;
    layout.bFooter = f.AsString(0, 0) == QLatin1String("A");
  }

  const TSYS_Result r = Work().Exec(aReads[1]);
  for (int i = 0; i < r.RowCount(); ++i) {
    TGridColumnLayout c;
    c.sField = r.AsString(i, 0);
    c.nIndex = int(r.AsInteger(i, 1));
    c.nWidth = int(r.AsInteger(i, 2));
    c.bVisible = r.AsString(i, 3) == QLatin1String("A");
    c.nGroupIndex = int(r.AsInteger(i, 4));
    c.nSortIndex = int(r.AsInteger(i, 5));
    c.nSortOrder = StoredSortOrder(int(r.AsInteger(i, 6)));
    c.nSum = SumTyp(r.AsInteger(i, 7));
    c.nGroupSum = SumTyp(r.AsInteger(i, 8));
    layout.aColumns.append(c);
  }
  return layout;
}

bool SaveLayout(int nTrieda, const TGridLayout& layout) {
  if (SYS_Global->bReadOnly)
    return false;
  return SYS_ConnectionForm->RunInTransaction(QStringLiteral("Chyba pri zatváraní okna prehľadu !"), [&] {
      Work().Exec(QStringLiteral("DELETE FROM ksz.prehlad_konfig WHERE trieda = :trieda"),
                  {{QStringLiteral("trieda"), nTrieda}});
      for (const TGridColumnLayout& c : layout.aColumns)
        Work().Exec(QStringLiteral("INSERT INTO ksz.prehlad_konfig (trieda, atribut, poradie, sirka, zobrazit, hladat, "
                                   "poradie_group, poradie_sort, poradie_sort_order, sum_typ, sum_group_typ) "
                                   "VALUES (:trieda, :atribut, :poradie, :sirka, :zobrazit, 'N', :poradie_group, "
                                   ":poradie_sort, :poradie_sort_order, :sum_typ, :sum_group_typ)"),
                    {{QStringLiteral("trieda"), nTrieda},
                     {QStringLiteral("atribut"), c.sField},
                     {QStringLiteral("poradie"), c.nIndex},
                     {QStringLiteral("sirka"), qMax(c.nWidth, 5)},
                     {QStringLiteral("zobrazit"), c.bVisible ? QStringLiteral("A") : QStringLiteral("N")},
                     {QStringLiteral("poradie_group"), c.nGroupIndex},
                     {QStringLiteral("poradie_sort"), c.nSortIndex},
                     {QStringLiteral("poradie_sort_order"), StoredSortOrder(c.nSortOrder)},
                     {QStringLiteral("sum_typ"), int(c.nSum)},
                     {QStringLiteral("sum_group_typ"), int(c.nGroupSum)}});
      Work().Exec(QStringLiteral("INSERT INTO ksz.prehlad_konfig (trieda, atribut, zobrazit, sum_riadok) "
                                 "VALUES (:trieda, :atribut, '', :sum_riadok)"),
                  {{QStringLiteral("trieda"), nTrieda},
                   {QStringLiteral("atribut"), sSumRiadok},
                   {QStringLiteral("sum_riadok"), layout.bFooter ? QStringLiteral("A") : QStringLiteral("N")}});
  });
}
