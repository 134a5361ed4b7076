#pragma once
#include "system/data/datasets/SYS_ColumnStore.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/datasets/SYS_Field.h"
#include "system/data/connection/SYS_Params.h"

#include <QFlags>
#include <QStringList>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class TSYS_DataSetObserver;

enum class TDataSetState { Inactive, Browse, Edit, Insert };

enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
Q_DECLARE_FLAGS(TLocateOptions, TLocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TLocateOptions)

// A record that stays the same through edits, inserts and deletes of other records.
using TBookmark = int;

// The rows of a statement, or of an in-memory table, with a current record.
//
// With a connection and SQL, Open runs the statement with Params and fetches every
// row; fields are made from the result's columns. A field object survives a new
// Open as long as the result still has its column, so settings made on it (format,
// label, callbacks) stay. Without SQL the dataset is an in-memory table: AddField
// defines its columns and CreateDataSet (or Open) starts it empty; all else is the same.
//
// Editing: Edit/Append/Insert, set fields, Post or Cancel; moving to another
// record posts a changed record and cancels an unchanged one, so no record is
// left half edited. A Before*
// event vetoes its operation by throwing EAbort, which then leaves the dataset as
// it was and reaches the caller.
//
// Without cached updates, Post and Delete run InsertSQL, ModifySQL or DeleteSQL at
// once when the statement is set. With bCachedUpdates they are kept until
// ApplyUpdates runs them, in the order the records were first changed, on the
// dataset's connection and inside the caller's transaction. In the statements,
// ":name" is the field's value and ":OLD_name" its value as the database holds it.
// An apply that fails changes nothing in the dataset, so the caller can roll back
// and try again; CommitUpdates after the commit makes the changes the new base,
// CancelUpdates throws them away (a record being edited keeps its unposted values).
class TSYS_DataSet {
public:
  using TEvent = std::function<void(TSYS_DataSet&)>;

  explicit TSYS_DataSet(TSYS_Connection* pConnection = nullptr, QString sName = QString());
  ~TSYS_DataSet();
  TSYS_DataSet(const TSYS_DataSet&) = delete;
  TSYS_DataSet& operator=(const TSYS_DataSet&) = delete;

  const QString& Name() const { return sName; }
  TSYS_Connection* Connection() const { return pConnection; }
  void SetConnection(TSYS_Connection* p) { pConnection = p; }

  QStringList SQL; // lines; joined by line breaks when run
  TSYS_Params Params;
  void SetParam(const QString& sName, const QVariant& value) { Params.Set(sName, value); }
  QStringList InsertSQL, ModifySQL, DeleteSQL;
  bool bCachedUpdates = false;
  QString KeyFields; // "a;b": Refresh finds the current record again by them

  void Open();
  // Open for a statement that the caller knows returns no row (a new record's): the
  // columns are those the same statement gave at its last open on this session, so
  // that no trip is needed; the first time, or with other fields, it is an Open.
  void OpenEmpty();
  // Open with the rows the dataset's statement gave already, with its Params, read
  // in a trip of another's (a save's commit): what Open would have read, without a
  // trip of its own.
  void OpenRows(const TSYS_Result& r);
  void Close();
  bool Active() const { return nState != TDataSetState::Inactive; }
  // Runs SQL (a statement without rows) with Params; the number of rows it touched.
  int ExecSQL();
  // Runs the statement again; pending cached updates are dropped. The current
  // record stays when KeyFields find it, else the same record number.
  void Refresh();
  // Reads the current record again by sStatement, one row of the dataset's own
  // columns (its SELECT narrowed to the record's key): the row's values become the
  // record's, as the database holds them, and the other records stay as they are.
  // False, with the record unchanged, when the statement gives no row, more than
  // one, or other columns. Only in browse mode, for a record without pending changes.
  bool RefreshRecord(const QString& sStatement, const TSYS_Params& params);
  // The same from a row read already, the dataset's columns first in r (any further
  // columns are the reader's own).
  bool RefreshRecord(const TSYS_Result& r);
  TDataSetState State() const { return nState; }
  // A row is being edited or inserted.
  bool Editing() const { return nState == TDataSetState::Edit || nState == TDataSetState::Insert; }
  bool Modified() const { return bModified; } // a field was set since Edit/Insert

  // In-memory tables: fields defined before CreateDataSet.
  TSYS_Field& AddField(const QString& sName, TFieldType nType, int nSize = 0);
  void CreateDataSet();

