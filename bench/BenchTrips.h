#pragma once
#include "BenchFigures.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_Connection.h"

#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>
#include <optional>

// What a connection asked of the server since the mark was set: round trips,
// statements (with and without the statement savepoints) and preparations.
class TBenchTrips {
public:
  explicit TBenchTrips(const TSYS_Connection& c) : c(c), od(c.Counts()) {}
  void Reset() { od = c.Counts(); }
  qint64 Trips() const { return c.Counts().nTrips - od.nTrips; }
  qint64 Statements() const { return c.Counts().nStatements - od.nStatements; }
  qint64 WithoutSavepoints() const { return Statements() - (c.Counts().nSavepoints - od.nSavepoints); }

private:
  const TSYS_Connection& c;
  TSYS_Connection::TCounts od;
};

// The statements a connection sends while the trace lives, each as "trip  text",
// the trips counted from its start, the savepoint guards and preparations marked.
class TBenchStopa {
public:
  explicit TBenchStopa(TSYS_Connection& connection, QStringList& aRiadky) : c(connection) {
    const qint64 nPrvy = c.Counts().nTrips;
    c.SetTrace([&aRiadky, nPrvy](qint64 nTrip, TSYS_Connection::TSent kind, const QByteArray& sSql) {
      QString sText = QString::fromUtf8(sSql).simplified();
      if (sText.size() > 150)
        sText = sText.left(147) + QStringLiteral("...");
      const char* sKind = kind == TSYS_Connection::TSent::Prepare     ? "prepare "
                          : kind == TSYS_Connection::TSent::Savepoint ? "guard   "
                                                                      : "";
      aRiadky << QStringLiteral("%1  %2%3").arg(nTrip - nPrvy, 3).arg(QLatin1String(sKind), sText);
    });
  }
  ~TBenchStopa() { c.SetTrace({}); }
  TBenchStopa(const TBenchStopa&) = delete;
  TBenchStopa& operator=(const TBenchStopa&) = delete;

private:
  TSYS_Connection& c;
};

// The trace of the one line of a loop that $KOLMARX_BENCH_STOPA names (counted from
// 1), printed when it ends (Vypis, or at the end of the line's scope).
class TBenchStopaRiadku {
public:
  TBenchStopaRiadku(TSYS_Connection& c, int nRiadok) {
    if (qEnvironmentVariableIntValue("KOLMARX_BENCH_STOPA") == nRiadok)
      stopa.emplace(c, aRiadky);
  }
  ~TBenchStopaRiadku() { Vypis(); }
  TBenchStopaRiadku(const TBenchStopaRiadku&) = delete;
  TBenchStopaRiadku& operator=(const TBenchStopaRiadku&) = delete;
  // A line between the statements of two steps of the traced line.
  void Oddel(const QString& sKrok) {
    if (stopa)
      aRiadky << QStringLiteral("--- ") + sKrok;
  }
  void Vypis() {
    stopa.reset();
    for (const QString& sRiadok : aRiadky)
      std::printf("    %s\n", qPrintable(sRiadok));
    aRiadky.clear();
  }

private:
  QStringList aRiadky;
  std::optional<TBenchStopa> stopa;
};

// The statements the server executed for the working session (every role but the
// owner's), where the server keeps pg_stat_statements and its administrator may make
// the extension; the runs count what it executed meanwhile. Without it, bZapnuta is
// false and the reason is printed.
class TBenchServer {
public:
  TBenchServer(const TConnectInfo& info, TSYS_Connection& owner) : owner(owner) {
    try {
      TSYS_Connection spravca{QStringLiteral("bench_spravca")};
      spravca.Connect(info);
      spravca.Exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_stat_statements"));
      bZapnuta = Vykonane() >= 0;
    } catch (const EKolmar& e) {
      std::printf("  (pg_stat_statements: %s)\n", qPrintable(e.Text()));
      bZapnuta = false;
    }
  }
  qint64 Vykonane() const {
    return owner
        .Value(QStringLiteral("SELECT coalesce(sum(calls), 0)::bigint FROM public.pg_stat_statements s "
                              "JOIN pg_roles r ON r.oid = s.userid WHERE r.rolname <> current_user"))
        .toLongLong();
  }
  bool bZapnuta = false;

private:
  TSYS_Connection& owner;
};

// One run of a processing function: its milliseconds, round trips and statements.
struct TBenchBeh {
  double nMs = 0;
  qint64 nTrips = 0, nStatements = 0;
};

// Runs fBeh on connection c with the failure flag reset, timed and its round trips
// counted; raises when the run reported a failure.
template <class F> TBenchBeh ZmerajBeh(const TSYS_Connection& c, F fBeh) {
  SYS_Error->Reset();
  const TBenchTrips trips(c);
  QElapsedTimer t;
  t.start();
  fBeh();
  const TBenchBeh beh{Ms(t), trips.Trips(), trips.Statements()};
  if (SYS_Error->Failed())
    throw EKolmar(QStringLiteral("the run failed"));
  return beh;
}
