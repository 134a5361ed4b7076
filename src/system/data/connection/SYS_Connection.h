#pragma once
#include <QDateTime>
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_Params.h"
#include "system/data/connection/SYS_Result.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

struct pg_conn;

// A failed statement: the server's own text, its SQLSTATE and the statement.
class EDatabase : public EKolmar {
public:
  EDatabase(const QString& sServerText, const QString& sSqlState, const QString& sStatement);
  QString sSqlState;  // "23505" unique violation, "40P01" deadlock, "08006" connection lost ...
  QString sStatement;
  // A write that waited for a later statement: the failure text of the record that
  // wrote it (TSYS_Connection::TZapisuje), empty when none was named. The text above
  // then begins with it.
  QString sZapisal;
};

// Kinds of advisory locks: "read the highest number and add one" and year-wide jobs
// take one of these on (kind, key) for the rest of the transaction, since readers
// do not wait for another session's uncommitted rows.
enum class TLockKind : int {
  UserFolders = 1, // key 0: numbering of user folders
  Numbering = 2,   // key: folder (numbering within a folder and year)
  YearJob = 3,     // key: job kind * 10000 + year
  Riadky = 4,      // key: record number (line numbers within a document)
  SuhrnnyVykaz = 5, // key: source document (its EC sales list rows)
};

// Where and as whom a connection logs in.
struct TConnectInfo {
  QString sHost = QStringLiteral("127.0.0.1");
  int nPort = 5432;
  QString sDatabase;
  QString sUser;
  QString sPassword;
  // "host:port" of the [System] Server key; a bare host takes port 5432.
  static TConnectInfo FromServer(const QString& sServer);
  // The inverse: "host:port".
  QString Server() const { return sHost + QLatin1Char(':') + QString::number(nPort); }

};

// One PostgreSQL connection. It is opened through Qt's QPSQL driver and runs its
// statements on the driver's libpq connection, with true bound parameters.
//
// Inside a transaction every statement runs under a statement savepoint: a failed
// statement is rolled back to it and raises, and the transaction stays usable, as
// callers that report a failure and carry on expect. The release of the last
// savepoint, the next savepoint and the statement travel to the server in one
// pipeline, so the guard costs no extra round trip. Bulk loops and a record's save
// may switch it off: a failed statement then leaves the transaction aborted, and
// every later statement and the commit raise that statement's own failure.
// BEGIN, the advisory locks and the writes whose result nobody reads wait for the
// next statement and travel with it: a transaction costs no trip of its own before
// its first statement, a lock none before the statement it guards, a written row
// none before the next read.
//
// A statement text is parsed and planned by the server once per session: its first
// run prepares it under a name of its own, in the same trip, and later runs only
// bind and execute it. The server plans it anew when a table it reads changes.
class TSYS_Connection {
public:
  explicit TSYS_Connection(QString sName);
  ~TSYS_Connection();
  TSYS_Connection(const TSYS_Connection&) = delete;
  TSYS_Connection& operator=(const TSYS_Connection&) = delete;

  // Raises EDatabase with the server's text when the login fails.
  void Connect(const TConnectInfo& info);
  void Disconnect();
  bool IsConnected() const;
  const TConnectInfo& Info() const { return info; }
  // Different for every login of every connection of the process: what is read once
  // per session (the catalogue's columns of a table) is kept under it.
  quint64 Session() const { return nSession; }
  // When the session began (the last successful Connect).
  QDateTime Pripojene() const { return dPripojene; }
  // Forgets server, database, user and password after disconnecting.
  void Clear();

