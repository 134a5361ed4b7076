#pragma once
#include <QString>

#include <functional>

class TSYS_Connection;
struct TConnectInfo;

// The server side of a user of a client database, the login L: the login itself, a
// member of the application role app without inheritance, and in the client database
// its right to open it (CONNECT) and its schema L, owned by L. Each routine runs its
// statements one by one on the connection given, logged in to the client database as
// an administrator, as kolmar_admin; the connection's role is restored. The login is
// always a quoted identifier, and a password travels only as its SCRAM verifier.
// Every routine raises EDatabase with the server's text.
class TSYS_Loginy {
public:
  // The SQL expressions of the two states, over the SQL expression sLogin of a login:
  // 1 when the login exists and may log in, resp. when it opens the
  // client database and owns its schema there, else 0; -1 for a session whose login is
  // no administrator, which may not look at other logins.
  static QString StavNaServeri(const QString& sLogin);
  static QString StavVDatabaze(const QString& sLogin);

  // The message refusing a login that is the server's or the program's own, or an
  // empty text. sLogin is trimmed and folded to lower case.
  static QString ZakazanyLogin(const QString& sLogin);

  // The right of a login L made earlier to open the client database and its schema L there.
  static void VytvorVDatabaze(TSYS_Connection& c, const QString& sLogin);
  // The schema L (RESTRICT: a schema holding objects stays, with the server's text)
  // and the right to open the client database.
  static void OdstranZDatabazy(TSYS_Connection& c, const QString& sLogin);
  // The login of user record nCislo and its two states, read together; an empty
  // login when there is no such record.
  struct TStav {
    QString sLogin;
    bool bNaServeri = false, bVDatabaze = false;
  };
  static TStav Stav(TSYS_Connection& c, int nCislo);
  // What of the login of stav lacks, made in one administrators' work: the login with
  // password sHeslo (when it is not on the server), its right and schema in the client
  // database (when it is not there), its membership in app and CONNECT (when an older
  // login lacks them). fHotovo is told of each step done, in that order.
  enum class TKrok { NaServeri, VDatabaze, Prepojeny };
  static void Vytvor(TSYS_Connection& c, const TStav& stav, const QString& sHeslo, const std::function<void(TKrok)>& fHotovo);
  // The login L, when no other database of the server grants it anything; false and
  // nothing dropped otherwise.
  static bool OdstranZoServera(TSYS_Connection& c, const QString& sLogin);

  // The own password of the login of info, whose password is the old one: a short
  // connection of its own with the old password proves it, and on it the login sets
  // the new one by its verifier. False when the server refuses the old password;
  // raises EDatabase for any other failure.
  static bool ZmenVlastneHeslo(const TConnectInfo& info, const QString& sNove);
};
