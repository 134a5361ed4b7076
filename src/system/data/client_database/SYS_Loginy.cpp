/*
 * Builds PostgreSQL statements that read, make and remove a client user's login, schema and
 * rights. Stav reads the state that Vytvor then acts on, so Vytvor carries out just the steps this
 * snapshot shows as missing. Nearly all changes run inside AsAdministrators, and those to a
 * database's rights go through ChangeDatabaseRights, which retries them. Removal goes the other
 * way round: OdstranZDatabazy comes before OdstranZoServera, because the server refuses to drop a
 * role that still owns a schema or holds a right on a database.
 */
#include "system/data/client_database/SYS_Loginy.h"

#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_SqlText.h"

#include <QStringList>

namespace {

QString Q(const QString& sLogin) { return QuoteIdentifier(sLogin); }

// session_user stays the login that opened the session even after SET ROLE, so the answer is the
// same inside and outside AsAdministrators. MEMBER also counts a membership without inheritance.
const QString sJeAdmin = QStringLiteral("pg_has_role(session_user, 'kolmar_admin', 'MEMBER')");

// Over the login expression %1.
const QString sNaServeri = QStringLiteral(
    "EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = %1 AND r.rolcanlogin)");
// The join needs a schema with the login's name and the login as its owner; a schema of that name
// owned by another role gives false.
const QString sVDatabaze = QStringLiteral(
    "EXISTS (SELECT 1 FROM pg_roles r JOIN pg_namespace n ON n.nspname = r.rolname AND n.nspowner = r.oid "
    "WHERE r.rolname = %1 AND has_database_privilege(r.oid, current_database(), 'CONNECT'))");

// The administrator test stands first in the CASE, so other sessions get -1 whatever the state is.
// Both texts go in by one arg call, so a percent sign within sLogin is not taken for a
// placeholder.
QString StavVyraz(const QString& sTest, const QString& sLogin) {
  return QStringLiteral("CASE WHEN NOT %1 THEN -1 WHEN %2 THEN 1 ELSE 0 END").arg(sJeAdmin, sTest.arg(sLogin));
}

QString Databaza(TSYS_Connection& c) { return Q(c.Value(QStringLiteral("SELECT current_database()")).toString()); }

} // namespace

QString TSYS_Loginy::StavNaServeri(const QString& sLogin) { return StavVyraz(sNaServeri, sLogin); }
QString TSYS_Loginy::StavVDatabaze(const QString& sLogin) { return StavVyraz(sVDatabaze, sLogin); }

QString TSYS_Loginy::ZakazanyLogin(const QString& sLogin) {
  static const QStringList aZakazane{QStringLiteral("sa"),      QStringLiteral("ksz"),          QStringLiteral("app"),
                                     QStringLiteral("app_read"), QStringLiteral("kolmar_admin"), QStringLiteral("postgres"),
                                     QStringLiteral("public")};
  // For example " PG_Monitor " becomes "pg_monitor" and is refused by the prefix test; the message
  // shows the folded form.
  const QString s = sLogin.trimmed().toLower();
  if (aZakazane.contains(s) || s.startsWith(QLatin1String("pg_")))
    return QStringLiteral("Vytvorenie užívateľa \"%1\" nie je povolené !").arg(s);
  return {};
}