  // A statement with named parameters; raises EDatabase.
  TSYS_Result Exec(const QString& sStatement, const TSYS_Params& params = {});
  // Like Exec, for statements of many rows: onRows takes the rows as the server sends
  // them, in pieces (each a result of its own with the statement's columns; the last
  // may have none), so the caller keeps them while the server is still sending and
  // no second copy of all rows is held. When onRows raises, the rest of the rows is
  // read away and its exception raised after them.
  using TRowSink = std::function<void(const TSYS_Result& rows)>;
  void ExecRows(const QString& sStatement, const TSYS_Params& params, const TRowSink& onRows);
  // The first column of the first row; an invalid QVariant when there is no row.
  QVariant Value(const QString& sStatement, const TSYS_Params& params = {});
  // Several statements without parameters in one text (a script batch).
  void ExecScript(const QString& sScript);
  // While p is set, the warnings the server sends (a script's RAISE WARNING) are
  // appended to *p, one text each; nullptr stops the collecting. Other notices are
  // dropped.
  void CollectWarnings(QStringList* p) { pVarovania = p; }
  // The SCRAM-SHA-256 verifier of sPassword for login sLogin, computed here, not on
  // the server: a statement that sets a password carries it instead of the password,
  // so no password reaches a statement's text or the server's log. Raises EKolmar.
  QString PasswordVerifier(const QString& sLogin, const QString& sPassword) const;
  // One statement run once for each set of parameters: parsed once, and every run
  // sent without waiting for the one before. The runs succeed or fail together:
  // inside a transaction under one statement savepoint, outside one as an implicit
  // transaction of their own. Raises EDatabase with the first failing run's error.
  void ExecBatch(const QString& sStatement, const QList<TSYS_Params>& aParams);
  // A statement whose result nobody reads (a row written or changed). Inside a
  // transaction it waits for the next statement, or the commit, and travels in its
  // trip under a savepoint of its own: its failure raises there, with its own
  // statement and text, and leaves the transaction unable to commit (the commit
  // raises the same failure and rolls back), so that a caller who carries on after
  // the failure cannot lose the write unnoticed. Outside a transaction it runs at once.
  void ExecLater(const QString& sStatement, const TSYS_Params& params = {});

  // Sends the statements that wait for the next one (ExecLater, the locks) now, in a
  // trip of their own, where a caller must know they went well before it goes on: a
  // failure raises here, with the failed statement's text. Nothing when none waits.
  void Flush();
  // While it lives, the writes that wait for a later statement (ExecLater) are the
  // record's whose failure text it holds: a failure of one of them, wherever it comes
  // to light, raises with that text first and in EDatabase::sZapisal, so a record
  // saved inside a larger save is named by its own failure without a trip of its own.
  class TZapisuje {
  public:
    TZapisuje(TSYS_Connection& c, const QString& sChyba) : c(c), sPred(std::exchange(c.sZapisuje, sChyba)) {}
    ~TZapisuje() { c.sZapisuje = sPred; }
    TZapisuje(const TZapisuje&) = delete;
    TZapisuje& operator=(const TZapisuje&) = delete;

