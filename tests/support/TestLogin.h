#pragma once
#include "support/TestClientDatabase.h"
#include "system/data/SYS_Connection.h"

// A login of the test server for one test, with a generated password, dropped
// afterwards. With roles (e.g. "app") it is one of the program's logins: a member
// of them without inheritance, allowed to open the client database db as the
// program allows every login it makes. Without roles it is a login of the server
// that is none of the program's.
class TLogin {
public:
  TLogin(const TTestClientDatabase& db, const QString& sRoles);
  ~TLogin();
  QString sName, sPassword;

private:
  TSYS_Connection admin;
};
