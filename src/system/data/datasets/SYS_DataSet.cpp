/*
 * Keeps a cursor over the rows of a statement or an in-memory table, with editing, searching and
 * cached updates. A record holds the numbers of two store rows, its current version and the one
 * the database has; aRows lists the records in display order by bookmark, their index in aRecords.
 * An edit writes to an extra row at the store's end, which Post makes the current version and
 * Cancel removes. With cached updates Post and Delete note the record in aPending; ApplyUpdates
 * sends these, then CommitUpdates or CancelUpdates settles them.
 */
#include "system/data/datasets/SYS_DataSet.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/datasets/SYS_DataSetObserver.h"
#include "system/data/connection/SYS_SqlText.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <limits>

// Field names are ASCII: their letters fold without a look-up in the Unicode tables.
std::size_t TSYS_DataSet::TNoCaseHash::operator()(const QString& s) const noexcept {
  // Names that differ only in letter case must hash alike, or the field map would miss them: "ID"
  // and "id" both hash from 105 and 100.
  std::size_t h = 0;
  for (const QChar c : s) {
    const char16_t u = c.unicode();
    h = h * 31 + (u >= u'A' && u <= u'Z' ? u + 32 : u < 128 ? u : c.toCaseFolded().unicode());
  }
  return h;
}

TSYS_DataSet::TSYS_DataSet(TSYS_Connection* pConn, QString sDataSetName)
    : pConnection(pConn), sName(std::move(sDataSetName)) {}

// Observers may outlive the dataset (editors of a form that owns its datasets).
TSYS_DataSet::~TSYS_DataSet() {
  // Observers are told from a copy and the member is emptied first, so one that calls
  // RemoveObserver in reply does not disturb the walk. They are not owned and not deleted here.
  const std::vector<TSYS_DataSetObserver*> aNotify = aObservers;
  aObservers.clear();
  for (TSYS_DataSetObserver* p : aNotify)
    p->DataSetDestroyed(*this);
}

// ---- opening and closing

void TSYS_DataSet::CheckActive() const {
  if (!Active())
    throw EKolmar(QStringLiteral("Dataset %1 nie je otvorený !").arg(sName));
}

void TSYS_DataSet::SetState(TDataSetState n) {
  // Setting the state it already has tells nobody; otherwise the new state is in place before the
  // observers hear of it.
  if (nState == n)
    return;
  nState = n;
  NotifyState();
}

// Drops rows, records and pending changes but keeps the field objects and the state. The store is
// left without columns, so a caller that goes on to fill it must set the column types again.
void TSYS_DataSet::Reset() {
  store.Reset({});
  aRecords.clear();
  aRows.clear();
  aPending.clear();
  pendingMax.bValid = false;
  aDeletions.clear();
  nRow = nEdit = -1;
  bEof = bBof = true;
  bModified = false;
}

void TSYS_DataSet::Open() {
  if (!Active())
    Start([this] { Fetch(); });
}

void TSYS_DataSet::OpenEmpty() {
  if (Active())
    return;
  // With the columns known no statement is sent. Otherwise it has to run to learn them, and the
  // rows it returns are then loaded as by Open.
  if (ZnameStlpce())
    Start([this] { StartEmpty(); });
  else
    Start([this] { Fetch(); });
}

namespace {
// The first columns of r bear the names of fields aFields (as they were named from
// them: no two alike), each in its field's place.
bool MenaStlpcov(const std::vector<std::unique_ptr<TSYS_Field>>& aFields, const TSYS_Result& r) {
  // Extra columns are let through, as RefreshRecord allows them; KeepFields asks for an equal
  // count itself. Names are compared with their letter case.
  if (r.ColumnCount() < int(aFields.size()))
    return false;
  for (std::size_t c = 0; c < aFields.size(); ++c) {
    const TSYS_Field* f = aFields[c].get();
    if (!f || f->Index() != int(c) || f->FieldName() != r.ColumnName(int(c)))
      return false;
  }
  return true;
}
} // namespace

void TSYS_DataSet::OpenRows(const TSYS_Result& r) {
  // Closing first makes the full round of events run, also when the dataset was open.
  Close();
  Start([&] {
    Reset();
    Load(r);
    StartRows(store.RowCount());
  });
}

void TSYS_DataSet::Load(const TSYS_Result& r) {
  // The fields come first: making them resets the store to the column types, which store.Load
  // needs and which would wipe rows already loaded.
  FieldsOfStatement(r);
  store.Load(r);
}

// The fields of the statement's columns r, known for the session (ZnameStlpce).
void TSYS_DataSet::FieldsOfStatement(const TSYS_Result& r) {
  MakeFields(r);
  sFieldsSql = SQL.join(QLatin1Char('\n'));
  // Statement text and session are remembered together; a change of either makes the columns
  // unknown again.
  nFieldsSession = pConnection ? pConnection->Session() : 0;
}

void TSYS_DataSet::Start(const std::function<void()>& fRiadky) {
  Fire(BeforeOpen);
  // If reading the rows raises, the dataset stays Inactive and neither AfterOpen nor the observers
  // are called.
  fRiadky();
  SetState(TDataSetState::Browse);
  // AfterOpen gives the fields their formats and texts, which the editors and
  // grids told next already show.
  Fire(AfterOpen);
  NotifyReload();
  NotifyRecord();
  if (!IsEmpty())
    Fire(AfterScroll);
}