  private:
    TSYS_Connection& c;
    QString sPred;
  };
  // What a step of a larger save that failed is to say: the failure text of the record
  // whose waiting write failed in this transaction (the step may have failed on it),
  // else the step's own sChyba.
  QString ChybaZapisu(const QString& sChyba) const {
    return laterFailed && !laterFailed->sZapisal.isEmpty() ? laterFailed->sZapisal : sChyba;
  }
  // One of several reads sent together (ExecReads): its statement with named
  // parameters and, after the trip, its rows or the failure of its own statement.
  struct TRead {
    QString sStatement;
    TSYS_Params params;
    TSYS_Result result;
    std::optional<EDatabase> error;
    // The same statement with the same parameters, whatever either was answered.
    bool Rovnake(const TRead& o) const { return sStatement == o.sStatement && params.Items() == o.params.Items(); }
  };
  // Exec of read r's statement and parameters.
  TSYS_Result Exec(const TRead& r) { return Exec(r.sStatement, r.params); }
  // Reads of which none needs another's answer, sent in one trip with what waits for
  // the next statement: each gets its own rows or its own failure, and a failure
  // raises nothing. Outside a transaction each runs as a transaction of its own;
  // inside one each under a statement savepoint of its own, so that a failed read is
  // rolled back alone and the reads behind it, which the server then skipped, are
  // sent again in a trip of their own. Without the savepoints a failure aborts the
  // transaction: the reads behind it fail with the transaction's state (25P02), each
  // with its own statement. What waited for the next statement raises as it would
  // before any statement, and then no read has an answer.
  void ExecReads(QList<TRead>& aReads);
  // The same, and behind them in the same trip the reads aVopred, asked ahead of their
  // turn inside the transaction with the row locks they take (FOR SHARE): the first
  // later Exec of the same statement with the same parameters takes its answer
  // without a trip, also after later locks of the transaction, for the rows it read
  // stay locked, or are code lists read once per save; a write of a table it names,
  // a script or the transaction's end drops it. A read that would lock rows for an
  // update is not sent ahead. A failure of one of them is what the others' would be:
  // without the savepoints the transaction is left aborted by it. Behind them go
  // aVlastne, a save's own reads (TSYS_Zaznam::CitaniaUlozenia), taken alike, locks
  // for an update included.
  void ExecReads(QList<TRead>& aReads, const QList<TRead>& aVopred, const QList<TRead>& aVlastne = {});
  // The reads and writes of a transaction while a log is set: each read that may be
  // asked ahead with ExecReads (no lock for an update), and each write's statement.
  struct TCitaniaTransakcie {
    QList<TRead> aCitania;
    QList<QByteArray> aZapisy; // lower case
    bool bSkript = false;      // a script ran: it may have written anything
  };
  TCitaniaTransakcie* SetTransactionLog(TCitaniaTransakcie* pLog) { return std::exchange(pTranLog, pLog); }
  // The reads of the log that no write of the log may have changed (none after a script).
  static QList<TRead> Nezasiahnute(const TCitaniaTransakcie& log);
  bool Savepoints() const { return bSavepoints; }
  // Reads asked ahead of their turn, that a caller is about to ask one by one: they
  // travel with the next statement that goes to the server, behind it, and the
  // first later Exec of the same statement with the same parameters takes its answer
  // without a trip (a read asked ahead twice answers twice). Only a SELECT that
  // changes nothing is taken (CanReadAhead), and one that locks rows only outside a
  // transaction, where its lock ends with it. An answer is dropped when the session
  // writes a table it names, takes a lock inside a transaction (an advisory lock, a
  // SELECT that locks rows, a sequence or lock function), begins or ends a
  // transaction, or ForgetReadAhead is called. A read ahead
  // that fails gives no answer, and asked later it runs and fails in its own place;
  // inside a transaction it is rolled back to a statement savepoint of its own, and
  // without the savepoints its failure aborts the transaction: the next statement
  // and the commit raise that read's own failure.
  void ReadAhead(const QList<TRead>& aReads);
  // Reads asked ahead of their turn that travel behind the next COMMIT, in its trip:
  // each runs after the commit, outside the transaction, and so sees what the same
  // read asked after the commit would. Once the commit succeeded their answers serve
  // later asks as answers read ahead do (ReadAhead, SetKeepAnswers); a read that
  // fails gives no answer, and none is given when the transaction fails or rolls back
  // or its commit travels with the next statement. Replaces the reads asked so before;
  // an empty list forgets them. Their answers then wait for the caller's asks.
  void ReadAheadAfterCommit(const QList<TRead>& aReads);
  // Forgets the reads asked ahead and their answers; inside a transaction the answers
  // of reads asked ahead with their locks (ExecReads) stay until it ends.
  void ForgetReadAhead();
  // While set, outside a transaction, the answer of a read asked ahead, or of one that
  // could have been, serves every later ask of the same statement with the same
  // parameters, not only the first, until it is dropped as an answer asked ahead is
  // (a write of a table it names, a lock, a transaction's begin, ForgetReadAhead). For
  // a run of reads with nothing written between whose steps ask some of the same reads
  // (a window's notices after a save and its next line's start): each goes once.
  // Returns the setting before; set off, it forgets what was read ahead (ForgetReadAhead).
  bool SetKeepAnswers(bool bKeep);
  bool KeepsAnswers() const { return bKeepAnswers; }
  // aReads without the repeats of a read (Rovnake), in their order.
  static QList<TRead> WithoutRepeats(const QList<TRead>& aReads);
  // A statement that may be read ahead: a SELECT that calls no sequence or advisory
  // lock function; bLocks: it locks the rows it reads (FOR UPDATE, FOR SHARE ...).
  static bool CanReadAhead(const QByteArray& sSql, bool* pLocks = nullptr);
  // While a log is set, every read run through Exec that could have been read ahead
  // at the moment the log was set is appended to it (also when its answer had been):
  // no write of a table it names and no lock came between. A caller can then ask the
  // same reads ahead next time. Returns the log set before.
  QList<TRead>* SetReadLog(QList<TRead>* pLog);
  // A read whose answer is wanted only once the transaction has ended well: it runs
  // last, after everything the transaction wrote, and travels with the COMMIT in its
  // trip; onRead gets its rows after the commit succeeded, never when the transaction
  // fails or rolls back (its own failure fails the commit). Outside a transaction it
  // runs at once.
  using TOnRead = std::function<void(const TSYS_Result& r)>;
  void ReadAtCommit(const QString& sStatement, const TSYS_Params& params, TOnRead onRead);

