#pragma once
#include "support/TestServer.h"
#include "system/data/connection/SYS_Connection.h"

// Drops database sName as the administrators' role on admin (a connection of the
// test server's login), ending its sessions. A session that has just disconnected
// may still be on its way out and refuse to be ended: the drop is tried again.
void DropTestDatabase(TSYS_Connection& admin, const QString& sName);

// A fresh, empty database on the test server for one test, dropped afterwards.
class TTestDatabase {
public:
  TTestDatabase();
  ~TTestDatabase();
  const QString& Name() const { return sName; }
  // Login data of the test server's administrator for this database.
  TConnectInfo Info() const;

private:
  TTestServer server;
  QString sName;
};