// Reads the rows: the statement's, or none for an in-memory table.
void TSYS_DataSet::Fetch() {
  if (InMemory()) {
    StartEmpty();
    return;
  }
  if (!pConnection)
    throw EKolmar(QStringLiteral("Dataset %1 nemá spojenie s databázou !").arg(sName));
  // The rows go into the store as they arrive. A statement the server refuses
  // leaves the rows there were; one that fails after its first rows leaves none.
  bool bStarted = false;
  const QString sSql = SQL.join(QLatin1Char('\n'));
  try {
    pConnection->ExecRows(sSql, Params, [&](const TSYS_Result& r) {
      // The first part of the result builds the fields and resets the store; later parts must only
      // append, since Load would drop the rows before them.
      if (bStarted) {
        store.Load(r);
        return;
      }
      Reset();
      Load(r);
      bStarted = true;
    });
  } catch (...) {
    if (bStarted)
      Reset();
    throw;
  }
  StartRows(store.RowCount());
}

// The field names of the result's columns: a repeated column name gets "_1", "_2"
// ... appended.
QStringList TSYS_DataSet::FieldNames(const TSYS_Result& r) {
  QStringList aNames;
  // The names taken so far, as they compare (case ignored): a result of many columns
  // is named at every open, so each name is looked up, not compared with all before.
  QSet<QString> aTaken;
  auto taken = [&](const QString& s) { return aTaken.contains(s.toCaseFolded()); };
  for (int c = 0; c < r.ColumnCount(); ++c) {
    QString s = r.ColumnName(c);
    // The suffix goes to the original name, so three columns "id" become "id", "id_1" and "id_2".
    // A suffixed name that is taken already moves on to the next number.
    for (int k = 1; taken(s); ++k)
      s = r.ColumnName(c) + QLatin1Char('_') + QString::number(k);
    aNames << s;
    aTaken.insert(s.toCaseFolded());
  }
  return aNames;
}

// Fields from the result's columns, reusing the field objects of the same names.
void TSYS_DataSet::MakeFields(const TSYS_Result& r) {
  // Usual when the same statement is opened again; KeepFields has then reset the store as well.
  if (KeepFields(r))
    return;
  std::vector<std::unique_ptr<TSYS_Field>> aNew;
  std::vector<TFieldType> aTypes;
  const QStringList aNames = FieldNames(r);
  // The fields there were by their names as names compare, in their order: a column
  // takes the first of its name not taken yet.
  QHash<QString, QList<std::size_t>> mStare;
  for (std::size_t i = 0; i < aFields.size(); ++i)
    if (aFields[i])
      mStare[aFields[i]->sName.toCaseFolded()] << i;
  for (int c = 0; c < r.ColumnCount(); ++c) {
    const QString& s = aNames[c];
    std::unique_ptr<TSYS_Field> f;
    for (const std::size_t i : mStare.value(s.toCaseFolded()))
      if (aFields[i]) {
        // Moving the object out leaves an empty pointer, so a second column of that name cannot
        // take it too. Code that holds a pointer to a reused field can go on using it; fields no
        // column asked for are destroyed when aNew replaces the list.
        f = std::move(aFields[i]);
        break;
      }
    if (!f)
      f = std::make_unique<TSYS_Field>(*this, s, r.ColumnType(c), 0);
    f->nType = r.ColumnType(c);
    f->nSize = r.ColumnSize(c);
    f->nIndex = c;
    aTypes.push_back(f->nType);
    aNew.push_back(std::move(f));
  }
  aFields = std::move(aNew);
  IndexFields();
  store.Reset(aTypes);
}

void TSYS_DataSet::IndexFields() {
  mFields.clear();
  // Positions change with each new field list, so the map is rebuilt after it. Names compare
  // without letter case.
  for (std::size_t i = 0; i < aFields.size(); ++i)
    mFields.emplace(aFields[i]->sName, int(i));
}

void TSYS_DataSet::StartEmpty() {
  std::vector<TFieldType> aTypes;
  for (const auto& f : aFields)
    aTypes.push_back(f->nType);
  Reset();
  // Must follow Reset, which leaves the store without columns.
  store.Reset(aTypes);
  StartRows(0);
}

void TSYS_DataSet::StartRows(int nCount) {
  aRecords.resize(nCount);
  aRows.resize(nCount);
  for (int i = 0; i < nCount; ++i) {
    // At first store row, bookmark and position are the same number, and the current and old
    // versions share one store row. Inserts, edits and deletions make them differ later.
    aRecords[i] = {i, i, TStatus::Unchanged};
    aRows[i] = i;
  }
  nRow = nCount ? 0 : -1;
  bBof = true;
  bEof = nCount == 0;
}

void TSYS_DataSet::Close() {
  if (!Active())
    return;
  // The handler still sees the rows. After it an open edit and unapplied changes are dropped
  // without being posted.
  Fire(BeforeClose);
  Reset();
  SetState(TDataSetState::Inactive);
  NotifyReload();
  Fire(AfterClose);
}

int TSYS_DataSet::ExecSQL() {
  if (!pConnection)
    throw EKolmar(QStringLiteral("Dataset %1 nemá spojenie s databázou !").arg(sName));
  return pConnection->Exec(SQL.join(QLatin1Char('\n')), Params).AffectedRows();
}

