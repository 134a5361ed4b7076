/*
 * Reads and writes a class's column layout in ksz.prehlad_konfig and remembers, per thread, the
 * layout last read, stored or shown for each class. LoadLayout fills that memory, LayoutShown
 * replaces the entry with what the window really displayed, and SaveChangedLayout compares a
 * closing window with it to skip a needless write. SaveLayout drops the entry before writing and
 * puts it back only after success. Width and sort order are normalised by the same rules when
 * storing, remembering and comparing, so these places must change together.
 */
#include "system/data/navigation/SYS_PrehladKonfig.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/session/SYS_ZoznamySedenia.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

const QString sSumRiadok = QStringLiteral("-1");

// The number comes from the table, so its range is checked before the cast: 3 becomes TSumTyp(3),
// while 9 or -1 becomes None.
TSumTyp SumTyp(qint64 n) { return n >= 0 && n <= 5 ? TSumTyp(n) : TSumTyp::None; }

// Folds whatever is not 1 or 2 into 3, so that 0, 3 and 7 count as the same order when read,
// stored or compared.
int StoredSortOrder(int nSortOrder) { return nSortOrder == 1 || nSortOrder == 2 ? nSortOrder : 3; }

// The layout per class as this session last read or stored it.
struct TCitane {
  quint64 nSession = 0;
  QHash<int, TGridLayout> mRozlozenia;
};

QHash<int, TGridLayout>& Citane() {
  // One map per thread, so no lock is needed, but a layout stored on one thread is unknown to
  // another. The map is emptied when the connection's session number changes, so that layouts of
  // an earlier login are not compared with this one's.
  thread_local TCitane s;
  const quint64 nSession = Work().Session();
  if (s.nSession != nSession) {
    s.mRozlozenia.clear();
    s.nSession = nSession;
  }
  return s.mRozlozenia;
}

// What a LoadLayout would read back once SaveLayout stored layout.
TGridLayout AkoUlozene(const TGridLayout& layout) {
  TGridLayout ulozene = layout;
  // SaveLayout writes exactly one footer row each time, so a read after it would find the footer
  // known.
  ulozene.bFooterKnown = true;
  for (TGridColumnLayout& c : ulozene.aColumns) {
    // A shown width of 3 is remembered as 5, which equals the qMax(3, 5) that LayoutAsStored
    // compares with.
    c.nWidth = qMax(c.nWidth, 5);
    c.nSortOrder = StoredSortOrder(c.nSortOrder);
  }
  return ulozene;
}

} // namespace

QList<TSYS_Connection::TRead> LayoutReads(int nTrieda) {
  // Both reads share these parameters: the first takes the '-1' row, the second excludes it.
  // LoadLayout picks them by position, so the order of the two in the list matters.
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
  // Kept for the session: a look-up window opened for every code picked reads them.
  const TSYS_Result f = TSYS_ZoznamySedenia::Citaj(aReads[0]);
  // With no such row, or with several, both footer fields keep the values of a new TGridLayout.
  if (f.RowCount() == 1) {
    layout.bFooterKnown = true;
    layout.bFooter = f.AsString(0, 0) == QLatin1String("A");
  }

  const TSYS_Result r = TSYS_ZoznamySedenia::Citaj(aReads[1]);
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
  // Remembered even when the class has no rows; LayoutShown may then replace the entry with the
  // layout displayed.
  Citane().insert(nTrieda, layout);
  return layout;
}

bool LayoutAsStored(const TGridLayout& ulozene, const TGridLayout& layout) {
  // An unknown footer counts as a difference, as does a different number of columns.
  if (!ulozene.bFooterKnown || ulozene.bFooter != layout.bFooter || ulozene.aColumns.size() != layout.aColumns.size())
    return false;
  // Columns are matched by name, so their order does not matter. The pointers lead into ulozene,
  // which outlives the map.
  QHash<QString, const TGridColumnLayout*> mUlozene;
  for (const TGridColumnLayout& c : ulozene.aColumns)
    mUlozene.insert(c.sField, &c);
  // Repeated names collapse into one entry: stored columns A, A, B give a map of 2 against a list
  // of 3, and the layout counts as different.
  if (mUlozene.size() != ulozene.aColumns.size())
    return false;
  for (const TGridColumnLayout& c : layout.aColumns) {
    const TGridColumnLayout* u = mUlozene.value(c.sField);
    if (!u || u->nIndex != c.nIndex || u->nWidth != qMax(c.nWidth, 5) || u->bVisible != c.bVisible ||
        u->nGroupIndex != c.nGroupIndex || u->nSortIndex != c.nSortIndex ||
        u->nSortOrder != StoredSortOrder(c.nSortOrder) || u->nSum != c.nSum || u->nGroupSum != c.nGroupSum)
      return false;
  }
  return true;
}

