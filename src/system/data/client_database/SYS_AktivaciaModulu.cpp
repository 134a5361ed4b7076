/*
 * Describes the modules a client database can have, reads which are on, and switches one on. The
 * descriptions are built once and shared by Stav and Aktivuj, which both judge a switch through
 * Zapnuty and so agree on what counts as on. Aktivuj takes its lock before it reads the switch,
 * and writes the switch only after the scripts have run, all in one transaction.
 */
#include "system/data/client_database/SYS_AktivaciaModulu.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/client_database/SYS_Script.h"

// The switch name is read from SYS_Global on the first call and kept, so SYS_Global must be set up
// before then; the same holds for the other modules.
const TSYS_Modul& TSYS_AktivaciaModulu::PU() {
  static const TSYS_Modul m{QStringLiteral("Podvojné účtovníctvo"), SYS_Global->sgPU,
                            {QStringLiteral("init_financie"), QStringLiteral("init_pu"), QStringLiteral("init_pu_ju_dodatocne")},
                            true};
  return m;
}

const TSYS_Modul& TSYS_AktivaciaModulu::Mzdy() {
  static const TSYS_Modul m{QStringLiteral("Mzdy a personalistika"), SYS_Global->sgMzdy, {QStringLiteral("init_mzdy")}};
  return m;
}

const TSYS_Modul& TSYS_AktivaciaModulu::Sklad() {
  static const TSYS_Modul m{QStringLiteral("Skladové hospodárstvo"), SYS_Global->sgSklad,
                            {QStringLiteral("init_sklad"), QStringLiteral("init_sk_dodatocne")}};
  return m;
}

const TSYS_Modul& TSYS_AktivaciaModulu::JU() {
  // The first and last scripts are also PU's, so a database that gets both modules runs them twice
  // and they must stand a repeat.
  static const TSYS_Modul m{QStringLiteral("Jednoduché účtovníctvo"), SYS_Global->sgJU,
                            {QStringLiteral("init_financie"), QStringLiteral("init_ju"), QStringLiteral("init_pu_ju_dodatocne")}};
  return m;
}

const QList<TSYS_Modul>& TSYS_AktivaciaModulu::Moduly() {
  static const QList<TSYS_Modul> a{PU(), Mzdy(), Sklad(), JU()};
  return a;
}

namespace {

// A switch's value as the modules page counts it.
bool Zapnuty(const QString& sPrepinac, const QString& sHodnota) {
  const QString s = sHodnota.trimmed();
  // Answered before the conversion, which would fail on an empty text and raise. So " 1 " is on,
  // "0" and "-1" are off, and "1.5" raises.
  if (s.isEmpty())
    return false;
  bool bOk = false;
  const qlonglong n = s.toLongLong(&bOk);
  if (!bOk)
    throw EKolmar(QStringLiteral("Hodnota \"%1\" parametra \"%2\" nie je celé číslo !").arg(s, sPrepinac));
  return n > 0;
}

} // namespace

QMap<QString, bool> TSYS_AktivaciaModulu::Stav(TSYS_Connection& c) {
  QMap<QString, bool> m;
  TSYS_Params params;
  QStringList aMena;
  for (const TSYS_Modul& modul : Moduly()) {
    // Preset to off, so a module without a row still appears in the result.
    m.insert(modul.sPrepinac, false);
    aMena.append(QLatin1Char(':') + modul.sPrepinac);
    // The switch name serves as both the parameter's name and its value, so it must be usable as a
    // parameter name.
    params.Set(modul.sPrepinac, modul.sPrepinac);
  }
  const TSYS_Result r = c.Exec(QStringLiteral("SELECT param_name, param_value FROM ksz.global_param WHERE param_name IN (%1)")
                                   .arg(aMena.join(QStringLiteral(", "))),
                               params);
  for (int i = 0; i < r.RowCount(); ++i)
    m[r.AsString(i, 0).trimmed()] = Zapnuty(r.AsString(i, 0).trimmed(), r.AsString(i, 1));
  return m;
}

TSYS_AktivaciaModulu::EVysledok TSYS_AktivaciaModulu::Aktivuj(TSYS_Connection& owner, const TSYS_Modul& m,
                                                            const std::function<QString(const QString&)>& fSkript,
                                                            const std::function<void(const QString&)>& fOnScript) {
  const TSYS_Params prepinac{{QStringLiteral("name"), m.sPrepinac}};
  const auto spusti = [&](const QString& sMeno) {
    // Called before the script's text is fetched, so the listener knows the name even if fetching
    // or running it fails.
    if (fOnScript)
      fOnScript(sMeno);
    for (const QString& sBatch : TScriptBatches::Split(fSkript(sMeno)).aBatches)
      owner.ExecScript(sBatch);
  };
  owner.Begin();
  try {
    // LOCAL ends the role with the transaction, so the connection gets its former role back after
    // a commit and a rollback alike.
    owner.Exec(QStringLiteral("SET LOCAL ROLE ksz"));
    // One module's activation at a time; the lock ends with the transaction.
    owner.Exec(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('kolmarx.aktivacia_modulu'), hashtext(:name))"), prepinac);
    // Read only after the lock is held, so a session that waited sees the switch the first one
    // committed. FOR UPDATE cannot hold a row that does not exist yet; the advisory lock covers
    // that case.
    const TSYS_Result r =
        owner.Exec(QStringLiteral("SELECT param_value FROM ksz.global_param WHERE param_name = :name FOR UPDATE"), prepinac);
    if (r.RowCount() > 0 && Zapnuty(m.sPrepinac, r.AsString(0, 0))) {
      // Nothing has been written yet; the rollback releases the lock and the role.
      owner.Rollback();
      return EVysledok::UzAktivny;
    }
    for (const QString& sMeno : m.aSkripty)
      spusti(sMeno);
    // Counted after the module's scripts, in the same transaction, so groups they have just
    // inserted are seen and the extra script is skipped.
    if (m.bOdpisoveSkupiny &&
        owner.Value(QStringLiteral("SELECT count(*) FROM ksz.maj_odpisove_sadzby o "
                                   "LEFT OUTER JOIN ksz.subjekty s ON s.cislo_subjektu = o.cislo_subjektu WHERE s.refer = '6'"))
                .toInt() < 1)
      spusti(SkriptOdpisovychSkupin());
    owner.Exec(QStringLiteral("INSERT INTO ksz.global_param (param_name, param_value) VALUES (:name, '1') "
                              "ON CONFLICT (param_name) DO UPDATE SET param_value = EXCLUDED.param_value"),
               prepinac);
    owner.Commit();
  } catch (...) {
    // Undoes the scripts already run along with the role and the lock, then passes the first
    // failure on to the caller.
    owner.Rollback();
    throw;
  }
  return EVysledok::Aktivovany;
}