void TSYS_DataSet::Refresh() {
  // Posts or cancels an open edit first, so the key below is read from a settled record.
  CheckBrowseMode();
  if (InMemory())
    return; // its rows are all there is
  const QStringList aKeys = KeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  QVariantList aKey;
  // The key values are read before Fetch, which empties the store they come from.
  for (const QString& s : aKeys)
    aKey << FieldByName(s.trimmed()).Value();
  const int nOldRow = nRow;
  Fetch();
  // Keeps the position when the key finds nothing: row 7 of a result that now has 5 rows becomes
  // row 4. For an empty result this gives -1.
  nRow = std::min(std::max(nOldRow, 0), RecordCount() - 1);
  if (!aKey.isEmpty() && nRow >= 0) {
    // FindRow takes a bare value for one field and a list for several.
    const int nFound = FindRow(aKeys.join(QLatin1Char(';')), aKey.size() == 1 ? aKey[0] : QVariant(aKey), {});
    nRow = nFound >= 0 ? nFound : nRow;
  }
  bBof = bEof = IsEmpty();
  NotifyReload();
  NotifyRecord();
}

TSYS_DataSet::TRecord* TSYS_DataSet::RecordToRefresh() {
  CheckBrowseMode();
  if (nRow < 0)
    return nullptr;
  TRecord& rec = aRecords[aRows[nRow]];
  // Reading the record again would replace both its versions and so lose a change that waits for
  // ApplyUpdates.
  if (rec.nStatus != TStatus::Unchanged)
    throw EKolmar(QStringLiteral("Záznam datasetu %1 má neuložené zmeny, nemožno ho načítať znova !").arg(sName));
  return &rec;
}

bool TSYS_DataSet::RefreshRecord(const QString& sStatement, const TSYS_Params& params) {
  // Asked before the statement is sent, so that no query runs when there is no current record or
  // it may not be replaced.
  if (!RecordToRefresh())
    return false;
  if (!pConnection)
    throw EKolmar(QStringLiteral("Dataset %1 nemá spojenie s databázou !").arg(sName));
  const TSYS_Result r = pConnection->Exec(sStatement, params);
  // Here the column count must match exactly; the overload that takes a result also accepts
  // further columns after the fields.
  return r.ColumnCount() == FieldCount() && RefreshRecord(r);
}

bool TSYS_DataSet::RefreshRecord(const TSYS_Result& r) {
  TRecord* pRec = RecordToRefresh();
  if (!pRec)
    return false;
  TRecord& rec = *pRec;
  // No row, for instance because the record is gone from the database, returns false and leaves
  // the record as it was.
  if (r.RowCount() != 1 || r.ColumnCount() < FieldCount())
    return false;
  // When the names match letter for letter, the costlier naming of repeated columns is skipped.
  const bool bMena = MenaStlpcov(aFields, r);
  const QStringList aNames = bMena ? QStringList() : FieldNames(r);
  std::vector<TFieldType> aTypes;
  for (int c = 0; c < FieldCount(); ++c) {
    if ((!bMena && !TNoCaseEqual()(aNames[c], aFields[c]->sName)) || r.ColumnType(c) != aFields[c]->nType)
      return false;
    aTypes.push_back(aFields[c]->nType);
  }
  // A value the store refuses (an amount out of range) raises before the store
  // holds half a row.
  TSYS_ColumnStore skuska;
  skuska.Reset(aTypes);
  skuska.Load(r);
  // Both versions point to the row that the next line appends. The row held before stays in the
  // store unused, since only the last one can be removed.
  rec.nCur = rec.nOld = store.RowCount();
  store.Load(r);
  NotifyReload();
  NotifyRecord();
  return true;
}

TSYS_Field& TSYS_DataSet::AddField(const QString& sFieldName, TFieldType nType, int nSize) {
  // The store's columns are fixed at opening, so a field added later would have no column to read.
  if (Active())
    throw EKolmar(QStringLiteral("Pole %1 nemožno pridať do otvoreného datasetu %2 !").arg(sFieldName, sName));
  if (FindField(sFieldName))
    throw EKolmar(QStringLiteral("Pole %1 už v datasete %2 existuje !").arg(sFieldName, sName));
  aFields.push_back(std::make_unique<TSYS_Field>(*this, sFieldName, nType, nSize));
  aFields.back()->nIndex = FieldCount() - 1;
  sFieldsSql.clear(); // no longer the statement's columns alone
  IndexFields();
  return *aFields.back();
}

void TSYS_DataSet::CreateDataSet() {
  if (!InMemory())
    throw EKolmar(QStringLiteral("Dataset %1 nie je tabuľka v pamäti !").arg(sName));
  // Closing first makes Open start again with no rows, also when the table was already in use.
  Close();
  Open();
}

TSYS_Field* TSYS_DataSet::FindField(const QString& sFieldName) const {
  const auto it = mFields.find(sFieldName);
  return it == mFields.end() ? nullptr : aFields[it->second].get();
}

TSYS_Field& TSYS_DataSet::FieldByName(const QString& sFieldName) const {
  if (TSYS_Field* f = FindField(sFieldName))
    return *f;
  throw EKolmar(QStringLiteral("Pole %1 neexistuje v datasete %2 !").arg(sFieldName, sName));
}

// ---- editing

int TSYS_DataSet::StoreRow(int nAt) const {
  // The current record reads from the edit buffer while it is edited, so searches and displayed
  // rows see values not yet posted; other records read their current version.
  return nEdit >= 0 && nAt == nRow ? nEdit : aRecords[aRows[nAt]].nCur;
}

