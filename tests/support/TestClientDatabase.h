#pragma once
#include "support/TestServer.h"
#include "system/data/connection/SYS_Connection.h"

#include <QStringList>

struct TSYS_NovaDatabaza;

// A client database made by the program's own creation routines (every creation
// script of libkolmarsql.so), fresh for one test and dropped afterwards. The scripts
// run once per test server, first year and set of scripts: each test gets a copy of
// the database they filled, with its rights given as to a new client's.
class TTestClientDatabase {
public:
  // With the current year as the client's first year.
  TTestClientDatabase();
  // With nPrvyRok as the client's first year; 0: the database alone, without content,
  // for a test that runs the creation scripts itself.
  explicit TTestClientDatabase(int nPrvyRok);
  // A new client as the program creates one (FillClientDatabase, as the wizard runs
  // it): the creation scripts, the chosen modules' set-up, the first year's rows,
  // the parameters and the firm, nothing a test adds. Made anew for each test.
  explicit TTestClientDatabase(const TSYS_NovaDatabaza& nova);
  ~TTestClientDatabase();
  const QString& Name() const { return sName; }
  // Login data of the test administrator (a member of ksz, app, app_read and
  // kolmar_admin, without inheritance) for this database.
  TConnectInfo Info() const;
  // Connects c to this database and takes the role: "app" for a working session,
  // "app_read" for a read-only one, "ksz" for the owner's work.
  void Connect(TSYS_Connection& c, const QString& sRole = QStringLiteral("app")) const;
  // The folder that holds libkolmarsql.so in the build: its program folder.
  static QString LibraryFolder();
  // Every creation script of the library in its order, the one whose name begins
  // with sSkript ("110_") with the text sFrom replaced by sTo (a failure when the
  // text is not there), for a test of a faulty delivered row.
  static QStringList CreateScripts(const QString& sSkript, const QString& sFrom, const QString& sTo);
  // A creation with that replacement on an empty database must stop with a message
  // that holds sMessage and leave nothing of the schema.
  static void ExpectCreationStops(const QString& sSkript, const QString& sFrom, const QString& sTo,
                                  const QString& sMessage);

private:
  TTestServer server;
  QString sName;
};