  // The transaction of this connection; Begin raises when one is open already.
  void Begin();
  // Raises when the server refused or had already aborted the transaction.
  void Commit();
  void Rollback(); // harmless when none is open
  // The state as the server reports it, not as we remember it; a transaction whose
  // BEGIN waits for its first statement is open.
  bool InTransaction() const;
  // The transaction open now, different for every transaction of the connection; 0
  // outside one. A row this session wrote in it stays locked for it until it ends.
  quint64 Transakcia() const { return bInTran ? nTransakcia : 0; }
  bool SetSavepoints(bool bOn); // returns the previous setting
  // Changes whenever what this session has read may no longer hold: at every
  // transaction's start and end, after every statement that is not a SELECT or that
  // failed, and after every statement outside a transaction (which keeps no
  // lock). Rows read under a lock inside a transaction can be kept while it stays.
  quint64 ReadSerial() const { return nReadSerial; }
  // The same for the rows of one table (its name as statements write it, without the
  // schema): unchanged by this session's statements that do not name it. Meant for
  // tables that no trigger or function of another table writes.
  quint64 ReadSerial(const QByteArray& sTable);
  // Changes whenever this session writes the table sTable, in a transaction or not;
  // unchanged by transactions that end.
  quint64 WriteSerial(const QByteArray& sTable) { return mWrites[sTable.toLower()]; }
  // Waits for and holds the advisory lock until the transaction ends. Inside a
  // transaction the lock is taken ahead of the next statement, in its trip (or at the
  // commit), under a savepoint of its own: a failure to get it raises there, with the
  // lock's statement, and the transaction stays usable. A lock the transaction holds
  // already is not asked for again.
  void AdvisoryLock(TLockKind kind, int nKey);

  // What the connection asked of the server since it was made or the counts were
  // reset; the login itself is not counted. A trip is each wait for the server's
  // answer: a pipeline up to its sync, a plain statement or script, the rollback to a
  // failed statement's savepoint. Statements are all the server ran for us: the
  // callers' statements (each run of a batch; a script counts as one), the deferred
  // BEGIN, the locks, COMMIT and ROLLBACK, and the statement savepoints' own
  // SAVEPOINT, RELEASE and ROLLBACK TO, which nSavepoints counts again apart. A
  // statement text prepared on its first run is counted in nPrepares, not as a run.
  struct TCounts {
    qint64 nTrips = 0;
    qint64 nStatements = 0;
    qint64 nSavepoints = 0;
    qint64 nPrepares = 0;
  };
  const TCounts& Counts() const { return counts; }
  void ResetCounts() { counts = {}; }
  // With a trace, every statement or preparation is handed to it as it is sent, with
  // the number of the trip it travels in (counted as Counts().nTrips counts).
  enum class TSent { Statement, Savepoint, Prepare };
  using TTrace = std::function<void(qint64 nTrip, TSent kind, const QByteArray& sSql)>;
  void SetTrace(TTrace trace) { onSent = std::move(trace); }