// Field writes need the edit buffer's row, and outside Edit and Insert there is none, so the call
// raises instead of returning -1.
int TSYS_DataSet::EditRow(const TSYS_Field& f) const {
  if (nState != TDataSetState::Edit && nState != TDataSetState::Insert)
    throw EKolmar(QStringLiteral("Pole %1: dataset %2 nie je v režime úprav !").arg(f.sName, sName));
  return nEdit;
}

void TSYS_DataSet::FieldWritten(TSYS_Field& f) {
  // Set before the handlers run, so that they already find the record changed. CheckBrowseMode
  // decides by this flag between Post and Cancel.
  bModified = true;
  if (f.OnChange)
    f.OnChange(f);
  if (OnFieldChange)
    OnFieldChange(f);
  NotifyField(f);
}

// Leaving the edit: a changed record is posted, an unchanged one cancelled.
void TSYS_DataSet::CheckBrowseMode() {
  CheckActive();
  if (nState == TDataSetState::Edit || nState == TDataSetState::Insert) {
    if (bModified)
      Post();
    else
      Cancel();
  }
}

void TSYS_DataSet::Append() { StartInsert(true); }
void TSYS_DataSet::Insert() { StartInsert(false); }

void TSYS_DataSet::StartInsert(bool bAppend) {
  CheckBrowseMode();
  Fire(BeforeInsert);
  Fire(BeforeScroll);
  // With three records and the second current, Insert takes position 1 and turns the list 0, 1, 2
  // into 0, 3, 1, 2; Append takes position 3.
  const int nAt = bAppend || nRow < 0 ? RecordCount() : nRow;
  nEdit = store.AppendRows(1);
  // The new record goes to the end of aRecords whatever its position in the list, so existing
  // bookmarks stay valid and DropEdit can remove it with pop_back. An old version of -1 means the
  // database has none.
  aRecords.push_back({nEdit, -1, TStatus::Unchanged});
  aRows.insert(aRows.begin() + nAt, TBookmark(aRecords.size() - 1));
  nRow = nAt;
  bEof = bBof = false;
  NotifyRows(true, nAt);
  // The state must be Insert before OnNewRecord, whose handlers could not write fields otherwise.
  SetState(TDataSetState::Insert);
  try {
    Fire(OnNewRecord);
  } catch (...) {
    // DropEdit removes the new record only while the state is still Insert, so it goes before
    // SetState.
    DropEdit();
    SetState(TDataSetState::Browse);
    NotifyRecord();
    throw;
  }
  // Defaults filled in by OnNewRecord do not count as changes: a new record nobody touched is
  // cancelled, not posted, when the cursor leaves it.
  bModified = false;
  NotifyRecord();
  Fire(AfterInsert);
  Fire(AfterScroll);
}

void TSYS_DataSet::Edit() {
  CheckActive();
  if (nState == TDataSetState::Edit || nState == TDataSetState::Insert)
    return;
  if (IsEmpty()) {
    // An empty dataset has no record to copy, so editing it starts a new one.
    Insert();
    return;
  }
  Fire(BeforeEdit);
  // The edit works on a copy at the store's end; the current version stays untouched, and
  // cancelling needs only to drop the copy.
  nEdit = store.AppendCopy(aRecords[aRows[nRow]].nCur);
  bModified = false;
  SetState(TDataSetState::Edit);
  NotifyRecord();
  Fire(AfterEdit);
}

// Throws the edit buffer away, and the new record of an insert.
void TSYS_DataSet::DropEdit() {
  if (nState == TDataSetState::Insert) {
    aRecords.pop_back();
    // The inserted record is still the current one, so nRow is its position. Observers hear that
    // position before nRow is brought back into range: cancelling an append after three records
    // moves it from 3 to 2.
    aRows.erase(aRows.begin() + nRow);
    NotifyRows(false, nRow);
    nRow = std::min(nRow, RecordCount() - 1);
    bEof = bBof = IsEmpty();
  }
  if (nEdit >= 0)
    store.RemoveLast();
  nEdit = -1;
  bModified = false;
}

void TSYS_DataSet::Post() {
  CheckActive();
  if (nState != TDataSetState::Edit && nState != TDataSetState::Insert)
    return;
  Fire(BeforePost);
  const TBookmark b = aRows[nRow];
  // Runs before the record is touched: if the server refuses the statement, the exception leaves
  // the edit open with its values.
  if (!bCachedUpdates)
    RunUpdate(nState == TDataSetState::Insert ? InsertSQL : ModifySQL, nEdit, aRecords[b].nOld);
  aRecords[b].nCur = nEdit;
  if (bCachedUpdates)
    MarkChanged(b, nState == TDataSetState::Insert ? TStatus::Inserted : TStatus::Modified);
  else
    aRecords[b].nOld = nEdit; // the database holds it now
  nEdit = -1;
  bModified = false;
  SetState(TDataSetState::Browse);
  NotifyRecord();
  Fire(AfterPost);
}

void TSYS_DataSet::Cancel() {
  CheckActive();
  if (nState != TDataSetState::Edit && nState != TDataSetState::Insert)
    return;
  Fire(BeforeCancel);
  DropEdit();
  SetState(TDataSetState::Browse);
  NotifyRecord();
  Fire(AfterCancel);
}