  int FieldCount() const { return int(aFields.size()); }
  TSYS_Field& Field(int nIndex) const { return *aFields[nIndex]; }
  TSYS_Field* FindField(const QString& sName) const; // letter case ignored; nullptr when missing
  TSYS_Field& FieldByName(const QString& sName) const; // raises EKolmar naming the field
  // A field named in the program's own text: column names are Latin-1.
  TSYS_Field& FieldByName(const char* sName) const { return FieldByName(QString::fromLatin1(sName)); }

  void Append();
  void Insert(); // before the current record
  void Edit();   // on an empty dataset: Insert
  void Post();
  void Cancel();
  void Delete(); // in insert state: Cancel

  void First();
  void Last();
  void Next() { MoveBy(1); }
  void Prior() { MoveBy(-1); }
  int MoveBy(int nDistance); // the distance moved
  int RecNo() const { return nRow + 1; } // 1-based; 0 when empty
  void SetRecNo(int nRecNo) { MoveBy(nRecNo - RecNo()); }
  bool Eof() const { return bEof; }
  bool Bof() const { return bBof; }
  int RecordCount() const { return int(aRows.size()); }
  bool IsEmpty() const { return aRows.empty(); }

  TBookmark GetBookmark() const { return nRow >= 0 ? aRows[nRow] : -1; }
  bool BookmarkValid(TBookmark b) const { return RowOf(b) >= 0; }
  void GotoBookmark(TBookmark b); // raises EKolmar when the record is gone
  // Moves to the first record whose fields ("a;b") equal the values (one value, or
  // a QVariantList for several fields). Texts compare by the options: ignoring
  // letter case, and as a prefix. False leaves the current record.
  bool Locate(const QString& sFields, const QVariant& values, TLocateOptions options = loCaseInsensitive);

  // Any row without moving the current record, for grids: the value as Field::Value
  // gives it and the text as Field::DisplayText does.
  QVariant RowValue(int nRow, int nField) const;
  QString RowText(int nRow, int nField) const;

  void ApplyUpdates();
  void CommitUpdates();
  void CancelUpdates();
  bool UpdatesPending() const { return !aPending.empty(); }
  // The posted values of a field in the records whose insert or change is pending,
  // in the order they were first changed.
  QVariantList PendingValues(const QString& sField) const;
  // The highest of those values of an integer field, nOd when none is higher: no list
  // is made, so that code adding thousands of lines asks it cheaply.
  qint64 PendingMax(const QString& sField, qint64 nOd) const;
  // Each record whose insert, change or deletion is pending, in the order it was first
  // changed: the values of the fields as the database holds them (empty for a record
  // new to it) and as posted (empty for a deleted one). What pending changes add to a
  // sum over the records, without the records that did not change.
  struct TPendingChange {
    QVariantList aStored, aPosted;
  };
  std::vector<TPendingChange> PendingChanges(const QStringList& aFields) const;

  TEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
  TEvent BeforeInsert, OnNewRecord, AfterInsert, BeforeEdit, AfterEdit;
  TEvent BeforePost, AfterPost, BeforeCancel, AfterCancel, BeforeDelete, AfterDelete;
  TEvent BeforeScroll, AfterScroll;
  std::function<void(TSYS_Field&)> OnFieldChange; // after the field's own OnChange
  // Like the observers, these two pause while controls are disabled.
  TEvent OnStateChange;
  // pField nullptr: a record-level change (scroll, post, cancel, open); else that field was set.
  std::function<void(TSYS_DataSet&, TSYS_Field* pField)> OnDataChange;

  void AddObserver(TSYS_DataSetObserver* p);
  void RemoveObserver(TSYS_DataSetObserver* p);
  // Counted. While disabled, no notification; the last EnableControls sends the
  // state change (if any), a reload (when rows came or went) and one record change.
  void DisableControls();
  void EnableControls();
  bool ControlsDisabled() const { return nDisabled > 0; }

private:
  friend class TSYS_Field;

  enum class TStatus : std::uint8_t { Unchanged, Modified, Inserted, Deleted };
  struct TRecord {
    int nCur;        // store row of the posted values
    int nOld;        // store row of the values the database holds; -1 for a new record
    TStatus nStatus; // of the cached updates
  };
  struct TDeletion {
    TBookmark nRecord;
    TBookmark nNext; // the record that followed it, -1 at the end
  };
  struct TNoCaseHash {
    std::size_t operator()(const QString& s) const noexcept;
  };
  struct TNoCaseEqual {
    bool operator()(const QString& a, const QString& b) const noexcept {
      return a.compare(b, Qt::CaseInsensitive) == 0;
    }
  };