  // ---- answers of a transaction's own reads, kept for a later ask
  // The answer of read r, run in this transaction with the row locks it takes, kept
  // as an answer asked ahead with ExecReads is: the first later Exec of the same
  // statement with the same parameters takes it without a trip, through later locks
  // of the transaction; a write of a table it names or the transaction's end drops
  // it. Nothing outside a transaction, nor of a read that failed.
  void KeepAnswer(const TRead& r);

private:
  TSYS_Result Execute(const QString& sStatement, const TSYS_Params& params, const TRowSink* pSink);
  // A statement's parameters, encoded for the server in the order of its numbers.
  struct TEncoded {
    QList<QByteArray> aValues;
    QList<bool> aNull, aBinary;
  };
  static TEncoded Encoded(const QString& sStatement, const QStringList& aNames, const TSYS_Params& params);
  TSYS_Result Run(const QByteArray& sSql, const TEncoded& p, const QString& sStatement, const TRowSink* pSink,
                  bool bOpakovane = false);
  // The name the server knows statement sSql by, or, when it has none yet, a new one
  // that the caller's trip prepares (bNew); empty once the session holds as many
  // statements as it keeps, so that sSql goes unnamed.
  QByteArray PreparedName(const QByteArray& sSql, bool& bNew);
  // PreparedName, and a new name's preparation sent into the pipeline at once, known
  // by that name to what the same trip sends behind it.
  QByteArray SendPrepared(pg_conn* c, const QByteArray& sSql, int nParams, bool& bNew);
  // After a failed run: a statement the server no longer has, or whose plan changed
  // its columns, is prepared again next time; true when that was the failure.
  bool ForgetPrepared(const QByteArray& sSql, const QString& sState);
  void Simple(const char* sSql, const QString& sShown);
  QList<const char*> SavepointGuards() const;
  // A lock or a later statement waiting for the next trip.
  struct TPending {
    QByteArray sSql;
    TEncoded params;
    QString sStatement;
    bool bLock = false;
    QString sZapisal; // the failure text of the record that wrote it (TZapisuje)
  };
  // One step sent ahead of a statement in its pipeline, each with a result of its own.
  struct TPredbeh {
    enum class TDruh { Guard, Lock, Prepare, Later }; // Guard: BEGIN or a savepoint guard
    QByteArray sSql;
    TDruh druh = TDruh::Guard;
    QString sStatement;
    QByteArray sMeno; // the name a Prepare step gives
    QString sZapisal; // of a later statement: TPending::sZapisal
  };
  // Sends what waits for the next statement (the deferred BEGIN, the locks and the
  // later statements, each under its savepoint guards, and, with bStatement, the
  // statement's own guards) and forgets it.
  QList<TPredbeh> SendPredbeh(pg_conn* c, bool bGuard, bool bStatement);
  // After the results of what SendPredbeh sent were read, nAt the first that failed
  // (pError; none: nullptr): a statement it prepared from the failed step on, which
  // the server does not know, is forgotten, and so is a lock asked for there. Then a
  // guarded lock or later statement is rolled back to its savepoint, a failed BEGIN
  // or guard leaves no savepoint, a later statement leaves the transaction unable to
  // commit; and it raises.
  void PredbehRead(pg_conn* c, const QList<TPredbeh>& a, pg_result* pError, qsizetype nAt, bool bGuard);
  // Sends what waits, the reads of ReadAtCommit and then aTail in one trip; a failure
  // of what waited raises, the reads' results go to aReads, and the first failure of
  // a read or else of aTail is returned (the caller clears it), in pFailed its statement.
  // With pReads (the commit's trip) what waits goes without statement savepoints: a
  // failure there fails the commit whatever a savepoint would take back.
  pg_result* SendPredbehWith(pg_conn* c, const QList<QByteArray>& aTail, const QString& sStatement,
                             QList<pg_result*>* pReads = nullptr, QString* pFailed = nullptr);
  // The reads of ExecReads from nOd on, sent in one trip with what waits; the reads
  // behind a failed one inside a guarded transaction go again, from its savepoint.
  // bOpakovane: a read whose prepared statement the server no longer had, sent again.
  void SendReads(pg_conn* c, QList<TRead>& aReads, qsizetype nOd, bool bOpakovane);
  // A statement sent in a pipeline behind another, and what reading its results
  // needs: the name it runs under, the savepoint guards sent before it and whether
  // its preparation went with it.
  struct TPoslany {
    QByteArray sSql;
    TEncoded e;
    QByteArray sMeno;
    int nGuards = 0;
    bool bNew = false;
  };
  // Sends p into the pipeline: inside a guarded transaction (bGuard) under savepoint
  // guards of its own, prepared at its first run, and outside a transaction as a
  // transaction of its own.
  void SendInPipeline(pg_conn* c, bool bGuard, TPoslany& p);
  // Reads the results of p that SendInPipeline sent: the first failure among its
  // guards', its preparation's, its own and (outside a transaction) its commit's is
  // returned for the caller to clear; else null, and p's result in pResult.
  pg_result* ResultInPipeline(pg_conn* c, const TPoslany& p, pg_result*& pResult);
  // A read asked ahead, and the same once sent.
  struct TAhead : TPoslany {
    QByteArray sKluc;
    QString sStatement;
  };
  // The key of a statement's answer read ahead: its text and parameters.
  static QByteArray Kluc(const QByteArray& sSql, const TEncoded& e);
  // Sends the reads asked ahead behind a statement in the pipeline: inside a guarded
  // transaction each under a savepoint of its own, outside one each a transaction of
  // its own (then it ends the statement's too); the reads that would lock in a
  // transaction are dropped.
  QList<TAhead> SendAhead(pg_conn* c, bool bGuard);
  // Reads their results after the statement's (bSkipped: the statement failed inside
  // the transaction, so the server skipped them) and keeps their answers; the first
  // failure inside a transaction is returned (none: nullopt), the others are dropped.
  std::optional<EDatabase> ReadAheadResults(pg_conn* c, const QList<TAhead>& a, bool bSkipped);
  // Drops the answers read ahead of the tables statement sSql names (all: empty;
  // those asked ahead with their locks stay unless bAj).
  void DropAhead(const QByteArray& sSql = {}, bool bAj = false);
  // A read that may go ahead with ExecReads' aVopred: no lock for an update.
  static bool SoZdielanymZamkom(const QByteArray& sSql);
  // Sends what waits alone, when no statement follows (a script).
  void FlushPredbeh(pg_conn* c);
  // Sends what waits and the commit in one trip.
  void CommitWithPredbeh(pg_conn* c);
  void SavepointFailed(pg_conn* c);
  // Raises e, the failure of a statement; inside a transaction it left aborted (no
  // statement savepoint took it back), every later statement and the commit raise e
  // too, without asking the server, so that the failing statement's own text is what
  // the caller reports, not the aborted transaction's.
  [[noreturn]] void Aborted(const EDatabase& e, bool bGuard);
  pg_conn* Handle() const;
  EDatabase Failure(pg_result* pResult, const QString& sStatement) const; // clears pResult
  [[noreturn]] void Raise(pg_result* pResult, const QString& sStatement) const;
  static void Notice(void* pConnection, const pg_result* pNotice);
  // What may have changed the rows this session read: any event but a statement of
  // its own inside a transaction (Changed), or such a statement that is not a SELECT (Wrote).
  void Changed();
  void Wrote(const QByteArray& sSql);