void TSYS_DataSet::Delete() {
  CheckActive();
  // A record still being inserted is in no database, so deleting it is the same as cancelling it.
  if (nState == TDataSetState::Insert) {
    Cancel();
    return;
  }
  if (IsEmpty())
    throw EKolmar(QStringLiteral("Dataset %1 je prázdny, nie je čo vymazať !").arg(sName));
  Fire(BeforeDelete);
  Fire(BeforeScroll);
  const TBookmark b = aRows[nRow];
  // Without cached updates the database goes first, so a refused statement leaves the record in
  // the list.
  if (!bCachedUpdates)
    RunUpdate(DeleteSQL, aRecords[b].nCur, aRecords[b].nOld);
  if (nState == TDataSetState::Edit)
    DropEdit();
  // The follower is kept by bookmark, not by position, because positions shift with later
  // deletions. -1 stands for the end of the list.
  const TBookmark nNext = nRow + 1 < RecordCount() ? aRows[nRow + 1] : -1;
  const bool bWasLast = nNext < 0;
  aRows.erase(aRows.begin() + nRow);
  if (bCachedUpdates && aRecords[b].nStatus == TStatus::Inserted) {
    // It never reached the database: nothing to apply and nothing to restore.
    std::erase(aPending, b);
    pendingMax.bValid = false;
    // The record stays in aRecords outside the list, since taking it out would shift the bookmarks
    // of later ones.
    aRecords[b].nStatus = TStatus::Unchanged;
    // Earlier deletions that were to go back in front of this record now go in front of its
    // follower.
    for (TDeletion& d : aDeletions)
      d.nNext = d.nNext == b ? nNext : d.nNext;
  } else if (bCachedUpdates) {
    aDeletions.push_back({b, nNext});
    MarkChanged(b, TStatus::Deleted);
  }
  NotifyRows(false, nRow);
  // The follower slides into nRow and becomes current; after deleting the last record it is the
  // one before.
  nRow = std::min(nRow, RecordCount() - 1);
  // Eof is set when the last record was deleted, so a loop that deletes until Eof comes to an end.
  bEof = bWasLast;
  bBof = IsEmpty();
  SetState(TDataSetState::Browse);
  NotifyRecord();
  Fire(AfterDelete);
  Fire(AfterScroll);
}

// ---- navigation

void TSYS_DataSet::MoveTo(int nNewRow) {
  // The scroll events fire also when the row stays the same; observers are told only of a real
  // move. Callers have left the edit mode already.
  Fire(BeforeScroll);
  const bool bMoved = nNewRow != nRow;
  nRow = nNewRow;
  bEof = bBof = false;
  if (bMoved)
    NotifyRecord();
  Fire(AfterScroll);
}

void TSYS_DataSet::First() {
  CheckBrowseMode();
  Fire(BeforeScroll);
  nRow = IsEmpty() ? -1 : 0;
  bBof = true;
  bEof = IsEmpty();
  NotifyRecord();
  Fire(AfterScroll);
}

void TSYS_DataSet::Last() {
  CheckBrowseMode();
  Fire(BeforeScroll);
  // Gives -1 for an empty dataset, the value that means no current record.
  nRow = RecordCount() - 1;
  bEof = true;
  bBof = IsEmpty();
  NotifyRecord();
  Fire(AfterScroll);
}

int TSYS_DataSet::MoveBy(int nDistance) {
  CheckBrowseMode();
  if (IsEmpty()) {
    bEof = bBof = true;
    return 0;
  }
  if (nDistance == 0)
    return 0;
  Fire(BeforeScroll);
  const int nLast = RecordCount() - 1;
  const int nTarget = std::clamp(nRow + nDistance, 0, nLast);
  const int nMoved = nTarget - nRow;
  // Eof or Bof is set only by a step past the edge. With 5 records at row 3, a distance of 3 stops
  // at row 4, returns 1 and sets Eof; a distance of 1 reaches row 4 without Eof, and the next step
  // moves 0 and sets it.
  if (nDistance > 0)
    bEof = nRow + nDistance > nLast;
  else
    bBof = nRow + nDistance < 0;
  if (nMoved != 0) {
    (nDistance > 0 ? bBof : bEof) = false;
    nRow = nTarget;
    NotifyRecord();
  }
  Fire(AfterScroll);
  return nMoved;
}

int TSYS_DataSet::RowOf(TBookmark b) const {
  // Where nothing was deleted or moved a record stands at its bookmark, and a walk
  // through the records goes on to the next one: asked first, so that going through
  // thousands of records by bookmark does not search the list each time.
  const int nRows = int(aRows.size());
  if (b >= 0 && b < nRows && aRows[std::size_t(b)] == b)
    return b;
  if (nRow >= 0 && nRow + 1 < nRows && aRows[std::size_t(nRow + 1)] == b)
    return nRow + 1;
  // Bookmarks of deleted records are not in the list and give -1.
  const auto it = std::find(aRows.begin(), aRows.end(), b);
  return b < 0 || it == aRows.end() ? -1 : int(it - aRows.begin());
}

void TSYS_DataSet::GotoBookmark(TBookmark b) {
  CheckBrowseMode();
  // Searched after CheckBrowseMode, since cancelling an insert changes the list.
  const int nFound = RowOf(b);
  if (nFound < 0)
    throw EKolmar(QStringLiteral("Záznam sa v datasete %1 už nenachádza !").arg(sName));
  MoveTo(nFound);
}

