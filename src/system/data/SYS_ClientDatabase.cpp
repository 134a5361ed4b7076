#include "system/data/SYS_ClientDatabase.h"

#include "system/core/SYS_Error.h"
#include "system/data/SYS_Connection.h"
#include "system/data/SYS_Script.h"
#include "system/data/SYS_SqlLibrary.h"
#include "system/data/SYS_SqlText.h"

#include <QThread>

namespace {

// CONNECT on the database to each of the program's logins that lacks it, as a
// role that may give it (the database's owner, or the administrators on the login
// database, who hold it with the grant option).
void GrantToLogins(TSYS_Connection& admin, const QString& sDatabase) {
  const QString sName = QuoteIdentifier(sDatabase);
  const TSYS_Params database{{QStringLiteral("db"), sDatabase}};
  // A login dropped between the read and the grant fails the grant ("does not
  // exist"): read again without it. Logins are not dropped often enough for more
  // than a few rounds.
  for (int nTry = 1;; ++nTry) {
    QStringList aLogins;
    const TSYS_Result r = admin.Exec(
        QStringLiteral("SELECT r.rolname FROM pg_roles r WHERE r.rolcanlogin AND NOT r.rolsuper "
                       "AND (pg_has_role(r.oid, 'ksz', 'MEMBER') OR pg_has_role(r.oid, 'app', 'MEMBER') "
                       "OR pg_has_role(r.oid, 'app_read', 'MEMBER') OR pg_has_role(r.oid, 'kolmar_admin', 'MEMBER')) "
                       "AND NOT has_database_privilege(r.oid, :db, 'CONNECT') ORDER BY r.rolname"),
        database);
    for (int i = 0; i < r.RowCount(); ++i)
      aLogins.append(QuoteIdentifier(r.AsString(i, 0)));
    if (aLogins.isEmpty())
      return;
    try {
      ChangeDatabaseRights(admin, QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2").arg(sName, aLogins.join(QStringLiteral(", "))));
      return;
    } catch (const EDatabase& e) {
      if (e.sSqlState != QLatin1String("42704") || nTry == 5)
        throw;
    }
  }
}

// GrantClientConnect's work on a client database, as its owner.
void GrantConnectAsOwner(TSYS_Connection& admin, const QString& sDatabase) {
  if (admin.Value(QStringLiteral("SELECT has_database_privilege('public', :db, 'CONNECT')"),
                  {{QStringLiteral("db"), sDatabase}})
          .toBool())
    ChangeDatabaseRights(admin, QStringLiteral("REVOKE CONNECT ON DATABASE %1 FROM PUBLIC").arg(QuoteIdentifier(sDatabase)));
  GrantToLogins(admin, sDatabase);
}

// Drops a database that was just made as its owner, with any sessions on it, on the
// way out of a failure: a failure of its own is passed over, the first failure is the
// one to report. The server waits only a few seconds for the sessions it ends to be
// gone ("is being accessed by other users"): the drop is then tried again, so that no
// database of a client that was never made is left behind.
void DropAsOwner(TSYS_Connection& admin, const QString& sDatabase) {
  for (int nTry = 1;; ++nTry) {
    try {
      admin.Exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(QuoteIdentifier(sDatabase)));
      return;
    } catch (const EDatabase& e) {
      if (e.sSqlState != QLatin1String("55006") || nTry == 5)
        return;
      QThread::msleep(200 * nTry);
    }
  }
}

// The database sName as a copy of sSource, with the client's encoding and collation
// (which a source other than template0 has already). The server waits a few seconds
// for the sessions on the source to end, and one that has just left it may still be
// on its way out ("is being accessed by other users"): the copy is tried again.
void CopyDatabase(TSYS_Connection& admin, const QString& sName, const QString& sSource) {
  for (int nTry = 1;; ++nTry) {
    try {
      admin.Exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 ENCODING 'UTF8' LOCALE_PROVIDER icu ICU_LOCALE 'sk-SK'")
                     .arg(sName, sSource));
      return;
    } catch (const EDatabase& e) {
      if (e.sSqlState != QLatin1String("55006") || nTry == 5)
        throw;
      QThread::msleep(200 * nTry);
    }
  }
}

// Runs fWork as kolmar_admin and gives the connection its role back, also when
// the work fails.
template <typename F> void AsAdministrators(TSYS_Connection& admin, F fWork) {
  const QString sRole = admin.Value(QStringLiteral("SELECT current_user")).toString();
  admin.Exec(QStringLiteral("SET ROLE kolmar_admin"));
  try {
    fWork();
  } catch (...) {
    try {
      admin.Exec(QStringLiteral("SET ROLE %1").arg(QuoteIdentifier(sRole)));
    } catch (const EDatabase&) {
      // the first failure is the one to report
    }
    throw;
  }
  admin.Exec(QStringLiteral("SET ROLE %1").arg(QuoteIdentifier(sRole)));
}

} // namespace