  QString sName;
  TConnectInfo info;
  QStringList* pVarovania = nullptr;      // CollectWarnings
  bool bSavepoints = true;
  bool bInTran = false;
  quint64 nTransakcia = 0;                // counts the transactions begun
  bool bBeginPending = false;             // the transaction's BEGIN waits for its first statement
  QList<TPending> aPending;               // locks and later statements waiting for the next statement
  struct TAtCommit {
    TPending read;
    TOnRead onRead;
  };
  QList<TAtCommit> aAtCommit;             // reads travelling with the COMMIT
  std::optional<EDatabase> laterFailed;   // a later statement of the transaction failed
  QString sZapisuje;                      // TZapisuje: whose the writes are that wait
  QList<QByteArray> aHeldLocks;           // the locks the transaction holds or has asked for
  quint64 nSession = 0;
  QDateTime dPripojene;
  bool bSavepointSet = false;   // the statement savepoint exists
  bool bSavepointUsed = false;  // a statement ran since it was set
  QHash<QByteArray, QByteArray> mPrepared; // statement text -> its name on the server
  int nPrepared = 0;                        // names given in this session
  quint64 nReadSerial = 0;
  quint64 nChanged = 0;                   // the events of Changed
  QHash<QByteArray, quint64> mWrites;     // table -> statements that named it
  QList<TAhead> aAhead;                   // reads asked ahead, waiting for the next statement
  struct TKept {
    TSYS_Result result;
    QByteArray sSql;
    bool bCezZamky = false; // asked ahead with its locks: stays through later locks
  };
  QMultiHash<QByteArray, TKept> mAhead;  // their answers, by Kluc
  QList<TAhead> aPoCommite;               // ReadAheadAfterCommit: reads behind the next COMMIT
  QList<std::pair<QByteArray, TKept>> aPoCommiteOdpovede; // their answers until the commit is known good
  // A read as ReadAhead takes it; none when it may not go ahead.
  std::optional<TAhead> Vopred(const TRead& r);
  bool bKeepAnswers = false;              // SetKeepAnswers
  QList<TRead>* pReadLog = nullptr;
  TCitaniaTransakcie* pTranLog = nullptr;
  QList<QByteArray> aLogZapisy;           // the writes since the log was set, lower case
  bool bLogZamok = false;                 // a lock or a script since then
  std::optional<EDatabase> abortedBy;     // the failure that left the transaction aborted
  TCounts counts;
  TTrace onSent;
  // Counts what goes to the server, and a wait for its answer.
  void Sent(TSent kind, const char* sSql) {
    ++(kind == TSent::Prepare ? counts.nPrepares : counts.nStatements);
    if (kind == TSent::Savepoint)
      ++counts.nSavepoints;
    if (onSent)
      onSent(counts.nTrips + 1, kind, QByteArray(sSql));
  }
  void Trip() { ++counts.nTrips; }

public:
  // ---- reads answered behind a save's own reads
  // ExecReads with aVopred and aVlastne, and behind them in the same trip the reads
  // aNakoniec, whose answers come back as aReads' do: reads that must see what every
  // lock before them let in (a stored record's code check).
  void ExecReads(QList<TRead>& aReads, const QList<TRead>& aVopred, const QList<TRead>& aVlastne,
                 QList<TRead>& aNakoniec);