int TSYS_DataSet::FindRow(const QString& sFields, const QVariant& values, TLocateOptions options) const {
  struct TKey {
    const TSYS_Field* pField;
    TSYS_Field::TCell cell;
    QString sText;
    bool bText;
  };
  const QStringList aNames = sFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  // A single field takes the value as it is, several need a list with one value per name, or the
  // search raises.
  const QVariantList aValues = aNames.size() == 1 ? QVariantList{values} : values.toList();
  if (aValues.size() != aNames.size())
    throw EKolmar(QStringLiteral("Hľadanie v datasete %1: %2 polí a %3 hodnôt !").arg(sName).arg(aNames.size()).arg(aValues.size()));
  std::vector<TKey> aKeys;
  for (qsizetype i = 0; i < aNames.size(); ++i) {
    const TSYS_Field& f = FieldByName(aNames[i].trimmed());
    // Each value is converted once to the field's stored form, so the loop over the records
    // compares cells without building a QVariant per row.
    const TSYS_Field::TCell cell = f.Convert(f.nType, aValues[i]);
    const bool bText = f.nType == TFieldType::String || f.nType == TFieldType::Unknown;
    aKeys.push_back({&f, cell, bText ? QString::fromUtf8(cell.s) : QString(), bText});
  }
  const bool bNoCase = options.testFlag(loCaseInsensitive), bPartial = options.testFlag(loPartialKey);
  auto matches = [&](const TKey& k, int nStoreRow) {
    const int nCol = k.pField->nIndex;
    // NULL matches NULL and nothing else; an empty text in the record is not found by a NULL key.
    if (store.IsNull(nStoreRow, nCol) || k.cell.bNull)
      return store.IsNull(nStoreRow, nCol) && k.cell.bNull;
    switch (TSYS_ColumnStore::KindOf(k.pField->nType)) {
    case TSYS_ColumnStore::TKind::Double: return store.Float(nStoreRow, nCol) == k.cell.f;
    case TSYS_ColumnStore::TKind::Bytes: {
      const QByteArrayView s = store.Bytes(nStoreRow, nCol);
      // Without loCaseInsensitive the UTF-8 bytes are compared as they lie in the store; only a
      // search ignoring case decodes each row. Both options affect texts alone.
      if (!k.bText || !bNoCase)
        return k.bText && bPartial ? s.startsWith(k.cell.s) : s == k.cell.s;
      const QString sRow = QString::fromUtf8(s);
      return bPartial ? sRow.startsWith(k.sText, Qt::CaseInsensitive) : sRow.compare(k.sText, Qt::CaseInsensitive) == 0;
    }
    default: return store.Int(nStoreRow, nCol) == k.cell.n;
    }
  };
  for (int r = 0; r < RecordCount(); ++r) {
    const int nStoreRow = StoreRow(r);
    if (std::all_of(aKeys.begin(), aKeys.end(), [&](const TKey& k) { return matches(k, nStoreRow); }))
      return r;
  }
  return -1;
}

bool TSYS_DataSet::Locate(const QString& sFields, const QVariant& values, TLocateOptions options) {
  // An open edit is posted or cancelled even when nothing is found; the cursor itself stays in
  // place then.
  CheckBrowseMode();
  const int nFound = FindRow(sFields, values, options);
  if (nFound < 0)
    return false;
  MoveTo(nFound);
  return true;
}

QVariant TSYS_DataSet::RowValue(int nAt, int nField) const { return aFields[nField]->ValueAt(StoreRow(nAt)); }
QString TSYS_DataSet::RowText(int nAt, int nField) const { return aFields[nField]->TextAt(StoreRow(nAt)); }

// ---- cached updates

void TSYS_DataSet::MarkChanged(TBookmark b, TStatus nStatus) {
  TRecord& r = aRecords[b];
  // A record enters aPending at its first change and is listed once. A later edit keeps its
  // status: an inserted record that is modified still needs InsertSQL, with its latest values. A
  // modified one that is deleted turns to Deleted in the same place.
  if (r.nStatus == TStatus::Unchanged) {
    r.nStatus = nStatus;
    aPending.push_back(b);
    return;
  }
  // A record PendingMax may have read changes again.
  pendingMax.bValid = false;
  if (nStatus == TStatus::Deleted) {
    r.nStatus = nStatus;
  }
}

TSYS_Params TSYS_DataSet::UpdateParams(const QStringList& aNames, int nCur, int nOld) const {
  TSYS_Params p;
  for (const QString& s : aNames) {
    // A field's own name wins over the prefix: "old_id" reads the old version of "id" only if no
    // field is called "old_id". Names that fit neither are left unset.
    if (const TSYS_Field* f = FindField(s))
      p.Set(s, f->ValueAt(nCur));
    else if (s.startsWith(QLatin1String("old_"), Qt::CaseInsensitive) && (f = FindField(s.mid(4))))
      p.Set(s, f->ValueAt(nOld));
  }
  return p;
}

// One record's statement, when there is one and a connection to run it on.
void TSYS_DataSet::RunUpdate(const QStringList& sql, int nCur, int nOld) {
  const QString s = sql.join(QLatin1Char('\n'));
  // An empty statement is passed over quietly, so a posted change then stays in this dataset;
  // ApplyUpdates raises in the same case.
  if (!pConnection || s.trimmed().isEmpty())
    return;
  pConnection->Exec(s, UpdateParams(TSqlText::Parse(s).aNames, nCur, nOld));
}

