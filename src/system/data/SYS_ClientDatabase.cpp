#include "system/data/SYS_ClientDatabase.h"

#include "system/core/SYS_Error.h"
#include "system/data/SYS_Connection.h"
#include "system/data/SYS_Script.h"
#include "system/data/SYS_SqlLibrary.h"
#include "system/data/SYS_SqlText.h"

void CreateClientDatabase(TSYS_Connection& admin, const QString& sDatabase) {
  // PostgreSQL keeps 63 bytes of a name and would silently cut a longer one.
  if (sDatabase.trimmed().isEmpty() || sDatabase.toUtf8().size() > 63 || sDatabase.contains(QChar(0)))
    throw EKolmar(QStringLiteral("Neplatný názov databázy \"") + sDatabase + QStringLiteral("\" !"));
  const QString sName = QuoteIdentifier(sDatabase);
  admin.Exec(QStringLiteral("SET ROLE kolmar_admin"));
  try {
    // CREATE DATABASE runs outside a transaction, each statement on its own.
    admin.Exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' "
                              "LOCALE_PROVIDER icu ICU_LOCALE 'sk-SK'").arg(sName));
    admin.Exec(QStringLiteral("GRANT CREATE, TEMPORARY ON DATABASE %1 TO ksz").arg(sName));
  } catch (...) {
    try {
      admin.Exec(QStringLiteral("RESET ROLE"));
    } catch (const EDatabase&) {
      // the first failure is the one to report
    }
    throw;
  }
  admin.Exec(QStringLiteral("RESET ROLE"));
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
