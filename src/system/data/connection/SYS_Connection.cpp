#include "system/data/connection/SYS_Connection.h"

#include "system/data/connection/SYS_SqlText.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <exception>
#include <utility>
#include <libpq-fe.h>
#include <vector>

namespace {

const char* const sSavepoint = "SAVEPOINT kolmar_stmt";
const char* const sReleaseSavepoint = "RELEASE SAVEPOINT kolmar_stmt";
const char* const sRollbackSavepoint = "ROLLBACK TO SAVEPOINT kolmar_stmt";

// A parameter's value as text for the server (or binary for blobs).
void Encode(const QVariant& v, QByteArray& value, bool& bNull, bool& bBinary) {
  bNull = v.isNull();
  bBinary = false;
  if (bNull)
    return;
  switch (v.typeId()) {
  case QMetaType::Bool: value = v.toBool() ? "t" : "f"; break;
  case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
  case QMetaType::Short: case QMetaType::UShort:
    value = QByteArray::number(v.toLongLong()); break;
  case QMetaType::Double: case QMetaType::Float: value = QByteArray::number(v.toDouble(), 'g', 17); break;
  case QMetaType::QDate:
    bNull = !v.toDate().isValid();
    value = v.toDate().toString(Qt::ISODate).toLatin1();
    break;
  case QMetaType::QDateTime:
    bNull = !v.toDateTime().isValid();
    value = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
    break;
  case QMetaType::QTime: value = v.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1(); break;
  case QMetaType::QByteArray: value = v.toByteArray(); bBinary = true; break;
  default:
    if (v.canConvert<Currency>() && v.metaType() == QMetaType::fromType<Currency>())
      value = v.value<Currency>().ToNumeric().toLatin1();
    else
      value = v.toString().toUtf8();
  }
}

QString ErrorField(const PGresult* r, int nField) {
  const char* s = PQresultErrorField(r, nField);
  return s ? QString::fromUtf8(s) : QString();
}

bool Ok(const PGresult* r) {
  const ExecStatusType s = PQresultStatus(r);
  return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK || s == PGRES_EMPTY_QUERY;
}

// A statement that only reads (and perhaps locks what it reads). A function it calls
// might still write; none of ours writes what a reader keeps.
// Asked of every statement: looks at its first word without copying the text.
bool IsSelect(const QByteArray& sSql) {
  qsizetype i = 0;
  while (i < sSql.size() && std::isspace(static_cast<unsigned char>(sSql[i])))
    ++i;
  return sSql.size() - i >= 6 && qstrnicmp(sSql.constData() + i, "SELECT", 6) == 0;
}

bool Zasahuje(const QByteArray& sCitanie, const QByteArray& sZapisMale); // below

} // namespace

EDatabase::EDatabase(const QString& sServerText, const QString& sState, const QString& sStmt)
    : EKolmar(sServerText), sSqlState(sState), sStatement(sStmt) {}

TConnectInfo TConnectInfo::FromServer(const QString& sServer) {
  TConnectInfo i;
  const QString s = sServer.trimmed();
  const qsizetype colon = s.lastIndexOf(QLatin1Char(':'));
  bool bOk = false;
  const int nPort = colon > 0 ? s.mid(colon + 1).toInt(&bOk) : 0;
  i.sHost = bOk ? s.left(colon) : s;
  i.nPort = bOk ? nPort : 5432;
  return i;
}

// Qt's connection names are global: each object gets its own, also when two data
// modules (two sessions of a test) name their connections alike.
TSYS_Connection::TSYS_Connection(QString sConnectionName) {
  static std::atomic<int> nSerial{0};
  sName = sConnectionName + QLatin1Char('#') + QString::number(++nSerial);
}

TSYS_Connection::~TSYS_Connection() {
  Disconnect();
  QSqlDatabase::removeDatabase(sName);
}

void TSYS_Connection::Connect(const TConnectInfo& connectInfo) {
  Disconnect();
  info = connectInfo;
  QSqlDatabase db = QSqlDatabase::contains(sName) ? QSqlDatabase::database(sName, false)
                                                  : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), sName);
  db.setHostName(info.sHost);
  db.setPort(info.nPort);
  db.setDatabaseName(info.sDatabase);
  db.setUserName(info.sUser);
  db.setPassword(info.sPassword);
  // The session's settings travel with the login rather than as a statement after
  // it: a round trip less for every connection. Backslashes in string literals are
  // ordinary characters on every server, so a literal written with its apostrophes
  // doubled cannot end early. JIT compilation is off whatever the server's own
  // setting: the queries of a client database are short, and compiling them costs
  // more than running them (a year's journal by date spent 659 of its 669 ms in the
  // compiler on a server with JIT on).
  db.setConnectOptions(QStringLiteral("connect_timeout=15;application_name=kolmarx;client_encoding=UTF8;"
                                      "options='-c DateStyle=ISO,MDY -c standard_conforming_strings=on -c jit=off'"));
  if (!db.open()) {
    const QString sText = db.lastError().databaseText().isEmpty() ? db.lastError().text() : db.lastError().databaseText();
    db.setPassword(QString());
    throw EDatabase(sText.trimmed(), QStringLiteral("08001"), QString());
  }
  db.setPassword(QString()); // the driver keeps its own copy only as long as it needs it
  if (pg_conn* c = Handle())
    PQsetNoticeReceiver(c, &TSYS_Connection::Notice, this);
  static std::atomic<quint64> nSessions{0};
  nSession = ++nSessions;
  dPripojene = QDateTime::currentDateTime();
}

void TSYS_Connection::Disconnect() {
  CollectCommit();
  Changed();
  if (QSqlDatabase::contains(sName))
    QSqlDatabase::database(sName, false).close();
  bInTran = bSavepointSet = bSavepointUsed = bBeginPending = false;
  aPending.clear();
  aHeldLocks.clear();
  laterFailed.reset();
  abortedBy.reset();
  mPrepared.clear();
  aAhead.clear();
  mAhead.clear();
}

void TSYS_Connection::Changed() {
  ++nReadSerial;
  ++nChanged;
}

void TSYS_Connection::Wrote(const QByteArray& sSql) {
  ++nReadSerial;
  DropAhead(sSql);
  if (mWrites.isEmpty())
    return;
  const QByteArray sMale = sSql.toLower();
  for (auto it = mWrites.begin(); it != mWrites.end(); ++it)
    if (sMale.contains(it.key()))
      ++it.value();
}

quint64 TSYS_Connection::ReadSerial(const QByteArray& sTable) {
  return nChanged + mWrites[sTable.toLower()];
}

bool TSYS_Connection::IsConnected() const {
  pg_conn* c = Handle();
  return c && PQstatus(c) == CONNECTION_OK;
}

void TSYS_Connection::Clear() {
  Disconnect();
  info = TConnectInfo();
  info.sHost.clear();
  info.nPort = 0;
}

pg_conn* TSYS_Connection::Handle() const {
  if (!QSqlDatabase::contains(sName))
    return nullptr;
  const QSqlDatabase db = QSqlDatabase::database(sName, false);
  if (!db.isOpen())
    return nullptr;
  const QVariant h = db.driver()->handle();
  return h.isValid() ? *static_cast<PGconn* const*>(h.constData()) : nullptr;
}

void TSYS_Connection::Raise(PGresult* r, const QString& sStatement) const { throw Failure(r, sStatement); }

void TSYS_Connection::Notice(void* pConnection, const PGresult* pNotice) {
  auto* self = static_cast<TSYS_Connection*>(pConnection);
  const char* sSeverity = PQresultErrorField(pNotice, PG_DIAG_SEVERITY_NONLOCALIZED);
  if (self->pVarovania && sSeverity && qstrcmp(sSeverity, "WARNING") == 0)
    self->pVarovania->append(QString::fromUtf8(PQresultErrorField(pNotice, PG_DIAG_MESSAGE_PRIMARY)).trimmed());
}

EDatabase TSYS_Connection::Failure(PGresult* r, const QString& sStatement) const {
  QString sText, sState;
  if (r) {
    sText = ErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    const QString sDetail = ErrorField(r, PG_DIAG_MESSAGE_DETAIL);
    if (!sDetail.isEmpty())
      sText += QStringLiteral("\r") + sDetail;
    sState = ErrorField(r, PG_DIAG_SQLSTATE);
    PQclear(r);
  }
  if (sText.isEmpty()) {
    pg_conn* c = Handle();
    sText = c ? QString::fromUtf8(PQerrorMessage(c)).trimmed() : QStringLiteral("Spojenie s databázou nie je otvorené");
    if (sState.isEmpty())
      sState = QStringLiteral("08006");
  }
  return EDatabase(sText, sState, sStatement);
}

