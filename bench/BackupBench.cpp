// The backup and the restore of a client database with 1 000 000 journal lines, as
// the settings window runs them, against pg_dump and pg_restore alone on the same
// data with the same options (the ZIP copy timed beside: the goal for the backup is
// within 1.3 times pg_dump plus the ZIP, for the restore within 1.3 times
// pg_restore); and the round trips of module activation against the batches of its
// scripts (the goal: one trip per batch and at most 10 besides).
//   bench_zaloha [journal lines]
#include "BenchApp.h"
#include "BenchData.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "system/core/config/IniFile.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/files/SYS_ZipArchiv.h"
#include "system/data/client_database/SYS_AktivaciaModulu.h"
#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/data/client_database/SYS_Script.h"
#include "system/data/client_database/SYS_SqlLibrary.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/client_database/SYS_Zalohovanie.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cstdio>

namespace {

// A PostgreSQL client program run as the bench's administrator acting as ksz, as
// the program runs it, its password in a password file of its own: the time in ms.
double Program(const TConnectInfo& info, const QString& sProgram, const QStringList& aArgs) {
  QTemporaryFile heslo;
  if (!heslo.open())
    throw EKolmar(heslo.errorString());
  heslo.write(QStringLiteral("*:*:*:%1:%2\n").arg(info.sUser, info.sPassword).toUtf8());
  heslo.flush();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("PGPASSFILE"), heslo.fileName());
  QProcess p;
  p.setProcessEnvironment(env);
  QElapsedTimer t;
  t.start();
  p.start(sProgram, QStringList{QStringLiteral("--host"), info.sHost, QStringLiteral("--port"), QString::number(info.nPort),
                                QStringLiteral("--username"), info.sUser, QStringLiteral("--no-password"),
                                QStringLiteral("--role=ksz")} +
                        aArgs);
  if (!p.waitForFinished(-1) || p.exitCode() != 0)
    throw EKolmar(sProgram + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAllStandardError()));
  return Ms(t);
}

QString Dbname(const QString& s) { return QStringLiteral("--dbname=dbname='") + s + QLatin1Char('\''); }

// The trips of one module's activation over a connection of its own, and its scripts' batches.
std::pair<qint64, int> Aktivacia(const TBenchDatabase& db, const TSYS_SqlLibrary& library, const TSYS_Modul& m) {
  TSYS_Connection owner(QStringLiteral("bench_moduly"));
  owner.Connect(db.Info());
  int nDavky = 0;
  const TBenchTrips trips(owner);
  TSYS_AktivaciaModulu::Aktivuj(owner, m, [&](const QString& sMeno) {
    const QString s = library.Script(sMeno);
    nDavky += int(TScriptBatches::Split(s).aBatches.size());
    return s;
  });
  return {trips.Trips(), nDavky};
}

} // namespace

int main(int argc, char** argv) {
  TBenchApp app(argc, argv);
  const int nRiadkov = argc > 1 ? std::max(1, atoi(argv[1])) : 1000000;
  QTemporaryDir home, dumpy, kopie;
  SYS_Global->sExePath = home.path() + QLatin1Char('/');
  TBenchSession s;
  const TConnectInfo& info = s.db.Info();
  SYS_Global->SetServer(info.Server());
  SYS_Global->sUserLogin = info.sUser;
  SYS_Global->sUserPassword = info.sPassword;
  SYS_Global->SetZaloha(kopie.path());
  TIniFile(SYS_Global->IniPath()).WriteString(Ini::System, Ini::BackupPath, dumpy.path());
  CreateBenchDennik(s.owner, nRiadkov);
  s.owner.ExecScript(QStringLiteral("VACUUM ANALYZE ksz.dennik"));

  // The program's backup: the dump, its time recorded, its ZIP copy.
  TSYS_Zalohovanie zaloha;
  QElapsedTimer t;
  t.start();
  if (!zaloha.Zalohuj())
    throw EKolmar(QStringLiteral("Zálohovanie sa nepodarilo."));
  const double nZaloha = Ms(t);
  // The same dump by pg_dump alone, and the ZIP of it alone.
  const QString sDump = dumpy.filePath(QStringLiteral("samotny.bkp"));
  const double nPgDump = Program(info, QStringLiteral("pg_dump"), {QStringLiteral("--format=custom"),
                                                                     QStringLiteral("--file=") + sDump, Dbname(info.sDatabase)});
  t.restart();
  TSYS_ZipArchiv::Zapis(kopie.filePath(QStringLiteral("samotny.zip")), sDump);
  const double nZip = Ms(t);

  // The program's restore (out of the ZIP copy) and pg_restore alone into an empty client database.
  TSYS_Zalohovanie obnova;
  const QDateTime dCas = QDateTime::currentDateTime();
  t.restart();
  if (!obnova.ObnovKlienta(info.sDatabase, dCas))
    throw EKolmar(QStringLiteral("Obnova sa nepodarila."));
  const double nObnova = Ms(t);
  TSYS_Connection admin(QStringLiteral("bench_zaloha"));
  TConnectInfo i = info;
  i.sDatabase = QStringLiteral("postgres");
  admin.Connect(i);
  const QString sSamotna = info.sDatabase + QStringLiteral("_samotna");
  CreateClientDatabase(admin, sSamotna);
  const double nPgRestore = Program(info, QStringLiteral("pg_restore"),
                                    {QStringLiteral("--single-transaction"), QStringLiteral("--exit-on-error"),
                                     QStringLiteral("--no-owner"), Dbname(sSamotna), sDump});
  for (const QString& sDb : {sSamotna, obnova.NovaDatabaza()})
    RemoveClientDatabase(admin, sDb);

  // Module activation: the warehouse, then double-entry bookkeeping (three scripts:
  // the delivered groups hold group 6).
  TSYS_SqlLibrary library(TBenchDatabase::ProgramDir());
  library.Load();
  s.owner.Exec(QStringLiteral("UPDATE ksz.global_param SET param_value = '0' WHERE param_name IN ('pu_installed', 'sklad_installed')"));
  const auto [nTripySklad, nDavkySklad] = Aktivacia(s.db, library, TSYS_AktivaciaModulu::Sklad());
  const auto [nTripyPU, nDavkyPU] = Aktivacia(s.db, library, TSYS_AktivaciaModulu::PU());

  std::printf("client database with %d journal lines, dump %.1f MB:\n", nRiadkov,
              double(QFileInfo(zaloha.Subor()).size()) / 1048576.0);
  std::printf("  backup %.0f ms; pg_dump alone %.0f ms + ZIP %.0f ms = %.0f ms: ratio %.2f (goal <= 1.30)\n", nZaloha, nPgDump,
              nZip, nPgDump + nZip, nZaloha / (nPgDump + nZip));
  std::printf("  restore %.0f ms; pg_restore alone %.0f ms: ratio %.2f (goal <= 1.30)\n", nObnova, nPgRestore,
              nObnova / nPgRestore);
  std::printf("  activation of the warehouse: %lld round trips for %d script batches: %lld besides them (goal <= 10)\n",
              static_cast<long long>(nTripySklad), nDavkySklad, static_cast<long long>(nTripySklad - nDavkySklad));
  std::printf("  activation of double-entry bookkeeping: %lld round trips for %d script batches: %lld besides them (goal <= 10)\n",
              static_cast<long long>(nTripyPU), nDavkyPU, static_cast<long long>(nTripyPU - nDavkyPU));
  SYS_Global->sUserPassword.clear();
  return 0;
}