  void CheckActive() const;
  void CheckBrowseMode();
  // The current record, which RefreshRecord reads again: in browse mode, null
  // without one; one with pending changes raises EKolmar.
  TRecord* RecordToRefresh();
  void Fire(const TEvent& e) { if (e) e(*this); }
  void SetState(TDataSetState n);
  bool InMemory() const { return SQL.join(QString()).trimmed().isEmpty(); }
  void Reset();
  // An open's events around its rows: read by the statement (bCitat), or none.
  // Opens with the rows fRiadky reads (Fetch, or none: StartEmpty).
  void Start(const std::function<void()>& fRiadky);
  void Fetch();
  // The fields and rows of r, read by the dataset's statement.
  void Load(const TSYS_Result& r);
  void FieldsOfStatement(const TSYS_Result& r);
  void MakeFields(const TSYS_Result& r);
  static QStringList FieldNames(const TSYS_Result& r);
  void IndexFields();
  void StartRows(int nCount);
  void StartEmpty(); // no rows, the fields as they are
  void StartInsert(bool bAppend);
  void DropEdit();
  void MoveTo(int nNewRow);
  int RowOf(TBookmark b) const;
  int FindRow(const QString& sFields, const QVariant& values, TLocateOptions options) const;
  void MarkChanged(TBookmark b, TStatus nStatus);
  void RestoreDeletions();
  void RunUpdate(const QStringList& sql, int nCur, int nOld);
  TSYS_Params UpdateParams(const QStringList& aNames, int nCur, int nOld) const;

  int StoreRow(int nAt) const; // the store row shown at position nAt
  int CurrentStoreRow() const { return nRow >= 0 ? StoreRow(nRow) : -1; }
  int EditRow(const TSYS_Field& f) const; // raises when not editing
  void FieldWritten(TSYS_Field& f);

  template <class F> void Notify(F f);
  void NotifyState();
  void NotifyRecord();
  void NotifyField(TSYS_Field& f);
  void NotifyRows(bool bInserted, int nAt);
  void NotifyReload();

  TSYS_Connection* pConnection;
  QString sName;
  std::vector<std::unique_ptr<TSYS_Field>> aFields;
  std::unordered_map<QString, int, TNoCaseHash, TNoCaseEqual> mFields;
  TSYS_ColumnStore store;
  std::vector<TRecord> aRecords;   // by bookmark
  std::vector<TBookmark> aRows;    // the records in order
  std::vector<TBookmark> aPending; // changed records in the order of their first change
  // PendingMax as far as it has looked: the records appended to aPending since are
  // all it looks at next, so that code numbering thousands of lines one after the
  // other does not read every earlier one again. Any change to a pending record
  // already seen, or to the list other than an append, makes it look afresh.
  struct TPendingMax {
    QString sField;
    std::size_t nSeen = 0;
    qint64 nMax = 0;
    bool bValid = false;
  };
  mutable TPendingMax pendingMax;
  std::vector<TDeletion> aDeletions;
  TDataSetState nState = TDataSetState::Inactive;
  int nRow = -1;     // the current position
  int nEdit = -1;    // store row of the edit buffer
  bool bEof = true, bBof = true, bModified = false;
  // What the fields were made from at the last open that read them from the server.
  QString sFieldsSql;
  quint64 nFieldsSession = 0;

  std::vector<TSYS_DataSetObserver*> aObservers;
  int nDisabled = 0;
  TDataSetState nDisabledState = TDataSetState::Inactive;
  bool bDisabledReload = false;

  // ---- the fields of a statement read again
  // MakeFields where the fields are the result's columns already, by name and place (a
  // statement opened again): they stay, each given the column's type and size.
  bool KeepFields(const TSYS_Result& r);

  // ---- the columns learned from a read of another's trip
public:
  // OpenEmpty knows the columns of the statement for the session: it needs no trip.
  bool ZnameStlpce() const;
  // The columns of r, what the dataset's statement gave with other reads in a trip
  // (its rows are not taken): a closed dataset's OpenEmpty then needs no trip.
  void PrevezmiStlpce(const TSYS_Result& r);
};