void TSYS_Connection::Simple(const char* sSql, const QString& sShown) {
  CollectCommit();
  pg_conn* c = Handle();
  if (!c)
    Raise(nullptr, sShown);
  Sent(TSent::Statement, sSql);
  PGresult* r = PQexec(c, sSql);
  Trip();
  if (!Ok(r))
    Raise(r, sShown);
  PQclear(r);
}

TSYS_Result TSYS_Connection::Exec(const QString& sStatement, const TSYS_Params& params) {
  return Execute(sStatement, params, nullptr);
}

void TSYS_Connection::ExecRows(const QString& sStatement, const TSYS_Params& params, const TRowSink& onRows) {
  Execute(sStatement, params, &onRows);
}

namespace {
// The place of parameter sName in params (names compare as TSYS_Params compares
// them), -1 when it is not set. A statement's parameters are mostly set in the order
// of its numbers, so the search starts at nOd, behind the one found last.
qsizetype NajdiParameter(const TSYS_Params& params, const QString& sName, qsizetype nOd) {
  const QList<std::pair<QString, QVariant>>& a = params.Items();
  const qsizetype n = a.size();
  for (qsizetype j = 0; j < n; ++j) {
    const qsizetype k = (nOd + j) % n;
    if (a[k].first.compare(sName, Qt::CaseInsensitive) == 0)
      return k;
  }
  return -1;
}
} // namespace

TSYS_Connection::TEncoded TSYS_Connection::Encoded(const QString& sStatement, const QStringList& aNames,
                                                  const TSYS_Params& params) {
  TEncoded e;
  e.aValues.resize(aNames.size());
  e.aNull.resize(aNames.size());
  e.aBinary.resize(aNames.size());
  qsizetype nDalsi = 0;
  for (qsizetype i = 0; i < aNames.size(); ++i) {
    const qsizetype k = NajdiParameter(params, aNames[i], nDalsi);
    if (k < 0)
      throw EDatabase(QStringLiteral("Parameter '%1' not found").arg(aNames[i]), QStringLiteral("07001"), sStatement);
    nDalsi = k + 1;
    Encode(params.Items()[k].second, e.aValues[i], e.aNull[i], e.aBinary[i]);
  }
  return e;
}

TSYS_Result TSYS_Connection::Execute(const QString& sStatement, const TSYS_Params& params, const TRowSink* pSink) {
  const TSqlText t = TSqlText::Parse(sStatement);
  const QByteArray sSql = t.sSql.toUtf8();
  const TEncoded e = Encoded(sStatement, t.aNames, params);
  if (bInTran && abortedBy)
    throw *abortedBy;
  if (!pReadLog && !pTranLog && mAhead.isEmpty() && aAhead.isEmpty() && !bKeepAnswers)
    return Run(sSql, e, sStatement, pSink);
  bool bZamyka = false;
  if (!CanReadAhead(sSql, &bZamyka))
    return Run(sSql, e, sStatement, pSink);
  if (pTranLog && bInTran && SoZdielanymZamkom(sSql))
    pTranLog->aCitania.append({sStatement, params, {}, {}});
  // Noted only when a read at the log's start would have answered it: nothing the
  // session wrote or locked since then comes between.
  if (pReadLog && !(bZamyka && bInTran) && !bLogZamok &&
      std::none_of(aLogZapisy.cbegin(), aLogZapisy.cend(), [&](const QByteArray& z) { return Zasahuje(sSql, z); }))
    pReadLog->append({sStatement, params, {}, {}});
  const QByteArray sKluc = Kluc(sSql, e);
  if (const std::optional<TSYS_Result> r = TakeAhead(sKluc)) {
    if (pSink)
      (*pSink)(*r);
    return *r;
  }
  TSYS_Result r = Run(sSql, e, sStatement, pSink);
  // Kept for the next ask of the same read; rows handed to a sink are not all kept.
  if (bKeepAnswers && !bInTran && !pSink)
    mAhead.insert(sKluc, {r, sSql});
  return r;
}

bool TSYS_Connection::SetKeepAnswers(bool bKeep) {
  const bool bPred = std::exchange(bKeepAnswers, bKeep);
  // An answer kept for every ask must not serve one ask more after its run ended.
  if (bPred && !bKeep)
    ForgetReadAhead();
  return bPred;
}

QList<TSYS_Connection::TRead> TSYS_Connection::WithoutRepeats(const QList<TRead>& aReads) {
  QList<TRead> a;
  for (const TRead& r : aReads)
    if (std::none_of(a.cbegin(), a.cend(), [&r](const TRead& o) { return o.Rovnake(r); }))
      a.append(r);
  return a;
}


void TSYS_Connection::ExecLater(const QString& sStatement, const TSYS_Params& params) {
  if (!bInTran) {
    Exec(sStatement, params);
    return;
  }
  const TSqlText t = TSqlText::Parse(sStatement);
  TPending p{t.sSql.toUtf8(), Encoded(sStatement, t.aNames, params), sStatement, false, sZapisuje};
  Wrote(p.sSql);
  aPending.append(std::move(p));
}

namespace {
struct TParamArrays {
  std::vector<const char*> values;
  std::vector<int> lengths, formats;
  explicit TParamArrays(const QList<QByteArray>& aValues, const QList<bool>& aNull, const QList<bool>& aBinary) {
    for (qsizetype i = 0; i < aValues.size(); ++i) {
      values.push_back(aNull[i] ? nullptr : aValues[i].constData());
      lengths.push_back(int(aValues[i].size()));
      formats.push_back(aBinary[i] ? 1 : 0);
    }
  }
};

// Sends a statement by its name, or unnamed when it has none.
void SendQuery(pg_conn* c, const QByteArray& sMeno, const QByteArray& sSql, const TParamArrays& p) {
  const int n = int(p.values.size());
  if (sMeno.isEmpty())
    PQsendQueryParams(c, sSql.constData(), n, nullptr, p.values.data(), p.lengths.data(), p.formats.data(), 0);
  else
    PQsendQueryPrepared(c, sMeno.constData(), n, p.values.data(), p.lengths.data(), p.formats.data(), 0);
}

// Hands the rows of a statement to ExecRows' sink, when there is one. The sink's
// first exception waits until the connection has read all of the statement's results.
struct TRowPump {
  const TSYS_Connection::TRowSink* pSink;
  std::exception_ptr pFailed;

  void Give(const TSYS_Result& r) {
    if (!pSink || pFailed)
      return;
    try {
      (*pSink)(r);
    } catch (...) {
      pFailed = std::current_exception();
    }
  }
  // The result that ends the statement goes to the sink too: the columns of an empty
  // result, or every row when the server's rows could not come one at a time.
  TSYS_Result End(PGresult* r) {
    TSYS_Result result(r);
    Give(result);
    if (pFailed)
      std::rethrow_exception(pFailed);
    return result;
  }
};

// The result of the query whose turn it is, past the NULL that ends its results.
// With a sink, the query's rows come one at a time as the server sends them and go
// to it; the result returned then only ends them.
PGresult* NextResult(pg_conn* c, TRowPump* pPump = nullptr) {
  const bool bRows = pPump && pPump->pSink;
  if (bRows)
    PQsetSingleRowMode(c); // refused, the rows all come in the result returned
  PGresult* pEnd = nullptr;
  for (PGresult* r = PQgetResult(c); r; r = PQgetResult(c)) {
    if (bRows && PQresultStatus(r) == PGRES_SINGLE_TUPLE)
      pPump->Give(TSYS_Result(r));
    else if (!pEnd)
      pEnd = r;
    else
      PQclear(r);
  }
  return pEnd;
}
// Reads the results of the next n queries of a pipeline; the first that failed is
// kept and returned (nAt its place), the others cleared.
PGresult* FirstFailure(pg_conn* c, qsizetype n, qsizetype& nAt) {
  PGresult* pError = nullptr;
  for (qsizetype i = 0; i < n; ++i) {
    PGresult* r = NextResult(c);
    if (!Ok(r) && !pError) {
      pError = r;
      nAt = i;
    } else {
      PQclear(r);
    }
  }
  return pError;
}

// The end of a pipeline: its sync. A statement outside a transaction is committed
// there, in its implicit transaction, so that a check deferred to the commit answers
// before the sync: that failure is returned (the caller owns it), the rest is cleared.
// Two empty answers in a row mean nothing more comes (a lost connection).
PGresult* SyncResult(pg_conn* c) {
  PGresult* pError = nullptr;
  for (int nPrazdne = 0; nPrazdne < 2;) {
    PGresult* r = PQgetResult(c);
    if (!r) {
      ++nPrazdne;
      continue;
    }
    nPrazdne = 0;
    if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) {
      PQclear(r);
      break;
    }
    if (!pError && !Ok(r))
      pError = r;
    else
      PQclear(r);
  }
  return pError;
}