  // ---- a commit whose answer travels with the next trip
  // A commit's answer: none when the transaction committed, else its failure.
  using TOnCommit = std::function<void(const std::optional<EDatabase>& failure)>;
  // While it lives, a Commit whose transaction sent its statements already sends
  // nothing itself: its waiting writes and the COMMIT go to the server ahead of the
  // connection's next trip, in a pipeline segment of their own, so that the next
  // transaction's first reads (ExecReads) travel in the same trip and run after the
  // commit whatever its answer. onCommit gets the answer once that trip's answers are
  // read, before any of them is given or raised; any other statement first sends the
  // waiting commit in a trip of its own, and so does the scope's end. A transaction
  // with reads at its commit, a write that failed or nothing sent yet commits at once,
  // as without it. Until its answer comes, the committed transaction's rows are not
  // known to be written: the caller tells nobody they are.
  class TCommitSDalsim {
  public:
    TCommitSDalsim(TSYS_Connection& c, TOnCommit onCommit);
    ~TCommitSDalsim();
    TCommitSDalsim(const TCommitSDalsim&) = delete;
    TCommitSDalsim& operator=(const TCommitSDalsim&) = delete;

  private:
    TSYS_Connection& c;
  };
  // A commit's answer is awaited (it went or goes with the next trip).
  bool CommitCaka() const { return commitNext.has_value(); }
  // Sends a waiting commit in a trip of its own and tells its answer; nothing when
  // none waits. Raises nothing: a lost connection is the commit's failure.
  void CollectCommit();

private:
  struct TCommitNext {
    QList<TPending> aPending; // the committed transaction's writes that waited
    bool bOdoslane = false;   // sent, its answer not read yet
    std::optional<EDatabase> failure;
  };
  std::optional<TCommitNext> commitNext;
  TOnCommit onCommitNext;
  // In Commit: the COMMIT left for the next trip; false when it cannot wait.
  bool CommitLater();
  // Sends the waiting commit's segment into the pipeline, with its own sync: its
  // writes unguarded, a sync (a failed write skips the rest of the segment and leaves
  // the transaction aborted), then the COMMIT (which then only rolls back) and its
  // sync. Returns what it sent of the writes, for reading; none when no commit waits.
  std::optional<QList<TPredbeh>> SendCommitNext(pg_conn* c);
  // Reads the answers of what SendCommitNext sent, first of the trip's answers, and
  // keeps the failure for TellCommitNext.
  void ReadCommitNext(pg_conn* c, const std::optional<QList<TPredbeh>>& aSent);
  // Tells onCommit the answer read, once the trip's pipeline is left.
  void TellCommitNext();
  // The failure of step nAt of what SendPredbeh sent (pError, cleared), named by the
  // record that wrote it; the statements it prepared from there on and the locks it
  // asked for are forgotten, as the server does not know them.
  EDatabase PredbehFailure(const QList<TPredbeh>& a, pg_result* pError, qsizetype nAt);

  // ---- an answer asked ahead, taken only where it came
public:
  // The answer of read r asked ahead (ReadAhead) once it travelled with a trip, taken
  // as Exec takes it; none while it has not gone, and then it is no longer asked:
  // a caller that can do without it costs no trip of its own.
  std::optional<TSYS_Result> Odpoved(const TRead& r);

private:
  // The answer read ahead under key sKluc, taken; none when it has not come, and then
  // a read of that key waiting to go ahead is asked no more.
  std::optional<TSYS_Result> TakeAhead(const QByteArray& sKluc);
  // Read r's statement as the server gets it and the key of its answer (Kluc).
  static std::pair<QByteArray, QByteArray> KlucCitania(const TRead& r);
};