namespace {

// The steps of making a user's login, each run as kolmar_admin by its caller.
void NovyLogin(TSYS_Connection& c, const QString& sLogin, const QString& sHeslo) {
  const QString sOverovac = c.PasswordVerifier(sLogin, sHeslo);
  // The verifier holds letters, digits, "+/=$:" and "-" alone; doubled quotes all the same.
  c.Exec(QStringLiteral("CREATE ROLE %1 LOGIN NOINHERIT IN ROLE app PASSWORD '%2'")
             .arg(Q(sLogin), QString(sOverovac).replace(QLatin1Char('\''), QLatin1String("''"))));
  // The administrators own the login's schema through it (a schema is owned by a
  // role its creator is a member of).
  c.Exec(QStringLiteral("GRANT %1 TO kolmar_admin").arg(Q(sLogin)));
}

// The database's name is the one the connection opened: the server is not asked.
QString DatabazaSpojenia(TSYS_Connection& c) {
  return c.Info().sDatabase.isEmpty() ? Databaza(c) : Q(c.Info().sDatabase);
}

// bSpravcaJeClenom: the administrators are known to be members of the login (it was
// just made), so the server is not asked.
void LoginVDatabaze(TSYS_Connection& c, const QString& sLogin, bool bSpravcaJeClenom) {
  // CREATE SCHEMA with AUTHORIZATION below fails unless kolmar_admin is a member of the login, so
  // this grant has to come first.
  if (!bSpravcaJeClenom &&
      !c.Value(QStringLiteral("SELECT pg_has_role('kolmar_admin', r.oid, 'MEMBER') FROM pg_roles r WHERE r.rolname = :login"),
               {{QStringLiteral("login"), sLogin}})
           .toBool())
    c.Exec(QStringLiteral("GRANT %1 TO kolmar_admin").arg(Q(sLogin)));
  ChangeDatabaseRights(c, QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2").arg(DatabazaSpojenia(c), Q(sLogin)));
  c.Exec(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1 AUTHORIZATION %1").arg(Q(sLogin)));
}

// Gives an existing login what it lacks of the membership and of CONNECT. An unknown login reads
// as lacking both, and the GRANT then raises the server's error.
void PrepojLogin(TSYS_Connection& c, const QString& sLogin) {
  const TSYS_Result r = c.Exec(
      QStringLiteral("SELECT pg_has_role(r.oid, 'app', 'MEMBER'), has_database_privilege(r.oid, current_database(), 'CONNECT') "
                     "FROM pg_roles r WHERE r.rolname = :login"),
      {{QStringLiteral("login"), sLogin}});
  const bool bApp = r.RowCount() > 0 && r.AsBoolean(0, 0), bConnect = r.RowCount() > 0 && r.AsBoolean(0, 1);
  if (!bApp)
    c.Exec(QStringLiteral("GRANT app TO %1").arg(Q(sLogin)));
  if (!bConnect)
    ChangeDatabaseRights(c, QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2").arg(DatabazaSpojenia(c), Q(sLogin)));
}

} // namespace

void TSYS_Loginy::VytvorVDatabaze(TSYS_Connection& c, const QString& sLogin) {
  AsAdministrators(c, [&] { LoginVDatabaze(c, sLogin, false); });
}

TSYS_Loginy::TStav TSYS_Loginy::Stav(TSYS_Connection& c, int nCislo) {
  // The tests take the column u.login_sql in place of a literal, so one query returns the login
  // and both states.
  const TSYS_Result r = c.Exec(QStringLiteral("SELECT u.login_sql, %1, %2 FROM ksz.uzivatelia u WHERE u.cislo_subjektu = :c")
                                   .arg(sNaServeri.arg(QStringLiteral("u.login_sql")), sVDatabaze.arg(QStringLiteral("u.login_sql"))),
                               {{QStringLiteral("c"), nCislo}});
  if (r.RowCount() == 0)
    return {};
  return {r.AsString(0, 0), r.AsBoolean(0, 1), r.AsBoolean(0, 2)};
}

// sHeslo is read just when the login is missing on the server. fHotovo must hold a function, as it
// is called without a check. An error ends the work at once, so the steps already reported are the
// ones done.
void TSYS_Loginy::Vytvor(TSYS_Connection& c, const TStav& stav, const QString& sHeslo,
                         const std::function<void(TKrok)>& fHotovo) {
  AsAdministrators(c, [&] {
    if (!stav.bNaServeri) {
      NovyLogin(c, stav.sLogin, sHeslo);
      fHotovo(TKrok::NaServeri);
    }
    if (!stav.bVDatabaze) {
      // A login made a moment ago by NovyLogin has already been granted to kolmar_admin, so the
      // membership query is skipped for it.
      LoginVDatabaze(c, stav.sLogin, !stav.bNaServeri);
      fHotovo(TKrok::VDatabaze);
    }
    // A login made just now is a member of app, and one that opens the database
    // holds CONNECT: only an older login is looked at.
    if (stav.bNaServeri)
      PrepojLogin(c, stav.sLogin);
    // Reported even when nothing had to be granted, so the caller hears this step at the end of
    // every successful run.
    fHotovo(TKrok::Prepojeny);
  });
}

void TSYS_Loginy::OdstranZDatabazy(TSYS_Connection& c, const QString& sLogin) {
  AsAdministrators(c, [&] {
    // The schema goes first: when RESTRICT refuses because it holds objects, the exception leaves
    // CONNECT in place and the user can still open the database.
    c.Exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 RESTRICT").arg(Q(sLogin)));
    ChangeDatabaseRights(c, QStringLiteral("REVOKE CONNECT ON DATABASE %1 FROM %2").arg(Databaza(c), Q(sLogin)));
  });
}

bool TSYS_Loginy::OdstranZoServera(TSYS_Connection& c, const QString& sLogin) {
  bool bOdstraneny = false;
  AsAdministrators(c, [&] {
    // aclexplode lists the rights written on each database. The current one and postgres are left
    // out, so a login used just here counts as free to drop.
    const bool bInde =
        c.Value(QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_database d, aclexplode(d.datacl) a "
                               "WHERE a.grantee = (SELECT oid FROM pg_roles WHERE rolname = :login) "
                               "AND d.datname NOT IN (current_database(), 'postgres'))"),
                {{QStringLiteral("login"), sLogin}})
            .toBool();
    // Leaves the lambda alone; the connection's role is still restored and the method returns
    // false.
    if (bInde)
      return;
    // A right left on postgres would make DROP ROLE fail.
    ChangeDatabaseRights(c, QStringLiteral("REVOKE ALL ON DATABASE postgres FROM %1").arg(Q(sLogin)));
    c.Exec(QStringLiteral("REVOKE app FROM %1").arg(Q(sLogin)));
    c.Exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(Q(sLogin)));
    bOdstraneny = true;
  });
  return bOdstraneny;
}

bool TSYS_Loginy::ZmenVlastneHeslo(const TConnectInfo& info, const QString& sNove) {
  TSYS_Connection c(QStringLiteral("kolmar_heslo"));
  try {
    c.Connect(info);
  } catch (const EDatabase& e) {
    if (e.Text().contains(QLatin1String("password authentication failed")))
      return false;
    throw;
  }
  // SESSION_USER names the login just proved by the old password, and a role may change its own
  // password without administrator rights.
  c.Exec(QStringLiteral("ALTER ROLE SESSION_USER PASSWORD '%1'")
             .arg(c.PasswordVerifier(info.sUser, sNove).replace(QLatin1Char('\''), QLatin1String("''"))));
  return true;
}
