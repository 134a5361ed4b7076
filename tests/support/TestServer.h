#pragma once
#include "system/data/connection/SYS_Connection.h"

#include <QSqlDatabase>
#include <QString>

// The throw-away server that the test run started (scripts/test-server.sh).
struct TTestServer {
  QString sHost;
  int nPort = 0;
  QString sLogin;
  QString sPassword;
  QString sLog; // the server's log file

  // Reads the server's description; fails the test when there is none.
  static TTestServer Get();
  // Login data of the server's administrator for a database.
  TConnectInfo Info(const QString& sDatabase = QStringLiteral("postgres")) const;
  // A new QPSQL connection under a unique name to the database (postgres by default).
  QSqlDatabase Connect(const QString& sDatabase = QStringLiteral("postgres")) const;
};
