#pragma once
#include "support/TestServer.h"
#include "system/data/SYS_Connection.h"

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