// The server refuses a change of a database's rights while another session's
// change of the same database is under way ("tuple concurrently updated"), as when
// two administrators create or open clients at once and both give the logins
// CONNECT on the login database. An advisory lock cannot keep them apart, as its
// keys count only among sessions on one database: the refused change is tried
// again once the other has gone through. A failed statement rolls back to its own
// savepoint, so the caller's transaction stays usable for the next try.
void ChangeDatabaseRights(TSYS_Connection& admin, const QString& sStatement) {
  for (int nTry = 1;; ++nTry) {
    try {
      admin.Exec(sStatement);
      return;
    } catch (const EDatabase& e) {
      if (e.sSqlState != QLatin1String("XX000") || !e.Text().contains(QLatin1String("tuple concurrently updated")) ||
          nTry == 20)
        throw;
      QThread::msleep(10 * nTry);
    }
  }
}

void GrantClientConnect(TSYS_Connection& admin, const QString& sDatabase) {
  AsAdministrators(admin, [&] {
    GrantConnectAsOwner(admin, sDatabase);
    GrantToLogins(admin, QString::fromLatin1(sLoginDatabase));
  });
}

void CreateClientDatabase(TSYS_Connection& admin, const QString& sDatabase) {
  CopyClientDatabase(admin, sDatabase, QStringLiteral("template0"));
}

void CopyClientDatabase(TSYS_Connection& admin, const QString& sDatabase, const QString& sSource,
                        EClientOpeners eOpeners) {
  // PostgreSQL keeps 63 bytes of a name and would silently cut a longer one.
  if (sDatabase.trimmed().isEmpty() || sDatabase.toUtf8().size() > 63 || sDatabase.contains(QChar(0)))
    throw EKolmar(QStringLiteral("Neplatný názov databázy \"") + sDatabase + QStringLiteral("\" !"));
  const QString sName = QuoteIdentifier(sDatabase);
  AsAdministrators(admin, [&] {
    // CREATE DATABASE runs outside a transaction, each statement on its own.
    CopyDatabase(admin, sName, QuoteIdentifier(sSource));
    try {
      admin.Exec(QStringLiteral("GRANT CREATE, TEMPORARY ON DATABASE %1 TO ksz").arg(sName));
      if (eOpeners == EClientOpeners::Logins) {
        GrantConnectAsOwner(admin, sDatabase);
        GrantToLogins(admin, QString::fromLatin1(sLoginDatabase));
      } else {
        admin.Exec(QStringLiteral("REVOKE CONNECT ON DATABASE %1 FROM PUBLIC").arg(sName));
        admin.Exec(QStringLiteral("GRANT CONNECT ON DATABASE %1 TO SESSION_USER").arg(sName));
      }
    } catch (...) {
      // A database whose rights are not in place is not left behind.
      DropAsOwner(admin, sDatabase);
      throw;
    }
  });
}

void RemoveClientDatabase(TSYS_Connection& admin, const QString& sDatabase) {
  const TSYS_Params name{{QStringLiteral("name"), sDatabase}};
  const QString sRelacie = QStringLiteral("FROM pg_stat_activity WHERE datname = :name AND pid <> pg_backend_pid()");
  QString sChyba;
  for (int nTry = 1; nTry <= 3; ++nTry) {
    for (int i = 0; i < 50 && admin.Value(QStringLiteral("SELECT count(*) ") + sRelacie, name).toInt() > 0; ++i)
      QThread::msleep(200);
    // A session of the login's own that stays (a restore cut off) is ended as the
    // login, whose it is: the owner role may not end another role's session.
    admin.Exec(QStringLiteral("SELECT pg_terminate_backend(pid, 5000) ") + sRelacie +
                   QStringLiteral(" AND usename = session_user"),
               name);
    try {
      AsAdministrators(admin, [&] { admin.Exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(QuoteIdentifier(sDatabase))); });
      sChyba.clear();
    } catch (const EDatabase& e) {
      sChyba = e.Text();
      if (e.sSqlState != QLatin1String("55006"))
        break;
    }
    if (sChyba.isEmpty())
      break;
  }
  if (admin.Exec(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :name"), name).RowCount() > 0)
    throw EKolmar(QStringLiteral("Databázu \"%1\" sa nepodarilo odstrániť zo servera !").arg(sDatabase) +
                  (sChyba.isEmpty() ? QString() : QStringLiteral("\r") + sChyba));
}

void RunOwnerScripts(TSYS_Connection& owner, const QStringList& aScripts) {
  QList<TScriptBatches> aBatches;
  for (const QString& sScript : aScripts)
    aBatches.append(TScriptBatches::Split(sScript));
  owner.Begin();
  try {
    // The role holds until the transaction ends; everything is created as, and
    // owned by, ksz.
    owner.Exec(QStringLiteral("SET LOCAL ROLE ksz"));
    for (const TScriptBatches& script : aBatches)
      for (const QString& sBatch : script.aBatches)
        owner.ExecScript(sBatch);
    owner.Commit();
  } catch (...) {
    owner.Rollback();
    throw;
  }
}

void CreateClientSchema(TSYS_Connection& owner, const TSYS_SqlLibrary& library, int nPrvyRok) {
  // A setting of the scripts' own transaction, gone with it.
  QStringList aTexts{QStringLiteral("SELECT set_config('kolmar.prvy_rok', '%1', true)").arg(nPrvyRok)};
  for (const QString& sScript : library.CreateScripts())
    aTexts.append(library.Script(sScript));
  RunOwnerScripts(owner, aTexts);
}
