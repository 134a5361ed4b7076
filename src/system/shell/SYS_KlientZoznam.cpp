/*
 * Finds the client databases of a server by opening the connectable ones in turn and probing each,
 * then adds those that the ini file does not name yet as new client sections. The work shares one
 * second connection: it starts on the database postgres, and each later Connect moves it on. A
 * failed probe just leaves a database out, while a failed listing or ini write reaches the caller
 * as EKolmar.
 */
#include "system/shell/SYS_KlientZoznam.h"

#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QSet>

namespace {

// Whether the database the connection is open on is a client database; every
// failure (no schema, no right, no table, a version row with text) says no.
bool IsKlientska(TSYS_Connection& c) {
  try {
    const bool bOwnSchema = c.Value(QStringLiteral("SELECT n.nspowner = r.oid FROM pg_namespace n "
                                                   "JOIN pg_roles r ON r.rolname = 'ksz' WHERE n.nspname = 'ksz'"))
                                .toBool();
    if (!bOwnSchema)
      return false;
    // The role is taken before the reads below, so they test what the owner ksz may read, not the
    // login's own rights.
    c.Exec(QStringLiteral("SET ROLE ksz"));
    c.Exec(QStringLiteral("SELECT 1 FROM ksz.firma LIMIT 1"));
    const QVariant version =
        c.Value(QStringLiteral("SELECT param_value FROM ksz.global_param WHERE param_name = :name"),
                {{QStringLiteral("name"), SYS_Global->sgVerziaKlienta}});
    return version.isValid() && TSYS_Global::VersionToInt(version.toString().trimmed()) > 0;
  } catch (const EKolmar&) {
    return false;
  }
}

// The second connection is cleared however the work ends.
struct TClearAfter {
  TSYS_Connection& c;
  ~TClearAfter() { c.Clear(); }
};

} // namespace

QStringList TSYS_KlientZoznam::KlientskeDatabazy() {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect2;
  const TClearAfter clear{c};
  c.Connect(TSYS_ConnectionForm::LoginInfo(QStringLiteral("postgres")));
  const TSYS_Result r = c.Exec(QStringLiteral(
      "SELECT datname FROM pg_database WHERE datallowconn AND NOT datistemplate ORDER BY datname"));
  QStringList aDatabazy;
  for (int i = 0; i < r.RowCount(); ++i) {
    const QString sDatabaza = r.AsString(i, 0);
    try {
      c.Connect(TSYS_ConnectionForm::LoginInfo(sDatabaza));
    } catch (const EKolmar&) {
      continue; // not open to this login, or gone meanwhile
    }
    if (IsKlientska(c))
      aDatabazy.append(sDatabaza);
  }
  return aDatabazy;
}

QStringList TSYS_KlientZoznam::DoplnZoServera() {
  const QStringList aDatabazy = KlientskeDatabazy();
  const TSYS_Config config(SYS_Global->IniPath());
  QSet<QString> aZname;
  // Names are compared with case after trimming: a section naming "Firma" does not cover a
  // database "firma".
  for (const TKlientIni& k : config.Klienti())
    aZname.insert(k.sDatabaza.trimmed());
  QStringList aPridane;
  for (const QString& sDatabaza : aDatabazy) {
    if (aZname.contains(sDatabaza))
      continue;
    // A 0 counts as a failed write and ends the loop, so later databases are not tried.
    if (config.AddKlient(sDatabaza, sDatabaza) == 0)
      throw EKolmar(QStringLiteral("Do súboru \"%1\" sa nedá zapisovať !").arg(SYS_Global->IniPath()));
    aZname.insert(sDatabaza);
    aPridane.append(sDatabaza);
  }
  return aPridane;
}
