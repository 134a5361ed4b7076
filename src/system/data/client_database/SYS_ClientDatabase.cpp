#include "system/data/client_database/SYS_ClientDatabase.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/config/SYS_Verzia.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/client_database/SYS_Script.h"
#include "system/data/client_database/SYS_SqlLibrary.h"
#include "system/data/connection/SYS_SqlText.h"

#include <QThread>

namespace {

// Which logins of the server open a database, as a condition on the login r with
// the database's name bound as :db. The login database lets in every login of the
// program, which finds its clients there. A client database lets in the
// administrators and the users made for that client (each owns a schema of its
// own there, which only the session on that database sees): a user of one client
// must not open another's books.
const char* const sProgramLogins =
    "(pg_has_role(r.oid, 'ksz', 'MEMBER') OR pg_has_role(r.oid, 'app', 'MEMBER') "
    "OR pg_has_role(r.oid, 'app_read', 'MEMBER') OR pg_has_role(r.oid, 'kolmar_admin', 'MEMBER'))";
const char* const sClientLogins =
    "(pg_has_role(r.oid, 'kolmar_admin', 'MEMBER') OR (current_database() = :db AND EXISTS "
    "(SELECT 1 FROM pg_namespace n WHERE n.nspname = r.rolname AND n.nspowner = r.oid)))";

// CONNECT on the database to each login that should open it (sWho) and lacks it,
// as a role that may give it (the database's owner, or the administrators on the
// login database, who hold it with the grant option).
void GrantToLogins(TSYS_Connection& admin, const QString& sDatabase, const char* sWho) {
  const QString sName = QuoteIdentifier(sDatabase);
  const TSYS_Params database{{QStringLiteral("db"), sDatabase}};
  // A login dropped between the read and the grant fails the grant ("does not
  // exist"): read again without it. Logins are not dropped often enough for more
  // than a few rounds.
  for (int nTry = 1;; ++nTry) {
    QStringList aLogins;
    const TSYS_Result r = admin.Exec(
        QStringLiteral("SELECT r.rolname FROM pg_roles r WHERE r.rolcanlogin AND NOT r.rolsuper AND ") +
            QLatin1String(sWho) + QStringLiteral(" AND NOT has_database_privilege(r.oid, :db, 'CONNECT') ORDER BY r.rolname"),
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
  GrantToLogins(admin, sDatabase, sClientLogins);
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

} // namespace

void AsAdministrators(TSYS_Connection& admin, const std::function<void()>& fWork) {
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
    GrantToLogins(admin, QString::fromLatin1(sLoginDatabase), sProgramLogins);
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
      // A new database is open to PUBLIC. The login database's rights are no
      // business of a new client: an administrator's opening of it sees to them.
      admin.Exec(QStringLiteral("REVOKE CONNECT ON DATABASE %1 FROM PUBLIC").arg(sName));
      if (eOpeners == EClientOpeners::Logins)
        GrantToLogins(admin, sDatabase, sClientLogins);
      else
        admin.Exec(QStringLiteral("GRANT CONNECT ON DATABASE %1 TO SESSION_USER").arg(sName));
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

QStringList ClientModuleScripts(const TSYS_NovaDatabaza& nova) {
  QStringList aNames;
  if (nova.bPU || nova.bJU)
    aNames << QStringLiteral("init_financie") << (nova.bJU ? QStringLiteral("init_ju") : QStringLiteral("init_pu"));
  if (nova.bMzdy)
    aNames << QStringLiteral("init_mzdy");
  if (nova.bSklad)
    aNames << QStringLiteral("init_sklad");
  return aNames;
}

QString ClientInitAfter(QString sText, const TSYS_NovaDatabaza& nova, const QString& sLogin) {
  // A month's period is "0" and the month, a quarter's its digit and its first month.
  const QList<std::pair<const char*, QString>> aValues = {
      {"\"new_rok\"", QString::number(nova.nPrvyRok)},
      {"\"new_mesacny_platca\"", nova.bMesacny ? QStringLiteral("'A'") : QStringLiteral("'N'")},
      {"\"new_danove_obdobie\"", nova.bMesacny ? QStringLiteral("'001'") : QStringLiteral("'101'")},
      {"\"new_koeficient\"", QStringLiteral("1.00")},
      {"%ROK%", QString::number(nova.nPrvyRok)},
      {"%UZIVLOGIN%", ScriptLiteral(sLogin)},
  };
  for (const auto& [sPlaceholder, sValue] : aValues)
    sText.replace(QLatin1String(sPlaceholder), sValue);
  return sText;
}

namespace {

// The global parameters of a new client, in one statement sent with the next one: the rows come from the
// creation scripts.
void WriteNewGlobalParams(TSYS_Connection& owner, const TSYS_NovaDatabaza& nova) {
  const auto Flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
  // The time of the last backup stays empty: a new database was never backed up.
  const QList<std::pair<QString, QString>> aParams = {
      {QStringLiteral("uctovny_rok"), QString::number(nova.nPrvyRok)},
      {QStringLiteral("verzia_klienta"), TSYS_Global::IntToVersion(ProgramVerzia())},
      {QStringLiteral("nazov_utvaru"), QStringLiteral("Útvar")},
      {QStringLiteral("datum_zalohy"), QString()},
      {QStringLiteral("dph_rucne"), QStringLiteral("00000000000")},
      {QStringLiteral("mzdy_installed"), Flag(nova.bMzdy)},
      {QStringLiteral("sklad_installed"), Flag(nova.bSklad)},
      {QStringLiteral("pu_installed"), Flag(nova.bPU)},
      {QStringLiteral("ju_installed"), Flag(nova.bJU)},
      {QStringLiteral("hlavna_mena"), QStringLiteral("EUR")},
  };
  QStringList aRows;
  TSYS_Params params;
  for (qsizetype i = 0; i < aParams.size(); ++i) {
    aRows.append(QStringLiteral("(:n%1, :v%1)").arg(i));
    params.Set(QStringLiteral("n%1").arg(i), aParams[i].first);
    params.Set(QStringLiteral("v%1").arg(i), aParams[i].second);
  }
  owner.ExecLater(QStringLiteral("UPDATE ksz.global_param g SET param_value = v.hodnota FROM (VALUES %1) AS v(nazov, hodnota) "
                            "WHERE g.param_name = v.nazov")
                 .arg(aRows.join(QStringLiteral(", "))),
             params);
}

} // namespace

void FillClientDatabase(TSYS_Connection& owner, const TSYS_SqlLibrary& library, const TSYS_NovaDatabaza& nova,
                        const QString& sLogin, const std::function<void(const QString&)>& fOnScript) {
  // The transaction's role and a setting of it, gone with it (the delivered rows
  // valid from the first year read it), travel with the first batch; the year is a
  // number.
  QString sPred = QStringLiteral("SET LOCAL ROLE ksz;\nSELECT set_config('kolmar.prvy_rok', '%1', true);\n")
                      .arg(nova.nPrvyRok);
  const auto Run = [&](const QString& sName, const QString& sText) {
    if (fOnScript)
      fOnScript(sName);
    for (const QString& sBatch : TScriptBatches::Split(sText).aBatches)
      owner.ExecScript(std::exchange(sPred, QString()) + sBatch);
  };
  owner.Begin();
  try {
    for (const QString& sName : library.CreateScripts())
      Run(sName, library.Script(sName));
    for (const QString& sName : ClientModuleScripts(nova))
      Run(sName, library.Script(sName));
    for (int n = 1; n <= 999; ++n) {
      const QString sName = QStringLiteral("data%1").arg(n, 3, 10, QLatin1Char('0'));
      if (!library.HasScript(sName))
        break;
      Run(sName, library.Script(sName).replace(QLatin1String("%ROK%"), QString::number(nova.nPrvyRok)));
    }
    Run(QStringLiteral("init_after"), ClientInitAfter(library.Script(QStringLiteral("init_after")), nova, sLogin));
    // No script reads the parameters or the firm row: both travel with the commit.
    WriteNewGlobalParams(owner, nova);
    owner.ExecLater(QStringLiteral("INSERT INTO ksz.firma (rok, firma_nazov, typ_organizacie) VALUES (:rok, :nazov, 'PO')"),
                    {{QStringLiteral("rok"), nova.nPrvyRok}, {QStringLiteral("nazov"), nova.sFirma.left(50)}});
    owner.Commit();
  } catch (...) {
    owner.Rollback();
    throw;
  }
}

int OtherSessions(TSYS_Connection& c, const QString& sDatabase) {
  // Users' sessions only: the server's own workers (autovacuum visits every database
  // now and then) give way to a DROP DATABASE and must not refuse the removal.
  return c.Value(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = :db AND pid <> pg_backend_pid() "
                                "AND backend_type = 'client backend'"),
                 {{QStringLiteral("db"), sDatabase}})
      .toInt();
}
