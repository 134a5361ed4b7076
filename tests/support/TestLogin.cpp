#include "support/TestLogin.h"

#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/data/connection/SYS_SqlText.h"

#include <QThread>
#include <QUuid>
#include <gtest/gtest.h>

namespace {
QString Unique() { return QUuid::createUuid().toString(QUuid::Id128).left(12); }
} // namespace

TLogin::TLogin(const TTestClientDatabase& db, const QString& sRoles)
    : sName(QStringLiteral("uziv_") + Unique().toLower()), sPassword(QStringLiteral("Heslo") + Unique()),
      admin(QStringLiteral("roles")) {
  TConnectInfo i = db.Info();
  i.sDatabase = QStringLiteral("postgres");
  admin.Connect(i);
  admin.Exec(QStringLiteral("SET ROLE kolmar_admin"));
  admin.Exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' NOINHERIT%3")
                 .arg(QuoteIdentifier(sName), sPassword,
                      sRoles.isEmpty() ? QString() : QStringLiteral(" IN ROLE ") + sRoles));
  // As the program lets in a user made for the client: CONNECT on the client's
  // database and on the login database, by name.
  if (!sRoles.isEmpty())
    for (const QString& sDatabase : {db.Name(), QString::fromLatin1(sLoginDatabase)})
      ChangeDatabaseRights(admin, QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2")
                                      .arg(QuoteIdentifier(sDatabase), QuoteIdentifier(sName)));
}

TLogin::~TLogin() { DropTestLogin(admin, sName); }

// The login's rights on databases go first, or the server keeps the login. Tests
// that run at the same time create client databases, which grant to every login
// of the program, and drop them again, which the server may report as a tuple
// changed under the drop. A login that is gone already is left as it is.
void DropTestLogin(TSYS_Connection& admin, const QString& sName) {
  for (int nTry = 1;; ++nTry) {
    try {
      admin.Exec(QStringLiteral("SET ROLE kolmar_admin"));
      if (!admin.Value(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = :login"), {{QStringLiteral("login"), sName}})
               .isValid())
        return;
      admin.Exec(QStringLiteral("ALTER ROLE %1 NOLOGIN").arg(QuoteIdentifier(sName)));
      const TSYS_Result r = admin.Exec(
          QStringLiteral("SELECT d.datname FROM pg_database d WHERE EXISTS (SELECT 1 FROM aclexplode(d.datacl) a "
                         "WHERE a.grantee = (SELECT oid FROM pg_roles WHERE rolname = :login))"),
          {{QStringLiteral("login"), sName}});
      for (int k = 0; k < r.RowCount(); ++k)
        ChangeDatabaseRights(admin, QStringLiteral("REVOKE ALL ON DATABASE %1 FROM %2")
                       .arg(QuoteIdentifier(r.AsString(k, 0)), QuoteIdentifier(sName)));
      admin.Exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(QuoteIdentifier(sName)));
      return;
    } catch (const EKolmar& e) {
      if (nTry == 20) {
        ADD_FAILURE() << "drop role: " << e.Text().toStdString();
        return;
      }
      QThread::msleep(10 * nTry);
    }
  }
}

std::string OtvoriAko(TConnectInfo i, const QString& sLogin, const QString& sHeslo) {
  i.sUser = sLogin;
  i.sPassword = sHeslo;
  TSYS_Connection c(QStringLiteral("probe"));
  try {
    c.Connect(i);
    return "opens";
  } catch (const EDatabase& e) {
    return e.Text().contains(QStringLiteral("CONNECT privilege")) ? "refused" : e.Text().toStdString();
  }
}