// The result of a read sent after its preparation when bPripravene: a read that does
// not parse fails in its preparation, and its run only says that the pipeline was
// aborted, so the preparation's failure is the answer and the statement is no longer
// taken as prepared (mPrepared).
PGresult* VysledokCitania(pg_conn* c, bool bPripravene, QHash<QByteArray, QByteArray>& mPrepared,
                          const QByteArray& sSql) {
  PGresult* pRead = NextResult(c);
  if (!bPripravene)
    return pRead;
  PGresult* pRun = NextResult(c);
  if (Ok(pRead)) {
    PQclear(pRead);
    return pRun;
  }
  mPrepared.remove(sSql);
  PQclear(pRun);
  return pRead;
}
} // namespace

QByteArray TSYS_Connection::Kluc(const QByteArray& sSql, const TEncoded& e) {
  QByteArray s = sSql;
  for (qsizetype i = 0; i < e.aValues.size(); ++i) {
    s += '\0';
    s += e.aNull[i] ? 'N' : (e.aBinary[i] ? 'B' : 'T');
    s += QByteArray::number(e.aValues[i].size()) + ':' + e.aValues[i];
  }
  return s;
}

namespace {
// The functions whose statement changes something, or locks, though it is a SELECT.
const char* const aNeVopred[] = {"nextval(", "setval(", "currval(", "lastval(", "pg_advisory", "pg_try_advisory"};

// What a statement's text says of its reads ahead: asked of every statement run, so
// each text a session runs is looked through once (the texts are the program's own,
// their values bound apart; a few thousand are kept, per thread as the connections).
struct TRozborCitania {
  bool bMozeVopred = false; // a SELECT that calls no sequence or advisory lock function
  bool bZamyka = false;     // it locks the rows it reads
  bool bNaZmenu = false;    // ... for an update
};
TRozborCitania RozborCitania(const QByteArray& sSql) {
  thread_local QHash<QByteArray, TRozborCitania> mRozbory;
  if (const auto it = mRozbory.constFind(sSql); it != mRozbory.constEnd())
    return *it;
  TRozborCitania r;
  const QByteArray s = sSql.toLower();
  r.bMozeVopred = IsSelect(sSql) && std::none_of(std::begin(aNeVopred), std::end(aNeVopred),
                                                 [&](const char* sFunkcia) { return s.contains(sFunkcia); });
  r.bNaZmenu = s.contains(" for update") || s.contains(" for no key update");
  r.bZamyka = r.bNaZmenu || s.contains(" for share") || s.contains(" for key share");
  if (mRozbory.size() >= 4096)
    mRozbory.clear();
  mRozbory.insert(sSql, r);
  return r;
}
} // namespace

bool TSYS_Connection::CanReadAhead(const QByteArray& sSql, bool* pLocks) {
  const TRozborCitania r = RozborCitania(sSql);
  if (!r.bMozeVopred)
    return false;
  if (pLocks)
    *pLocks = r.bZamyka;
  return true;
}

std::optional<TSYS_Connection::TAhead> TSYS_Connection::Vopred(const TRead& r) {
  const TSqlText t = TSqlText::Parse(r.sStatement);
  TAhead a;
  a.sSql = t.sSql.toUtf8();
  a.sStatement = r.sStatement;
  if (!CanReadAhead(a.sSql))
    return std::nullopt;
  try {
    a.e = Encoded(r.sStatement, t.aNames, r.params);
  } catch (const EDatabase&) { // fails when it is asked, in its place
    return std::nullopt;
  }
  a.sKluc = Kluc(a.sSql, a.e);
  return a;
}

void TSYS_Connection::ReadAhead(const QList<TRead>& aReads) {
  for (const TRead& r : aReads) {
    std::optional<TAhead> a = Vopred(r); // asked twice, it is read twice: each answer is taken once
    if (!a)
      continue;
    // An answer kept for every ask (SetKeepAnswers) needs no second reading.
    if (bKeepAnswers && !bInTran && mAhead.contains(a->sKluc))
      continue;
    aAhead.append(std::move(*a));
  }
}

void TSYS_Connection::ReadAheadAfterCommit(const QList<TRead>& aReads) {
  aPoCommite.clear();
  for (const TRead& r : aReads) {
    // One that locks rows holds them only while it runs, as any read outside a transaction.
    if (std::optional<TAhead> a = Vopred(r))
      aPoCommite.append(std::move(*a));
  }
}

void TSYS_Connection::ForgetReadAhead() {
  aAhead.clear();
  if (bInTran)
    mAhead.removeIf([](const QMultiHash<QByteArray, TKept>::iterator it) { return !it->bCezZamky; });
  else
    mAhead.clear();
}

namespace {
// The tables a statement names after FROM or JOIN, without their schema.
QList<QByteArray> Tabulky(const QByteArray& sSql) {
  // Asked for the reads a session kept at each of its writes: each text is looked
  // through once, as RozborCitania does.
  thread_local QHash<QByteArray, QList<QByteArray>> mTabulky;
  if (const auto it = mTabulky.constFind(sSql); it != mTabulky.constEnd())
    return *it;
  QList<QByteArray> a;
  const QByteArray s = sSql.toLower();
  for (const char* sSlovo : {"from ", "join "}) {
    for (qsizetype i = s.indexOf(sSlovo); i >= 0; i = s.indexOf(sSlovo, i + 1)) {
      qsizetype j = i + 5;
      while (j < s.size() && s[j] == ' ')
        ++j;
      qsizetype k = j;
      while (k < s.size() && (std::isalnum(static_cast<unsigned char>(s[k])) || s[k] == '_' || s[k] == '.'))
        ++k;
      QByteArray sMeno = s.mid(j, k - j);
      sMeno = sMeno.mid(sMeno.lastIndexOf('.') + 1);
      if (!sMeno.isEmpty() && !a.contains(sMeno))
        a.append(sMeno);
    }
  }
  if (mTabulky.size() >= 4096)
    mTabulky.clear();
  mTabulky.insert(sSql, a);
  return a;
}
} // namespace

namespace {
// Whether write sZapisMale (lower case) may change what read sCitanie reads: it names
// a table the read names, as a word of its own (schema before it or not), or the read
// names none.
bool Zasahuje(const QByteArray& sCitanie, const QByteArray& sZapisMale) {
  const auto nazyva = [&](const QByteArray& sTabulka) {
    const auto pismeno = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; };
    for (qsizetype i = sZapisMale.indexOf(sTabulka); i >= 0; i = sZapisMale.indexOf(sTabulka, i + 1)) {
      const qsizetype j = i + sTabulka.size();
      if ((i == 0 || !pismeno(sZapisMale[i - 1])) && (j >= sZapisMale.size() || !pismeno(sZapisMale[j])))
        return true;
    }
    return false;
  };
  const QList<QByteArray> a = Tabulky(sCitanie);
  return a.isEmpty() || std::any_of(a.cbegin(), a.cend(), nazyva);
}
} // namespace

void TSYS_Connection::DropAhead(const QByteArray& sSql, bool bAj) {
  if (pReadLog) { // what the log's reads could not have been read ahead of
    if (sSql.isEmpty())
      bLogZamok = true;
    else
      aLogZapisy.append(sSql.toLower());
  }
  if (pTranLog && !sSql.isEmpty())
    pTranLog->aZapisy.append(sSql.toLower());
  if (mAhead.isEmpty())
    return;
  if (sSql.isEmpty()) {
    // A lock: what was read ahead with its own locks still holds.
    if (bAj)
      mAhead.clear();
    else
      mAhead.removeIf([](const QMultiHash<QByteArray, TKept>::iterator it) { return !it->bCezZamky; });
    return;
  }
  const QByteArray sMale = sSql.toLower();
  mAhead.removeIf([&](const QMultiHash<QByteArray, TKept>::iterator it) { return Zasahuje(it->sSql, sMale); });
}

bool TSYS_Connection::SoZdielanymZamkom(const QByteArray& sSql) {
  const TRozborCitania r = RozborCitania(sSql);
  return r.bMozeVopred && !r.bNaZmenu;
}

QList<TSYS_Connection::TRead> TSYS_Connection::Nezasiahnute(const TCitaniaTransakcie& log) {
  QList<TRead> a;
  if (log.bSkript)
    return a;
  // A read asked twice is asked ahead twice: each answer is taken once.
  for (const TRead& r : log.aCitania) {
    const QByteArray sSql = TSqlText::Parse(r.sStatement).sSql.toUtf8();
    if (std::none_of(log.aZapisy.cbegin(), log.aZapisy.cend(), [&](const QByteArray& z) { return Zasahuje(sSql, z); }))
      a.append({r.sStatement, r.params, {}, {}});
  }
  return a;
}