void TSYS_DataSet::ApplyUpdates() {
  // The list of pending records is not emptied here: they stay pending until CommitUpdates or
  // CancelUpdates, so the caller can wait for the outcome of its transaction.
  CheckBrowseMode();
  if (aPending.empty())
    return;
  if (!pConnection)
    throw EKolmar(QStringLiteral("Dataset %1 nemá spojenie s databázou !").arg(sName));
  // Each run of records that take the same statement goes to the server as one batch.
  for (std::size_t i = 0; i < aPending.size();) {
    const TStatus nStatus = aRecords[aPending[i]].nStatus;
    const bool bInsert = nStatus == TStatus::Inserted, bModify = nStatus == TStatus::Modified;
    const QString sql = (bInsert ? InsertSQL : bModify ? ModifySQL : DeleteSQL).join(QLatin1Char('\n'));
    if (sql.trimmed().isEmpty())
      throw EKolmar(QStringLiteral("Dataset %1 nemá príkaz na %2 záznamu !")
                        .arg(sName, bInsert ? QStringLiteral("vloženie") : bModify ? QStringLiteral("zmenu")
                                                                                   : QStringLiteral("vymazanie")));
    const QStringList aNames = TSqlText::Parse(sql).aNames;
    QList<TSYS_Params> aParams;
    // This loop moves i on to the next run. Only neighbours of equal status are joined, which
    // keeps the order of changes: insert, insert, modify, insert go out as runs of 2, 1 and 1.
    for (; i < aPending.size() && aRecords[aPending[i]].nStatus == nStatus; ++i)
      aParams.push_back(UpdateParams(aNames, aRecords[aPending[i]].nCur, aRecords[aPending[i]].nOld));
    if (aParams.size() == 1)
      pConnection->ExecLater(sql, aParams.first()); // nothing reads its result: it travels with the next statement
    else
      pConnection->ExecBatch(sql, aParams);
  }
}

QVariantList TSYS_DataSet::PendingValues(const QString& sField) const {
  const TSYS_Field& f = FieldByName(sField);
  QVariantList a;
  a.reserve(qsizetype(aPending.size()));
  for (const TBookmark b : aPending)
    if (aRecords[b].nStatus != TStatus::Deleted)
      a.push_back(f.ValueAt(aRecords[b].nCur));
  return a;
}

std::vector<TSYS_DataSet::TPendingChange> TSYS_DataSet::PendingChanges(const QStringList& aFields) const {
  std::vector<const TSYS_Field*> aPolia;
  for (const QString& s : aFields)
    aPolia.push_back(&FieldByName(s));
  // Here nRow is a store row, not the cursor, and aFields above holds the asked names, not the
  // dataset's fields. The -1 of an inserted record gives an empty list of old values.
  const auto hodnoty = [&aPolia](int nRow) {
    QVariantList a;
    if (nRow >= 0)
      for (const TSYS_Field* f : aPolia)
        a.push_back(f->ValueAt(nRow));
    return a;
  };
  std::vector<TPendingChange> a;
  a.reserve(aPending.size());
  for (const TBookmark b : aPending) {
    const TRecord& r = aRecords[b];
    a.push_back({hodnoty(r.nOld), r.nStatus == TStatus::Deleted ? QVariantList() : hodnoty(r.nCur)});
  }
  return a;
}

qint64 TSYS_DataSet::PendingMax(const QString& sField, qint64 nOd) const {
  const TSYS_Field& f = FieldByName(sField);
  TPendingMax& m = pendingMax;
  // Starts over for another field, after a reset, or when the pending list became shorter than
  // what was read.
  if (!m.bValid || m.sField.compare(sField, Qt::CaseInsensitive) != 0 || m.nSeen > aPending.size())
    m = {sField, 0, std::numeric_limits<qint64>::min(), true};
  // Reads only records added since the last call, so asking before each of many inserts stays
  // cheap. With 12 and 15 pending and nOd 10 the result is 15; after an insert of 16 only that
  // record is read.
  for (; m.nSeen < aPending.size(); ++m.nSeen) {
    const TRecord& r = aRecords[aPending[m.nSeen]];
    if (r.nStatus != TStatus::Deleted)
      m.nMax = std::max(m.nMax, f.ValueAt(r.nCur).toLongLong());
  }
  return std::max(nOd, m.nMax);
}

void TSYS_DataSet::CommitUpdates() {
  for (const TBookmark b : aPending) {
    TRecord& r = aRecords[b];
    // The current version becomes the one the database has, so later old_ parameters and
    // CancelUpdates start from it.
    if (r.nStatus != TStatus::Deleted)
      r.nOld = r.nCur;
    r.nStatus = TStatus::Unchanged;
  }
  aPending.clear();
  pendingMax.bValid = false;
  aDeletions.clear();
}

// Deleted records back in their places, the last deleted first: the record that
// followed each one is then in the list again.
void TSYS_DataSet::RestoreDeletions() {
  for (auto d = aDeletions.rbegin(); d != aDeletions.rend(); ++d) {
    // With records 0, 1, 2, deleting 1 notes follower 2 and deleting 2 notes the end. Backwards, 2
    // goes to the end first and 1 then finds it to stand before.
    const auto next = d->nNext < 0 ? aRows.end() : std::find(aRows.begin(), aRows.end(), d->nNext);
    aRows.insert(next, d->nRecord);
  }
  aDeletions.clear();
}