bool SaveChangedLayout(int nTrieda, const TGridLayout& layout) {
  // This is the same map that SaveLayout changes, so the found entry is used only in the condition
  // and not after the call below.
  const QHash<int, TGridLayout>& m = Citane();
  if (const auto it = m.constFind(nTrieda); it != m.constEnd() && LayoutAsStored(*it, layout))
    return true;
  return SaveLayout(nTrieda, layout);
}

bool SaveLayout(int nTrieda, const TGridLayout& layout) {
  // Refused without a report, and before the remembered entry is touched.
  if (SYS_Global->bReadOnly)
    return false;
  // Forgotten before the write: after a failed transaction nothing is remembered, so the next
  // SaveChangedLayout writes again rather than comparing with an old entry.
  Citane().remove(nTrieda);
  // The class's rows are replaced by one statement, its rows bound as one list (the
  // columns' texts as texts, so that the table's lengths still refuse a long name):
  // a window's first layout is then one trip, not one a column.
  QJsonArray aRiadky;
  for (const TGridColumnLayout& c : layout.aColumns)
    aRiadky.append(QJsonObject{{QStringLiteral("atribut"), c.sField},
                               {QStringLiteral("poradie"), c.nIndex},
                               {QStringLiteral("sirka"), qMax(c.nWidth, 5)},
                               {QStringLiteral("zobrazit"), c.bVisible ? QStringLiteral("A") : QStringLiteral("N")},
                               {QStringLiteral("hladat"), QStringLiteral("N")},
                               {QStringLiteral("poradie_group"), c.nGroupIndex},
                               {QStringLiteral("poradie_sort"), c.nSortIndex},
                               {QStringLiteral("poradie_sort_order"), StoredSortOrder(c.nSortOrder)},
                               {QStringLiteral("sum_typ"), int(c.nSum)},
                               {QStringLiteral("sum_group_typ"), int(c.nGroupSum)}});
  // Keys left out here, such as poradie and sirka, come out of json_to_recordset as NULL; the
  // column rows leave sum_riadok NULL in the same way.
  aRiadky.append(QJsonObject{{QStringLiteral("atribut"), sSumRiadok},
                             {QStringLiteral("zobrazit"), QString()},
                             {QStringLiteral("sum_riadok"), layout.bFooter ? QStringLiteral("A") : QStringLiteral("N")}});
  const bool bUlozene = SYS_ConnectionForm->RunInTransaction(QStringLiteral("Chyba pri zatváraní okna prehľadu !"), [&] {
    // The DELETE sees the table as it was before the statement, so it cannot remove the rows
    // inserted beside it.
    Work().Exec(QStringLiteral("WITH stare AS (DELETE FROM ksz.prehlad_konfig WHERE trieda = :trieda) "
                               "INSERT INTO ksz.prehlad_konfig (trieda, atribut, poradie, sirka, zobrazit, hladat, "
                               "poradie_group, poradie_sort, poradie_sort_order, sum_typ, sum_group_typ, sum_riadok) "
                               "SELECT CAST(:trieda AS integer), r.atribut, r.poradie, r.sirka, r.zobrazit, r.hladat, r.poradie_group, "
                               "r.poradie_sort, r.poradie_sort_order, r.sum_typ, r.sum_group_typ, r.sum_riadok "
                               "FROM json_to_recordset(CAST(:riadky AS json)) AS r (atribut text, poradie integer, "
                               "sirka integer, zobrazit text, hladat text, poradie_group integer, poradie_sort integer, "
                               "poradie_sort_order integer, sum_typ integer, sum_group_typ integer, sum_riadok text)"),
                {{QStringLiteral("trieda"), nTrieda},
                 {QStringLiteral("riadky"), QString::fromUtf8(QJsonDocument(aRiadky).toJson(QJsonDocument::Compact))}});
  });
  // Called whether or not the write succeeded; LoadLayout's reads go through the same class, which
  // keeps their answers for the session.
  TSYS_ZoznamySedenia::Zapisane();
  if (bUlozene)
    Citane().insert(nTrieda, AkoUlozene(layout));
  return bUlozene;
}

// Has to follow LoadLayout, which would otherwise overwrite this entry with what it read.
void LayoutShown(int nTrieda, const TGridLayout& layout) { Citane().insert(nTrieda, AkoUlozene(layout)); }
