#pragma once
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_ConnectionForm.h"

// A database of its own on the throw-away server that bench/run.sh started (the
// folder in $KOLMARX_TEST_SERVER), dropped again at the end.
class TBenchDatabase {
public:
  // Plain: an empty database. Client: a client database made by the program's own
  // creation routines (the scripts of libkolmarsql.so beside the bench program).
  enum class TKind { Plain, Client };
  explicit TBenchDatabase(TKind kind = TKind::Plain);
  ~TBenchDatabase();
  TBenchDatabase(const TBenchDatabase&) = delete;
  TBenchDatabase& operator=(const TBenchDatabase&) = delete;
  // The build's program folder, with libkolmarsql.so, ending with "/".
  static QString ProgramDir();
  // Login of the server's administrator for this database.
  const TConnectInfo& Info() const { return info; }
  // A connection to it, already acting as kolmar_admin.
  void Connect(TSYS_Connection& c) const;
  // A connection to it acting as sRole ("app" for a working session, "ksz" for the
  // schema owner's work).
  void Connect(TSYS_Connection& c, const QString& sRole) const;

private:
  void AsAdmin(const QString& sStatement) const;
  void CreateClient() const;
  TConnectInfo info;
};

// A working session of the program on a client database of its own: the data
// module logged in as the application role in the working year 2026, and the
// schema owner's connection for seeding.
class TBenchSession {
public:
  TBenchSession();
  ~TBenchSession();
  TBenchSession(const TBenchSession&) = delete;
  TBenchSession& operator=(const TBenchSession&) = delete;

  // The delay in milliseconds each way of the proxy that the working session goes
  // through ($KOLMARX_BENCH_PROXY, "host:port", with $KOLMARX_BENCH_DELAY_MS, as
  // bench/run.sh sets them); -1 when it talks to the server directly.
  static double ProxyDelayMs();

  // A register row of folder nZlozka in 2026 with code and name sRefer, by the owner.
  int Zaznam(int nZlozka, const QString& sRefer);
  // An output VAT code "920" of 20 % from 2025 on the VAT account nUcetDPH.
  int KodDPH(int nUcetDPH);
  // Regular VAT working papers of month nMesiac of nRok with nRiadkov lines spread
  // over the delivered codes of both sides, each on a document of its own, a tenth
  // corrective, and the firm row of the year; the papers' record number.
  int PodkladyDPH(int nRok, int nMesiac, int nRiadkov);

  TBenchDatabase db{TBenchDatabase::TKind::Client};
  TSYS_ConnectionForm module;
  TSYS_Connection owner{QStringLiteral("bench_owner")};
};