void TSYS_DataSet::CancelUpdates() {
  CheckActive();
  if (aPending.empty())
    return;
  if (nState == TDataSetState::Edit && aRecords[aRows[nRow]].nStatus == TStatus::Inserted)
    Cancel(); // the record itself goes away
  const TBookmark nCurrent = GetBookmark();
  const int nOldRow = nRow;
  // Must come before inserted records leave the list, as one of them may be the follower that
  // marks a deleted record's place.
  RestoreDeletions();
  for (const TBookmark b : aPending)
    if (aRecords[b].nStatus != TStatus::Inserted)
      aRecords[b].nCur = aRecords[b].nOld;
  // Needs the statuses, so they are cleared only afterwards.
  std::erase_if(aRows, [&](TBookmark b) { return aRecords[b].nStatus == TStatus::Inserted; });
  for (const TBookmark b : aPending)
    aRecords[b].nStatus = TStatus::Unchanged;
  aPending.clear();
  pendingMax.bValid = false;
  // Positions have shifted, so the current record is found again by bookmark; if it is gone, the
  // old position is kept within range.
  nRow = RowOf(nCurrent);
  if (nRow < 0)
    nRow = std::min(std::max(nOldRow, 0), RecordCount() - 1);
  bEof = bBof = IsEmpty();
  NotifyReload();
  NotifyRecord();
}

// ---- notifications

void TSYS_DataSet::AddObserver(TSYS_DataSetObserver* p) {
  // Adding an observer twice has no effect, so it is told once and one RemoveObserver is enough.
  if (std::find(aObservers.begin(), aObservers.end(), p) == aObservers.end())
    aObservers.push_back(p);
}

void TSYS_DataSet::RemoveObserver(TSYS_DataSetObserver* p) { std::erase(aObservers, p); }

// By index: an observer may remove itself while it is told.
template <class F>
void TSYS_DataSet::Notify(F f) {
  for (std::size_t i = 0; i < aObservers.size(); ++i)
    f(*aObservers[i]);
}

void TSYS_DataSet::NotifyState() {
  // While controls are disabled the OnStateChange handler is held back too, not only the
  // observers.
  if (nDisabled)
    return;
  Fire(OnStateChange);
  Notify([&](TSYS_DataSetObserver& o) { o.StateChanged(*this); });
}

void TSYS_DataSet::NotifyRecord() {
  if (nDisabled)
    return;
  if (OnDataChange)
    OnDataChange(*this, nullptr);
  Notify([&](TSYS_DataSetObserver& o) { o.RecordChanged(*this); });
}

void TSYS_DataSet::NotifyField(TSYS_Field& f) {
  // A change not reported here is covered by the NotifyRecord that EnableControls sends.
  if (nDisabled)
    return;
  if (OnDataChange)
    OnDataChange(*this, &f);
  Notify([&](TSYS_DataSetObserver& o) { o.FieldChanged(*this, f); });
}

void TSYS_DataSet::NotifyRows(bool bInserted, int nAt) {
  if (nDisabled) {
    // Single insertions and removals are not stored up; one reload at the end stands for all of
    // them.
    bDisabledReload = true;
    return;
  }
  Notify([&](TSYS_DataSetObserver& o) {
    bInserted ? o.RowsInserted(*this, nAt, 1) : o.RowsRemoved(*this, nAt, 1);
  });
}

void TSYS_DataSet::NotifyReload() {
  if (nDisabled) {
    bDisabledReload = true;
    return;
  }
  Notify([&](TSYS_DataSetObserver& o) { o.Reloaded(*this); });
}

void TSYS_DataSet::DisableControls() {
  // Calls nest, and the state is noted at the outermost one, so EnableControls can tell whether it
  // changed meanwhile.
  if (nDisabled++ == 0) {
    nDisabledState = nState;
    bDisabledReload = false;
  }
}

void TSYS_DataSet::EnableControls() {
  // Calls must be paired: after two DisableControls the first EnableControls only counts down from
  // 2 to 1 and the second one reports. A surplus call does nothing.
  if (nDisabled == 0 || --nDisabled > 0)
    return;
  if (nState != nDisabledState)
    NotifyState();
  if (bDisabledReload)
    NotifyReload();
  if (Active())
    NotifyRecord();
}

// ---- the fields of a statement read again

bool TSYS_DataSet::KeepFields(const TSYS_Result& r) {
  const int nStlpcov = r.ColumnCount();
  if (nStlpcov == 0 || aFields.size() != std::size_t(nStlpcov) || !MenaStlpcov(aFields, r))
    return false;
  std::vector<TFieldType> aTypes;
  aTypes.reserve(std::size_t(nStlpcov));
  for (int c = 0; c < nStlpcov; ++c) {
    TSYS_Field& f = *aFields[std::size_t(c)];
    // Types and sizes may differ although the names are the same, so they are taken over again.
    // Names and positions are unchanged, which keeps the field index valid.
    f.nType = r.ColumnType(c);
    f.nSize = r.ColumnSize(c);
    aTypes.push_back(f.nType);
  }
  store.Reset(aTypes);
  return true;
}

// ---- the columns learned from a read of another's trip

bool TSYS_DataSet::ZnameStlpce() const {
  // The columns count as known only within the session that reported them and while the SQL text
  // is still the same.
  return !InMemory() && pConnection && !aFields.empty() && nFieldsSession == pConnection->Session() &&
         sFieldsSql == SQL.join(QLatin1Char('\n'));
}

void TSYS_DataSet::PrevezmiStlpce(const TSYS_Result& r) {
  // Takes the fields from a result fetched elsewhere without loading its rows, so that OpenEmpty
  // needs no query. An open dataset is left alone, because making fields resets the store and
  // would drop its rows.
  if (!Active() && !InMemory() && pConnection)
    FieldsOfStatement(r);
}
