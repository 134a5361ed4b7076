#pragma once
#include "system/core/SYS_Error.h"
#include "system/data/SYS_Params.h"
#include "system/data/SYS_Result.h"

#include <QHash>
#include <QString>
#include <functional>

struct pg_conn;

// A failed statement: the server's own text, its SQLSTATE and the statement.
class EDatabase : public EKolmar {
public:
  EDatabase(const QString& sServerText, const QString& sSqlState, const QString& sStatement);
  QString sSqlState;  // "23505" unique violation, "40P01" deadlock, "08006" connection lost ...
  QString sStatement;
};

// Kinds of advisory locks: "read the highest number and add one" and year-wide jobs
// take one of these on (kind, key) for the rest of the transaction, since readers
// do not wait for another session's uncommitted rows.
enum class TLockKind : int {
  UserFolders = 1, // key 0: numbering of user folders
  Numbering = 2,   // key: folder (numbering within a folder and year)
  YearJob = 3,     // key: job kind * 10000 + year
  Riadky = 4,      // key: record number (line numbers within a document)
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
// pipeline, so the guard costs no extra round trip. Bulk loops may switch it off.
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
  // One statement run once for each set of parameters: parsed once, and every run
  // sent without waiting for the one before. The runs succeed or fail together:
  // inside a transaction under one statement savepoint, outside one as an implicit
  // transaction of their own. Raises EDatabase with the first failing run's error.
  void ExecBatch(const QString& sStatement, const QList<TSYS_Params>& aParams);

  // The transaction of this connection; Begin raises when one is open already.
  void Begin();
  void Commit();   // raises when the server refused or had already aborted the transaction
  void Rollback(); // harmless when none is open
  // The state as the server reports it, not as we remember it.
  bool InTransaction() const;
  bool SetSavepoints(bool bOn); // returns the previous setting
  // Waits for and holds the advisory lock until the transaction ends.
  void AdvisoryLock(TLockKind kind, int nKey);

private:
  TSYS_Result Execute(const QString& sStatement, const TSYS_Params& params, const TRowSink* pSink);
  TSYS_Result Run(const QByteArray& sSql, const QList<QByteArray>& aValues, const QList<bool>& aNull,
                  const QList<bool>& aBinary, const QString& sStatement, const TRowSink* pSink,
                  bool bOpakovane = false);
  // The name the server knows statement sSql by, or, when it has none yet, a new one
  // that the caller's trip prepares (bNew); empty once the session holds as many
  // statements as it keeps, so that sSql goes unnamed.
  QByteArray PreparedName(const QByteArray& sSql, bool& bNew);
  // After a failed run: a statement the server no longer has, or whose plan changed
  // its columns, is prepared again next time; true when that was the failure.
  bool ForgetPrepared(const QByteArray& sSql, const QString& sState);
  void Simple(const char* sSql, const QString& sShown);
  QList<const char*> SavepointGuards() const;
  void SavepointFailed(pg_conn* c);
  pg_conn* Handle() const;
  [[noreturn]] void Raise(pg_result* pResult, const QString& sStatement) const;

  QString sName;
  TConnectInfo info;
  bool bSavepoints = true;
  bool bInTran = false;
  quint64 nSession = 0;
  bool bSavepointSet = false;   // the statement savepoint exists
  bool bSavepointUsed = false;  // a statement ran since it was set
  QHash<QByteArray, QByteArray> mPrepared; // statement text -> its name on the server
  int nPrepared = 0;                        // names given in this session
};
