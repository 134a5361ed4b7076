#pragma once
#include "system/data/SYS_Connection.h"

#include <QStringList>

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