QList<TSYS_Connection::TRead>* TSYS_Connection::SetReadLog(QList<TRead>* pLog) {
  aLogZapisy.clear();
  bLogZamok = false;
  return std::exchange(pReadLog, pLog);
}

QList<TSYS_Connection::TAhead> TSYS_Connection::SendAhead(pg_conn* c, bool bGuard) {
  QList<TAhead> a = std::exchange(aAhead, {});
  a.removeIf([&](const TAhead& r) {
    bool bZamyka = false;
    CanReadAhead(r.sSql, &bZamyka);
    return bInTran && bZamyka; // would hold its lock from now on
  });
  for (TAhead& r : a)
    SendInPipeline(c, bGuard, r);
  return a;
}

void TSYS_Connection::SendInPipeline(pg_conn* c, bool bGuard, TPoslany& p) {
  if (bGuard) {
    for (const char* g : SavepointGuards()) {
      Sent(TSent::Savepoint, g);
      PQsendQueryParams(c, g, 0, nullptr, nullptr, nullptr, nullptr, 0);
      ++p.nGuards;
    }
    bSavepointSet = bSavepointUsed = true;
  }
  p.sMeno = SendPrepared(c, p.sSql, int(p.e.aValues.size()), p.bNew);
  Sent(TSent::Statement, p.sSql.constData());
  SendQuery(c, p.sMeno, p.sSql, TParamArrays(p.e.aValues, p.e.aNull, p.e.aBinary));
  if (!bInTran)
    PQpipelineSync(c); // a transaction of its own
}

PGresult* TSYS_Connection::ResultInPipeline(pg_conn* c, const TPoslany& p, PGresult*& pResult) {
  qsizetype nAt = -1;
  PGresult* pError = FirstFailure(c, p.nGuards, nAt);
  if (p.bNew) {
    PGresult* pPrepare = NextResult(c);
    if (!Ok(pPrepare))
      mPrepared.remove(p.sSql);
    if (!Ok(pPrepare) && !pError)
      pError = pPrepare; // a statement that does not parse fails in its preparation
    else
      PQclear(pPrepare);
  }
  pResult = NextResult(c);
  if (!bInTran)
    if (PGresult* pCommitError = SyncResult(c)) { // a check deferred to the implicit commit
      if (!pError && Ok(pResult))
        pError = pCommitError;
      else
        PQclear(pCommitError);
    }
  if (!pError && !Ok(pResult))
    pError = pResult;
  else if (pError)
    PQclear(pResult);
  return pError;
}

std::optional<EDatabase> TSYS_Connection::ReadAheadResults(pg_conn* c, const QList<TAhead>& a, bool bSkipped) {
  std::optional<EDatabase> failed;
  for (const TAhead& r : a) {
    PGresult* pResult = nullptr;
    PGresult* pError = ResultInPipeline(c, r, pResult);
    if (!pError) {
      mAhead.insert(r.sKluc, {TSYS_Result(pResult), r.sSql});
      continue;
    }
    if (!bSkipped && !failed && bInTran) {
      failed = Failure(pError, r.sStatement);
      bSkipped = true; // the server skipped the rest
    } else {
      PQclear(pError);
    }
  }
  return failed;
}

// Guards (inside a transaction with statement savepoints), the statement's
// preparation at its first run and the statement travel in one pipeline.
TSYS_Result TSYS_Connection::Run(const QByteArray& sSql, const TEncoded& e, const QString& sStatement,
                                 const TRowSink* pSink, bool bOpakovane) {
  CollectCommit();
  pg_conn* c = Handle();
  if (!c)
    Raise(nullptr, sStatement);
  const bool bGuard = bInTran && bSavepoints;
  if (!bInTran) {
    Changed();
    if (!IsSelect(sSql))
      Wrote(sSql); // its tables' write serials move outside a transaction too
  } else if (!IsSelect(sSql)) {
    Wrote(sSql);
  } else if (bool bZamyka = false; !mAhead.isEmpty() || pReadLog) {
    // A lock: what was read before it may have changed while it waited. The reads
    // ahead of this statement travel behind it and see what it locked.
    if (!CanReadAhead(sSql, &bZamyka) || bZamyka)
      DropAhead();
  }
  const TParamArrays p(e.aValues, e.aNull, e.aBinary);
  if (!PQenterPipelineMode(c))
    Raise(nullptr, sStatement);
  const QList<TPredbeh> aPredbeh = SendPredbeh(c, bGuard, true);
  bool bNew = false; // after what went ahead, which may have prepared the same text
  const QByteArray sMeno = PreparedName(sSql, bNew);
  if (bNew) {
    Sent(TSent::Prepare, sSql.constData());
    PQsendPrepare(c, sMeno.constData(), sSql.constData(), int(e.aValues.size()), nullptr);
  }
  Sent(TSent::Statement, sSql.constData());
  SendQuery(c, sMeno, sSql, p);
  if (!bInTran)
    PQpipelineSync(c);
  if (bGuard && !aAhead.isEmpty())
    bSavepointUsed = true; // the reads ahead go under savepoints of their own, behind the statement's
  const QList<TAhead> aVopred = aAhead.isEmpty() ? QList<TAhead>() : SendAhead(c, bGuard);
  if (bInTran)
    PQpipelineSync(c);
  Trip();

  qsizetype nPredbehError = -1;
  PGresult* pPredbehError = FirstFailure(c, aPredbeh.size(), nPredbehError);
  // A statement that does not parse fails in its preparation; its run then only says
  // that the pipeline was aborted.
  PGresult* pPrepareError = nullptr;
  if (bNew) {
    PGresult* r = NextResult(c);
    if (Ok(r)) {
      mPrepared.insert(sSql, sMeno);
      PQclear(r);
    } else {
      pPrepareError = r;
    }
  }
  TRowPump pump{pSink, nullptr};
  PGresult* pResult = NextResult(c, &pump);
  const auto syncResult = [&] {
    if (PGresult* pCommitError = SyncResult(c)) {
      // The statement ran, but its implicit transaction did not commit.
      if (Ok(pResult)) {
        PQclear(pResult);
        pResult = pCommitError;
      } else {
        PQclear(pCommitError);
      }
    }
  };
  if (!bInTran)
    syncResult();
  const std::optional<EDatabase> aheadFailed =
      ReadAheadResults(c, aVopred, bInTran && (pPredbehError || pPrepareError || !Ok(pResult)));
  if (bInTran)
    syncResult();
  PQexitPipelineMode(c);

  if (pPredbehError) {
    PQclear(pPrepareError);
    PQclear(pResult);
  }
  PredbehRead(c, aPredbeh, pPredbehError, nPredbehError, bGuard);
  if (pPrepareError) {
    PQclear(pResult);
    pResult = pPrepareError;
  }
  if (!Ok(pResult)) {
    Changed();
    const bool bZabudnute = !sMeno.isEmpty() && ForgetPrepared(sSql, ErrorField(pResult, PG_DIAG_SQLSTATE));
    if (bGuard)
      SavepointFailed(c);
    // A statement prepared before its table changed (or before the session's
    // statements went) runs again, prepared anew, where nothing was lost by its failure.
    if (bZabudnute && !bOpakovane && (!bInTran || (bGuard && bSavepointSet))) {
      PQclear(pResult);
      return Run(sSql, e, sStatement, pSink, true);
    }
    Aborted(Failure(pResult, sStatement), bGuard);
  }
  if (bGuard)
    bSavepointUsed = true;
  if (aheadFailed) { // the statement went well; a read ahead behind it did not
    Changed();
    DropAhead({}, true);
    if (bGuard)
      SavepointFailed(c);
    if (!bGuard || !bSavepointSet)
      abortedBy = laterFailed = *aheadFailed;
  }
  return pump.End(pResult);
}

namespace {
// Statements kept prepared per session: enough for every statement a working day
// repeats, few enough that the server's memory for their plans stays small.
constexpr int nMaxPrepared = 400;
} // namespace

QByteArray TSYS_Connection::PreparedName(const QByteArray& sSql, bool& bNew) {
  bNew = false;
  if (const auto it = mPrepared.constFind(sSql); it != mPrepared.constEnd())
    return it.value();
  if (mPrepared.size() >= nMaxPrepared)
    return {};
  bNew = true;
  return "kolmar_" + QByteArray::number(++nPrepared);
}

