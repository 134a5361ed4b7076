#pragma once
#include "support/TestClientDatabase.h"
#include "system/data/connection/SYS_Connection.h"

#include <string>

// A login of the test server for one test, with a generated password, dropped
// afterwards. With roles (e.g. "app") it is one of the program's logins: a member
// of them without inheritance, allowed to open the client database db as the
// program allows a user made for that client. Without roles it is a login of the server
// that is none of the program's.
class TLogin {
public:
  TLogin(const TTestClientDatabase& db, const QString& sRoles);
  ~TLogin();
  QString sName, sPassword;

private:
  TSYS_Connection admin;
};

// Takes login sName away from the server of admin (logged in as an administrator):
// it first stops logging in, so that no client database made meanwhile grants to
// it, then its rights on every database are taken, a little later each time while
// another session's change of them holds the drop up. A failure fails the test.
void DropTestLogin(TSYS_Connection& admin, const QString& sName);

// Whether login sLogin opens the database of i with password sHeslo: "opens",
// "refused" (no CONNECT) or the server's text.
std::string OtvoriAko(TConnectInfo i, const QString& sLogin, const QString& sHeslo);
