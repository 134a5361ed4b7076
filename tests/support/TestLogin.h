#pragma once
#include "support/TestClientDatabase.h"
#include "system/data/SYS_Connection.h"

// A login of the test server for one test: a member of the given roles (e.g.
// "app"), without inheritance, with a generated password; dropped afterwards.
class TLogin {
public:
  TLogin(const TTestClientDatabase& db, const QString& sRoles);
  ~TLogin();
  QString sName, sPassword;

private:
  TSYS_Connection admin;
};