QByteArray TSYS_Connection::SendPrepared(pg_conn* c, const QByteArray& sSql, int nParams, bool& bNew) {
  const QByteArray sMeno = PreparedName(sSql, bNew);
  if (bNew) {
    Sent(TSent::Prepare, sSql.constData());
    PQsendPrepare(c, sMeno.constData(), sSql.constData(), nParams, nullptr);
    mPrepared.insert(sSql, sMeno);
  }
  return sMeno;
}

bool TSYS_Connection::ForgetPrepared(const QByteArray& sSql, const QString& sState) {
  if (sState == QLatin1String("26000")) { // the session's prepared statements went (DEALLOCATE ALL, DISCARD ALL)
    mPrepared.clear();
    return true;
  }
  if (sState == QLatin1String("0A000")) // "cached plan must not change result type"
    return mPrepared.remove(sSql) > 0;
  return false;
}

// Release the last statement's savepoint and set the next one in the same trip.
QList<const char*> TSYS_Connection::SavepointGuards() const {
  if (bSavepointSet && bSavepointUsed)
    return {sReleaseSavepoint, sSavepoint};
  if (!bSavepointSet)
    return {sSavepoint};
  return {};
}

QList<TSYS_Connection::TPredbeh> TSYS_Connection::SendPredbeh(pg_conn* c, bool bGuard, bool bStatement) {
  using TDruh = TPredbeh::TDruh;
  static const QByteArray sZamok = "SELECT pg_advisory_xact_lock($1, $2)";
  QList<TPredbeh> a;
  const auto send = [&](const QByteArray& sSql, TDruh druh = TDruh::Guard, TSent kind = TSent::Statement) {
    Sent(kind, sSql.constData());
    PQsendQueryParams(c, sSql.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
    a.append({sSql, druh, QString::fromUtf8(sSql), {}, {}});
  };
  if (bBeginPending) {
    send("BEGIN");
    if (bSavepointSet)
      send(sSavepoint, TDruh::Guard, TSent::Savepoint);
    bBeginPending = false;
  }
  // The state the savepoint will be in when what went before it succeeds; a failure
  // sets it right in PredbehRead or SavepointFailed.
  const auto guards = [&] {
    if (!bGuard)
      return;
    for (const char* g : SavepointGuards())
      send(g, TDruh::Guard, TSent::Savepoint);
    bSavepointSet = true;
  };
  for (const TPending& p : std::as_const(aPending)) {
    guards();
    bSavepointUsed = bSavepointUsed || bGuard;
    // A lock is known by its text with its numbers (the locks held); it runs as one
    // statement with the numbers for parameters, planned once a session.
    const QByteArray& sSql = p.bLock ? sZamok : p.sSql;
    bool bNew = false;
    const QByteArray sMeno = SendPrepared(c, sSql, int(p.params.aValues.size()), bNew);
    if (bNew)
      a.append({sSql, TDruh::Prepare, p.sStatement, sMeno, {}});
    Sent(TSent::Statement, p.sSql.constData());
    SendQuery(c, sMeno, sSql, TParamArrays(p.params.aValues, p.params.aNull, p.params.aBinary));
    a.append({p.sSql, p.bLock ? TDruh::Lock : TDruh::Later, p.sStatement, {}, p.sZapisal});
  }
  aPending.clear();
  if (bStatement)
    guards();
  return a;
}

void TSYS_Connection::PredbehRead(pg_conn* c, const QList<TPredbeh>& a, PGresult* pError, qsizetype nAt,
                                  bool bGuard) {
  using TDruh = TPredbeh::TDruh;
  if (!pError)
    return;
  Changed();
  const TPredbeh& step = a[nAt];
  EDatabase e = PredbehFailure(a, pError, nAt);
  if (step.druh == TDruh::Guard) {
    bSavepointSet = false;
    throw e;
  }
  if (step.druh != TDruh::Lock) {
    ForgetPrepared(step.sSql, e.sSqlState);
    laterFailed = e;
  }
  if (bGuard)
    SavepointFailed(c);
  Aborted(e, bGuard);
}

void TSYS_Connection::Aborted(const EDatabase& e, bool bGuard) {
  if (bInTran && (!bGuard || !bSavepointSet))
    abortedBy = laterFailed = e;
  throw e;
}

PGresult* TSYS_Connection::SendPredbehWith(pg_conn* c, const QList<QByteArray>& aTail, const QString& sStatement,
                                           QList<PGresult*>* pReads, QString* pFailed) {
  CollectCommit();
  if (!PQenterPipelineMode(c))
    Raise(nullptr, sStatement);
  const bool bGuard = bInTran && bSavepoints && !pReads;
  const QList<TPredbeh> a = SendPredbeh(c, bGuard, false);
  const QList<TAtCommit> aCitania = pReads ? std::exchange(aAtCommit, {}) : QList<TAtCommit>();
  // A read that every save sends at its commit is prepared there like any other
  // statement: planned once a session, not at every commit.
  QList<bool> aPripravene;
  for (const TAtCommit& r : aCitania) {
    bool bNew = false;
    const QByteArray sMeno = SendPrepared(c, r.read.sSql, int(r.read.params.aValues.size()), bNew);
    aPripravene.append(bNew);
    Sent(TSent::Statement, r.read.sSql.constData());
    SendQuery(c, sMeno, r.read.sSql, TParamArrays(r.read.params.aValues, r.read.params.aNull, r.read.params.aBinary));
  }
  for (const QByteArray& s : aTail) {
    Sent(TSent::Statement, s.constData());
    PQsendQueryParams(c, s.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
  }
  PQpipelineSync(c);
  // Behind the commit's sync the reads asked to follow it, each a transaction of its
  // own: a failure of the commit does not skip them, nor theirs the commit.
  const QList<TAhead> aPo = pReads ? std::exchange(aPoCommite, {}) : QList<TAhead>();
  QList<bool> aPoPripravene;
  for (const TAhead& r : aPo) {
    bool bNew = false;
    const QByteArray sMeno = SendPrepared(c, r.sSql, int(r.e.aValues.size()), bNew);
    aPoPripravene.append(bNew);
    Sent(TSent::Statement, r.sSql.constData());
    SendQuery(c, sMeno, r.sSql, TParamArrays(r.e.aValues, r.e.aNull, r.e.aBinary));
    PQpipelineSync(c);
  }
  Trip();
  qsizetype nError = -1;
  PGresult* pError = FirstFailure(c, a.size(), nError);
  PGresult* pReadError = nullptr;
  for (qsizetype i = 0; i < aCitania.size(); ++i) {
    const TAtCommit& r = aCitania[i];
    PGresult* pRead = VysledokCitania(c, aPripravene[i], mPrepared, r.read.sSql);
    if (!Ok(pRead))
      ForgetPrepared(r.read.sSql, ErrorField(pRead, PG_DIAG_SQLSTATE));
    if (Ok(pRead)) {
      pReads->append(pRead);
      continue;
    }
    if (!pReadError && !pError && pFailed)
      *pFailed = r.read.sStatement;
    if (!pReadError)
      pReadError = pRead;
    else
      PQclear(pRead);
  }
  qsizetype nTailError = -1;
  PGresult* pTailError = FirstFailure(c, aTail.size(), nTailError);
  if (PGresult* pSyncError = SyncResult(c)) {
    if (pTailError)
      PQclear(pSyncError);
    else
      pTailError = pSyncError;
  }
  aPoCommiteOdpovede.clear();
  for (qsizetype i = 0; i < aPo.size(); ++i) {
    const TAhead& r = aPo[i];
    PGresult* pRead = VysledokCitania(c, aPoPripravene[i], mPrepared, r.sSql);
    if (Ok(pRead)) {
      aPoCommiteOdpovede.append({r.sKluc, TKept{TSYS_Result(pRead), r.sSql}});
    } else {
      ForgetPrepared(r.sSql, ErrorField(pRead, PG_DIAG_SQLSTATE));
      PQclear(pRead);
    }
    PQclear(SyncResult(c));
  }
  PQexitPipelineMode(c);
  if (pReadError) { // the commit after it did not run
    PQclear(pTailError);
    pTailError = pReadError;
  }
  if (pError) {
    PQclear(pTailError);
    if (pReads) {
      for (PGresult* r : std::as_const(*pReads))
        PQclear(r);
      pReads->clear();
    }
    PredbehRead(c, a, pError, nError, bGuard);
  }
  return pTailError;
}

void TSYS_Connection::FlushPredbeh(pg_conn* c) {
  if (bBeginPending || !aPending.isEmpty())
    PQclear(SendPredbehWith(c, {}, QStringLiteral("BEGIN")));
}

void TSYS_Connection::Flush() {
  if (!bInTran || aPending.isEmpty())
    return;
  if (abortedBy)
    throw *abortedBy;
  pg_conn* c = Handle();
  if (!c)
    Raise(nullptr, aPending.first().sStatement);
  FlushPredbeh(c);
}

void TSYS_Connection::CommitWithPredbeh(pg_conn* c) {
  const QList<QByteArray> aKoniec{"COMMIT"};
  const QList<TAtCommit> aCitania = aAtCommit;
  QList<PGresult*> aReads;
  QString sFailed = QStringLiteral("COMMIT");
  PGresult* pKoniecError = SendPredbehWith(c, aKoniec, sFailed, &aReads, &sFailed);
  bInTran = bSavepointSet = bSavepointUsed = bBeginPending = false;
  aHeldLocks.clear();
  // What the reads behind the commit answered serves only a commit that succeeded.
  const QList<std::pair<QByteArray, TKept>> aPo = std::exchange(aPoCommiteOdpovede, {});
  if (pKoniecError) {
    for (PGresult* r : std::as_const(aReads))
      PQclear(r);
    Raise(pKoniecError, sFailed);
  }
  for (const auto& [sKluc, kept] : aPo)
    mAhead.insert(sKluc, kept);
  std::vector<TSYS_Result> aResults; // each result owned from here on, also when a reader raises
  for (PGresult* r : std::as_const(aReads))
    aResults.emplace_back(r);
  for (qsizetype i = 0; i < aCitania.size() && i < qsizetype(aResults.size()); ++i)
    aCitania[i].onRead(aResults[std::size_t(i)]);
}

void TSYS_Connection::ReadAtCommit(const QString& sStatement, const TSYS_Params& params, TOnRead onRead) {
  if (!bInTran) {
    onRead(Exec(sStatement, params));
    return;
  }
  const TSqlText t = TSqlText::Parse(sStatement);
  aAtCommit.append({TPending{t.sSql.toUtf8(), Encoded(sStatement, t.aNames, params), sStatement, false, {}}, std::move(onRead)});
}

// A statement under the savepoint failed: back to the savepoint, which stays set.
void TSYS_Connection::SavepointFailed(pg_conn* c) {
  Sent(TSent::Savepoint, sRollbackSavepoint);
  PGresult* rb = PQexec(c, sRollbackSavepoint);
  Trip();
  const bool bRolledBack = Ok(rb);
  PQclear(rb);
  bSavepointUsed = !bRolledBack;
  bSavepointSet = bRolledBack;
}

namespace {
// Runs sent before their results are read: the server's answers to them must fit
// the socket buffers while the client is still sending.
constexpr qsizetype nBatchWindow = 256;
} // namespace

void TSYS_Connection::ExecBatch(const QString& sStatement, const QList<TSYS_Params>& aParams) {
  if (aParams.isEmpty())
    return;
  if (bInTran && abortedBy)
    throw *abortedBy;
  const TSqlText t = TSqlText::Parse(sStatement);
  const QByteArray sSql = t.sSql.toUtf8();
  if (bInTran)
    Wrote(sSql);
  else {
    Changed();
    Wrote(sSql);
  }
  std::vector<TEncoded> aRows;
  aRows.reserve(aParams.size());
  for (const TSYS_Params& params : aParams)
    aRows.push_back(Encoded(sStatement, t.aNames, params));
  CollectCommit();
  pg_conn* c = Handle();
  if (!c || !PQenterPipelineMode(c))
    Raise(nullptr, sStatement);
  const bool bGuard = bInTran && bSavepoints;
  const QList<TPredbeh> aPredbeh = SendPredbeh(c, bGuard, true);
  Sent(TSent::Prepare, sSql.constData());
  bool bSent = PQsendPrepare(c, "", sSql.constData(), int(t.aNames.size()), nullptr) == 1;
  qsizetype nSent = aPredbeh.size() + 1, nRead = 0, nErrorAt = -1;
  PGresult* pError = nullptr;
  const auto read = [&] {
    Trip();
    qsizetype nAt = -1;
    PGresult* r = FirstFailure(c, nSent - nRead, nAt);
    if (r && !pError) {
      pError = r;
      nErrorAt = nRead + nAt;
    } else {
      PQclear(r);
    }
    nRead = nSent;
  };
  for (qsizetype r = 0; r < qsizetype(aRows.size()) && bSent && !pError; ++r) {
    const TParamArrays p(aRows[r].aValues, aRows[r].aNull, aRows[r].aBinary);
    Sent(TSent::Statement, sSql.constData());
    bSent = PQsendQueryPrepared(c, "", int(t.aNames.size()), p.values.data(), p.lengths.data(), p.formats.data(), 0) == 1;
    nSent += bSent ? 1 : 0;
    if (bSent && nSent - nRead >= nBatchWindow) {
      bSent = PQsendFlushRequest(c) == 1 && PQflush(c) == 0;
      read();
    }
  }
  PQpipelineSync(c);
  read();
  if (PGresult* pCommitError = SyncResult(c)) {
    // Every run went, but outside a transaction their implicit one did not commit.
    if (pError) {
      PQclear(pCommitError);
    } else {
      pError = pCommitError;
      nErrorAt = nSent;
    }
  }
  PQexitPipelineMode(c);

  if (pError)
    Changed();
  if (pError && nErrorAt < aPredbeh.size())
    PredbehRead(c, aPredbeh, pError, nErrorAt, bGuard);
  if (pError || !bSent) {
    if (bGuard)
      SavepointFailed(c);
    Aborted(Failure(pError, sStatement), bGuard);
  }
  if (bGuard)
    bSavepointUsed = true;
}

void TSYS_Connection::ExecReads(QList<TRead>& aReads) {
  for (TRead& r : aReads) {
    r.result = {};
    r.error.reset();
  }
  if (aReads.isEmpty())
    return;
  if (bInTran && abortedBy)
    throw *abortedBy;
  pg_conn* c = Handle();
  if (!c)
    Raise(nullptr, aReads.first().sStatement);
  try {
    SendReads(c, aReads, 0, false);
  } catch (...) {
    for (TRead& r : aReads) // what waited failed: no read ran
      r.result = {};
    throw;
  }
}

void TSYS_Connection::ExecReads(QList<TRead>& aReads, const QList<TRead>& aVopred, const QList<TRead>& aVlastne) {
  QList<TRead> aNakoniec;
  ExecReads(aReads, aVopred, aVlastne, aNakoniec);
}

void TSYS_Connection::ExecReads(QList<TRead>& aReads, const QList<TRead>& aVopred, const QList<TRead>& aVlastne,
                                QList<TRead>& aNakoniec) {
  QList<TRead> aVsetky = aReads;
  const qsizetype nVlastne = aReads.size();
  if (bInTran) {
    for (const TRead& r : aVopred)
      if (SoZdielanymZamkom(TSqlText::Parse(r.sStatement).sSql.toUtf8()))
        aVsetky.append({r.sStatement, r.params, {}, {}});
    // What the save asks ahead already is asked once.
    for (const TRead& r : aVlastne)
      if (std::none_of(aVsetky.cbegin() + nVlastne, aVsetky.cend(), [&r](const TRead& v) { return v.Rovnake(r); }))
        aVsetky.append({r.sStatement, r.params, {}, {}});
  }
  const qsizetype nKoniec = aVsetky.size();
  if (nKoniec == nVlastne && aNakoniec.isEmpty()) {
    ExecReads(aReads);
    return;
  }
  aVsetky.append(aNakoniec);
  ExecReads(aVsetky);
  for (qsizetype i = 0; i < nVlastne; ++i)
    aReads[i] = aVsetky[i];
  for (qsizetype i = nVlastne; i < nKoniec; ++i)
    KeepAnswer(aVsetky[i]);
  for (qsizetype i = 0; i < aNakoniec.size(); ++i)
    aNakoniec[i] = aVsetky[nKoniec + i];
}

namespace {
// A read skipped because the transaction was aborted by a read before it.
EDatabase Preskocene(const QString& sStatement) {
  return EDatabase(QStringLiteral("current transaction is aborted, commands ignored until end of transaction block"),
                   QStringLiteral("25P02"), sStatement);
}
} // namespace

void TSYS_Connection::SendReads(pg_conn* c, QList<TRead>& aReads, qsizetype nOd, bool bOpakovane) {
  struct TPoslane : TPoslany {
    qsizetype i = 0;
  };
  std::vector<TPoslane> aPoslane;
  for (qsizetype i = nOd; i < aReads.size(); ++i) {
    TRead& r = aReads[i];
    const TSqlText t = TSqlText::Parse(r.sStatement);
    try {
      TPoslane p;
      p.e = Encoded(r.sStatement, t.aNames, r.params);
      p.sSql = t.sSql.toUtf8();
      p.i = i;
      aPoslane.push_back(std::move(p));
    } catch (const EDatabase& e) { // a parameter missing: the read's own failure, not sent
      r.error = e;
    }
  }
  if (aPoslane.empty())
    return;
  const bool bGuard = bInTran && bSavepoints;
  for (const TPoslane& p : aPoslane) {
    if (!bInTran)
      Changed();
    else if (!IsSelect(p.sSql))
      Wrote(p.sSql);
  }
  if (!PQenterPipelineMode(c))
    Raise(nullptr, aReads[aPoslane.front().i].sStatement);
  const std::optional<QList<TPredbeh>> aCommit = SendCommitNext(c);
  const QList<TPredbeh> aPredbeh = SendPredbeh(c, bGuard, false);
  for (TPoslane& p : aPoslane)
    SendInPipeline(c, bGuard, p); // outside a transaction each read a transaction of its own
  if (bInTran)
    PQpipelineSync(c);
  Trip();
  ReadCommitNext(c, aCommit);

  qsizetype nPredbehError = -1;
  PGresult* pPredbehError = FirstFailure(c, aPredbeh.size(), nPredbehError);
  qsizetype nFailed = -1;      // inside the transaction: the read that failed
  bool bZnova = false;         // ... and goes again itself: its prepared statement was gone
  QList<qsizetype> aZabudnute; // outside it: the reads whose prepared statement was gone
  for (const TPoslane& p : aPoslane) {
    TRead& r = aReads[p.i];
    PGresult* pResult = nullptr;
    PGresult* pError = ResultInPipeline(c, p, pResult);
    if (!pError) {
      r.result = TSYS_Result(pResult);
      continue;
    }
    if (pPredbehError || nFailed >= 0) { // skipped by the server
      PQclear(pError);
      continue;
    }
    r.error = Failure(pError, r.sStatement);
    const bool bZabudnute = !p.sMeno.isEmpty() && ForgetPrepared(p.sSql, r.error->sSqlState) && !bOpakovane;
    if (bInTran) {
      nFailed = p.i;
      bZnova = bZabudnute && bGuard;
    } else if (bZabudnute) {
      aZabudnute.append(p.i);
    }
  }
  if (bInTran)
    PQclear(SyncResult(c));
  PQexitPipelineMode(c);
  TellCommitNext();
  if (pPredbehError)
    PredbehRead(c, aPredbeh, pPredbehError, nPredbehError, bGuard); // raises
  for (const qsizetype i : std::as_const(aZabudnute)) { // prepared anew, alone
    QList<TRead> aZnova{aReads[i]};
    SendReads(c, aZnova, 0, true);
    aReads[i] = aZnova.first();
  }
  if (nFailed < 0)
    return;
  Changed();
  if (bGuard)
    SavepointFailed(c);
  if (bGuard && bSavepointSet) { // back at the failed read's savepoint: the reads behind it go again
    if (bZnova)
      aReads[nFailed].error.reset();
    SendReads(c, aReads, bZnova ? nFailed : nFailed + 1, bZnova);
    return;
  }
  for (qsizetype i = nFailed + 1; i < aReads.size(); ++i) // the server skipped them all
    if (!aReads[i].error)
      aReads[i].error = Preskocene(aReads[i].sStatement);
  abortedBy = laterFailed = *aReads[nFailed].error; // what follows in the transaction raises it
}

QVariant TSYS_Connection::Value(const QString& sStatement, const TSYS_Params& params) {
  const TSYS_Result r = Exec(sStatement, params);
  return r.RowCount() > 0 && r.ColumnCount() > 0 ? r.Value(0, 0) : QVariant();
}

QString TSYS_Connection::PasswordVerifier(const QString& sLogin, const QString& sPassword) const {
  char* p = PQencryptPasswordConn(Handle(), sPassword.toUtf8().constData(), sLogin.toUtf8().constData(),
                                  "scram-sha-256");
  if (!p)
    throw EKolmar(QStringLiteral("Chyba pri zašifrovaní hesla !\r\rChybové hlásenie:\r") +
                  QString::fromUtf8(PQerrorMessage(Handle())).trimmed());
  const QString sVerifier = QString::fromLatin1(p);
  PQfreemem(p);
  return sVerifier;
}

void TSYS_Connection::ExecScript(const QString& sScript) {
  Changed();
  if (pTranLog)
    pTranLog->bSkript = true;
  DropAhead({}, true);
  if (bInTran && abortedBy)
    throw *abortedBy;
  CollectCommit();
  pg_conn* c = Handle();
  if (!c)
    Raise(nullptr, sScript);
  QByteArray sSql;
  // A transaction begun and not yet sent begins in the script's own trip, unless
  // statements with parameters wait, which travel with it on their own.
  if (bBeginPending && aPending.isEmpty()) {
    Sent(TSent::Statement, "BEGIN");
    sSql += "BEGIN;\n";
    // The first statement savepoint, which a transaction begun holds already.
    if (bSavepointSet) {
      Sent(TSent::Savepoint, sSavepoint);
      sSql += QByteArray(sSavepoint) + ";\n";
    }
    bBeginPending = false;
  }
  FlushPredbeh(c);
  const QByteArray sText = sScript.toUtf8();
  const bool bGuard = bInTran && bSavepoints;
  if (bGuard)
    for (const char* g : SavepointGuards()) { // the release of the last savepoint and the next one
      Sent(TSent::Savepoint, g);
      sSql += QByteArray(g) + ";\n";
    }
  sSql += sText;
  Sent(TSent::Statement, sText.constData());
  PGresult* r = PQexec(c, sSql.constData());
  Trip();
  if (Ok(r)) {
    PQclear(r);
    if (bGuard)
      bSavepointSet = bSavepointUsed = true;
    return;
  }
  if (bGuard) {
    Sent(TSent::Savepoint, sRollbackSavepoint);
    PGresult* rb = PQexec(c, sRollbackSavepoint);
    Trip();
    bSavepointSet = Ok(rb);
    bSavepointUsed = !bSavepointSet;
    PQclear(rb);
  }
  Aborted(Failure(r, sScript), bGuard);
}

// BEGIN (with the first statement savepoint) goes with the transaction's first
// statement; a transaction in which nothing ran costs no trip at all.
void TSYS_Connection::Begin() {
  Changed();
  if (!Handle())
    Raise(nullptr, QStringLiteral("BEGIN"));
  bBeginPending = bInTran = true;
  ++nTransakcia;
  aAtCommit.clear();
  bSavepointSet = bSavepoints;
  bSavepointUsed = false;
  aPending.clear();
  aHeldLocks.clear();
  laterFailed.reset();
  abortedBy.reset();
  aAhead.clear();
  mAhead.clear();
}

// One trip ends the transaction: what still waits for the next statement, and the
// COMMIT.
void TSYS_Connection::Commit() {
  Changed();
  aAhead.clear();
  mAhead.clear();
  abortedBy.reset();
  pg_conn* c = Handle();
  if (laterFailed) {
    const EDatabase e = *laterFailed;
    Rollback();
    throw e;
  }
  const bool bNothingRan = bBeginPending && aPending.isEmpty() && aAtCommit.isEmpty();
  const bool bAborted = c && PQtransactionStatus(c) == PQTRANS_INERROR;
  const bool bEnded = c && !bBeginPending && aPending.isEmpty() && PQtransactionStatus(c) == PQTRANS_IDLE;
  if (!c || bNothingRan || bAborted || bEnded) {
    bInTran = bSavepointSet = bSavepointUsed = bBeginPending = false;
    aPending.clear(); // after a failure nothing of them would stay
    aAtCommit.clear();
    aPoCommite.clear();
    aHeldLocks.clear();
    if (!c)
      Raise(nullptr, QStringLiteral("COMMIT"));
    if (bAborted) {
      // COMMIT of an aborted transaction would roll it back and answer success.
      Sent(TSent::Statement, "ROLLBACK");
      PQclear(PQexec(c, "ROLLBACK"));
      Trip();
      throw EDatabase(QStringLiteral("current transaction is aborted, changes were rolled back"),
                      QStringLiteral("25P02"), QStringLiteral("COMMIT"));
    }
    return;
  }
  if (CommitLater()) {
    aPoCommite.clear(); // its answers would come too late for the asker
    return;
  }
  try {
    CommitWithPredbeh(c);
  } catch (...) {
    Rollback(); // harmless when the failed COMMIT ended the transaction
    throw;
  }
}

// A lost connection has nothing left to roll back: the server ended its transaction.
void TSYS_Connection::Rollback() {
  Changed();
  aAhead.clear();
  mAhead.clear();
  abortedBy.reset();
  const bool bNothingRan = bBeginPending;
  bInTran = bSavepointSet = bSavepointUsed = bBeginPending = false;
  aPending.clear();
  aHeldLocks.clear();
  aAtCommit.clear();
  aPoCommite.clear();
  aPoCommiteOdpovede.clear();
  laterFailed.reset();
  if (bNothingRan)
    return;
  pg_conn* c = Handle();
  if (c && PQstatus(c) == CONNECTION_OK && PQtransactionStatus(c) != PQTRANS_IDLE)
    Simple("ROLLBACK", QStringLiteral("ROLLBACK"));
}

bool TSYS_Connection::InTransaction() const {
  if (bBeginPending)
    return true; // the server learns of it with the first statement
  if (commitNext && !commitNext->bOdoslane && !bInTran)
    return false; // ended: its COMMIT waits for the next trip
  pg_conn* c = Handle();
  if (!c)
    return false;
  const PGTransactionStatusType s = PQtransactionStatus(c);
  return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

bool TSYS_Connection::SetSavepoints(bool bOn) {
  const bool bOld = bSavepoints;
  bSavepoints = bOn;
  // Switched off before the transaction's first statement: its BEGIN goes without
  // the savepoint it would have set.
  if (!bOn && bOld && bBeginPending)
    bSavepointSet = false;
  // Switched on again inside a transaction, the next statement gets a savepoint of its
  // own: statements may have run unguarded since the last one was set, and a failure
  // must roll back to a savepoint behind them, not undo them too.
  if (bOn && !bOld && bSavepointSet)
    bSavepointUsed = true;
  return bOld;
}

void TSYS_Connection::AdvisoryLock(TLockKind kind, int nKey) {
  if (bInTran) {
    const QByteArray sLock =
        "SELECT pg_advisory_xact_lock(" + QByteArray::number(int(kind)) + ", " + QByteArray::number(nKey) + ")";
    if (aHeldLocks.contains(sLock))
      return;
    DropAhead(); // what was read ahead was read before the lock: asked after it, it is read again
    aHeldLocks.append(sLock);
    const TEncoded e{{QByteArray::number(int(kind)), QByteArray::number(nKey)}, {false, false}, {false, false}};
    aPending.append({sLock, e, QString::fromLatin1(sLock), true, {}});
    return;
  }
  Exec(QStringLiteral("SELECT pg_advisory_xact_lock(:kind, :key)"),
       {{QStringLiteral("kind"), int(kind)}, {QStringLiteral("key"), nKey}});
}

// ---- answers of a transaction's own reads, kept for a later ask

void TSYS_Connection::KeepAnswer(const TRead& r) {
  if (!bInTran || r.error)
    return;
  const auto [sSql, sKluc] = KlucCitania(r);
  mAhead.insert(sKluc, {r.result, sSql, true});
}

// ---- a commit whose answer travels with the next trip

TSYS_Connection::TCommitSDalsim::TCommitSDalsim(TSYS_Connection& conn, TOnCommit onCommit) : c(conn) {
  c.CollectCommit();
  c.onCommitNext = std::move(onCommit);
}

TSYS_Connection::TCommitSDalsim::~TCommitSDalsim() {
  c.CollectCommit();
  c.onCommitNext = nullptr;
}

bool TSYS_Connection::CommitLater() {
  if (!onCommitNext || commitNext || bBeginPending || !aAtCommit.isEmpty() || laterFailed)
    return false;
  commitNext = TCommitNext{std::exchange(aPending, {}), false, std::nullopt};
  bInTran = bSavepointSet = bSavepointUsed = false;
  aHeldLocks.clear();
  return true;
}

std::optional<QList<TSYS_Connection::TPredbeh>> TSYS_Connection::SendCommitNext(pg_conn* c) {
  if (!commitNext || commitNext->bOdoslane)
    return std::nullopt;
  // What waits now is the next transaction's: it goes behind the commit.
  QList<TPending> aTeraz = std::exchange(aPending, std::exchange(commitNext->aPending, {}));
  const bool bBegin = std::exchange(bBeginPending, false);
  QList<TPredbeh> a = SendPredbeh(c, false, false);
  aPending = std::move(aTeraz);
  bBeginPending = bBegin;
  PQpipelineSync(c);
  Sent(TSent::Statement, "COMMIT");
  PQsendQueryParams(c, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0);
  PQpipelineSync(c);
  commitNext->bOdoslane = true;
  return a;
}

void TSYS_Connection::ReadCommitNext(pg_conn* c, const std::optional<QList<TPredbeh>>& aSent) {
  if (!aSent)
    return;
  qsizetype nAt = -1;
  PGresult* pError = FirstFailure(c, aSent->size(), nAt);
  PQclear(SyncResult(c));
  PGresult* pCommit = NextResult(c);
  PQclear(SyncResult(c));
  std::optional<EDatabase>& failure = commitNext->failure;
  if (pError) { // the COMMIT behind it rolled back
    PQclear(pCommit);
    failure = PredbehFailure(*aSent, pError, nAt);
    ForgetPrepared((*aSent)[nAt].sSql, failure->sSqlState);
  } else if (!Ok(pCommit)) {
    failure = Failure(pCommit, QStringLiteral("COMMIT"));
  } else {
    // A transaction the server had aborted answers its COMMIT by rolling back.
    if (qstrcmp(PQcmdStatus(pCommit), "ROLLBACK") == 0)
      failure = EDatabase(QStringLiteral("current transaction is aborted, changes were rolled back"),
                          QStringLiteral("25P02"), QStringLiteral("COMMIT"));
    PQclear(pCommit);
  }
}

void TSYS_Connection::TellCommitNext() {
  if (!commitNext || !commitNext->bOdoslane)
    return;
  const std::optional<EDatabase> failure = std::move(commitNext->failure);
  commitNext.reset();
  if (failure)
    Changed();
  if (onCommitNext)
    onCommitNext(failure);
}

void TSYS_Connection::CollectCommit() {
  if (!commitNext)
    return;
  if (!commitNext->bOdoslane) {
    if (pg_conn* c = Handle(); c && PQenterPipelineMode(c)) {
      const std::optional<QList<TPredbeh>> a = SendCommitNext(c);
      Trip();
      ReadCommitNext(c, a);
      PQexitPipelineMode(c);
    } else {
      commitNext->bOdoslane = true;
      commitNext->failure = Failure(nullptr, QStringLiteral("COMMIT"));
    }
  }
  TellCommitNext();
}

EDatabase TSYS_Connection::PredbehFailure(const QList<TPredbeh>& a, pg_result* pError, qsizetype nAt) {
  using TDruh = TPredbeh::TDruh;
  for (qsizetype i = nAt; i < a.size(); ++i) { // failed or not run: the server does not know it
    if (a[i].druh == TDruh::Prepare)
      mPrepared.remove(a[i].sSql);
    else if (a[i].druh == TDruh::Lock)
      aHeldLocks.removeOne(a[i].sSql);
  }
  const TPredbeh& step = a[nAt];
  EDatabase e = Failure(pError, step.sStatement);
  if (!step.sZapisal.isEmpty()) {
    const QString sZapisal = step.sZapisal;
    e = EDatabase(FailText(sZapisal, e.Text()), e.sSqlState, e.sStatement);
    e.sZapisal = sZapisal;
  }
  return e;
}

// ---- an answer asked ahead, taken only where it came

std::optional<TSYS_Result> TSYS_Connection::Odpoved(const TRead& r) { return TakeAhead(KlucCitania(r).second); }

std::pair<QByteArray, QByteArray> TSYS_Connection::KlucCitania(const TRead& r) {
  const TSqlText t = TSqlText::Parse(r.sStatement);
  QByteArray sSql = t.sSql.toUtf8();
  QByteArray sKluc = Kluc(sSql, Encoded(r.sStatement, t.aNames, r.params));
  return {std::move(sSql), std::move(sKluc)};
}

std::optional<TSYS_Result> TSYS_Connection::TakeAhead(const QByteArray& sKluc) {
  if (const auto it = mAhead.find(sKluc); it != mAhead.end()) {
    const TSYS_Result result = it->result;
    if (!bKeepAnswers || bInTran)
      mAhead.erase(it);
    if (!bInTran)
      Changed();
    return result;
  }
  // Asked now, it goes now (or not at all): once less ahead.
  if (const auto it = std::find_if(aAhead.begin(), aAhead.end(), [&](const TAhead& a) { return a.sKluc == sKluc; });
      it != aAhead.end())
    aAhead.erase(it);
  return std::nullopt;
}
