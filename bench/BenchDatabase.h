#pragma once
#include "system/data/SYS_Connection.h"

// A database of its own on the throw-away server that bench/run.sh started (the
// folder in $KOLMARX_TEST_SERVER), dropped again at the end.
class TBenchDatabase {
public:
  TBenchDatabase();
  ~TBenchDatabase();
  TBenchDatabase(const TBenchDatabase&) = delete;
  TBenchDatabase& operator=(const TBenchDatabase&) = delete;
  // Login of the server's administrator for this database.
  const TConnectInfo& Info() const { return info; }
  // A connection to it, already acting as kolmar_admin.
  void Connect(TSYS_Connection& c) const;

private:
  void AsAdmin(const QString& sStatement) const;
  TConnectInfo info;
};
