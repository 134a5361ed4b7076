#include "system/data/SYS_Zalohovanie.h"

#include "system/data/SYS_SessionRoutines.h"

#include "system/core/SYS_Error.h"
#include "system/core/SYS_Format.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_ClientDatabase.h"
#include "system/data/SYS_Connection.h"
#include "system/data/SYS_ConnectionForm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>
#include <algorithm>

namespace {

const QString sZalohaZlyhala = QStringLiteral("Chyba pri zálohovaní databázy !");
const QString sObnovaZlyhala = QStringLiteral("Chyba pri obnove databázy !");

// A field of a password file: its separator and escape character escaped.
QString PoleHesla(QString s) {
  s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  s.replace(QLatin1Char(':'), QStringLiteral("\\:"));
  return s;
}

// The database as a connection string, so that no name, whatever it holds, is read
// as an option or as a connection string of its own.
QString Databaza(const QString& sDatabaza) {
  QString s = sDatabaza;
  s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  s.replace(QLatin1Char('\''), QStringLiteral("\\'"));
  return QStringLiteral("dbname='") + s + QLatin1Char('\'');
}

// How a PostgreSQL client program ended: its error lines when it failed.
struct TBeh {
  bool bOk = false;
  QString sChyba;
};

// Runs a PostgreSQL client program as the logged-in user with --role=ksz (the owner
// of everything in a client database). The password is in a temporary password
// file readable by the user alone, removed when the run ends. With fRiadok, which
// sees every line the program writes to its error output (--verbose names each
// table there, in its own words), the program talks English and its failure is its
// error lines; without it, it talks in the user's language and writes nothing but
// its warnings and errors, which are then the failure. A failure never goes
// without a cause.
TBeh Spusti(const QString& sProgram, QStringList aArgs, const std::function<void(const QByteArray&)>& fRiadok) {
  const TConnectInfo info = TSYS_ConnectionForm::LoginInfo(QString());
  TBeh beh;
  QTemporaryFile heslo(QDir::tempPath() + QStringLiteral("/kolmarx_pgpass.XXXXXX"));
  if (!heslo.open() || !heslo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
    beh.sChyba = QStringLiteral("Dočasný súbor s heslom sa nepodarilo vytvoriť: ") + heslo.errorString();
    return beh;
  }
  heslo.write(QStringLiteral("*:*:*:%1:%2\n").arg(PoleHesla(info.sUser), PoleHesla(info.sPassword)).toUtf8());
  heslo.flush();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("PGPASSWORD"));
  env.insert(QStringLiteral("PGPASSFILE"), heslo.fileName());
  env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("30"));
  if (fRiadok) {
    // The progress reads the program's own lines, which a translation would change.
    env.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("C"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("C"));
  }
  QProcess p;
  p.setProcessEnvironment(env);
  p.setStandardInputFile(QProcess::nullDevice());
  p.setStandardOutputFile(QProcess::nullDevice());
  aArgs = QStringList{QStringLiteral("--host"), info.sHost, QStringLiteral("--port"), QString::number(info.nPort),
                      QStringLiteral("--username"), info.sUser, QStringLiteral("--no-password"),
                      QStringLiteral("--role=ksz")} +
          (fRiadok ? QStringList{QStringLiteral("--verbose")} : QStringList()) + aArgs;
  p.start(sProgram, aArgs);
  if (!p.waitForStarted(30000)) {
    beh.sChyba = QStringLiteral("Program %1 sa nepodarilo spustiť: %2").arg(sProgram, p.errorString());
    return beh;
  }
  QByteArray aZvysok;
  QStringList aChyby;
  const auto citaj = [&] {
    aZvysok += p.readAllStandardError();
    qsizetype n;
    while ((n = aZvysok.indexOf('\n')) >= 0) {
      const QByteArray sRiadok = aZvysok.left(n).trimmed();
      aZvysok.remove(0, n + 1);
      if (!sRiadok.isEmpty() && (!fRiadok || sRiadok.contains(": error: ") || sRiadok.contains(": detail: ") ||
                                 sRiadok.contains(": hint: ")))
        aChyby.append(QString::fromLocal8Bit(sRiadok));
      if (fRiadok)
        fRiadok(sRiadok);
    }
  };
  // waitForFinished answers false also once the program has ended, so the state
  // decides when the reading stops.
  while (p.state() != QProcess::NotRunning && !p.waitForFinished(100))
    citaj();
  citaj();
  if (!aZvysok.trimmed().isEmpty())
    aChyby.append(QString::fromLocal8Bit(aZvysok.trimmed()));
  beh.bOk = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  if (!beh.bOk)
    beh.sChyba = !aChyby.isEmpty() ? aChyby.join(QLatin1Char('\r'))
                 : p.exitStatus() != QProcess::NormalExit
                     ? QStringLiteral("Program %1 bol neočakávane ukončený.").arg(sProgram)
                     : QStringLiteral("Program %1 skončil s kódom %2.").arg(sProgram).arg(p.exitCode());
  return beh;
}

// A server or program text never carries the password; should one ever echo it,
// it is masked.
QString Maskovane(QString sText) {
  if (!SYS_Global->sUserPassword.isEmpty())
    sText.replace(SYS_Global->sUserPassword, QStringLiteral("*****"));
  return sText;
}

// A file of the backup folder that does not exist yet: the database's name and the
// time, numbered when two backups fall into the same second.
QString NovySubor(const QString& sAdresar, const QString& sDatabaza, const QDateTime& dCas) {
  QString sMeno = sDatabaza;
  for (QChar& c : sMeno)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
      c = QLatin1Char('_');
  const QString sZaklad = QDir(sAdresar).filePath(sMeno + dCas.toString(QStringLiteral("_yyyyMMdd_HHmmss")));
  QString sSubor = sZaklad + QStringLiteral(".backup");
  for (int n = 2; QFileInfo::exists(sSubor) || QFileInfo::exists(sSubor + QStringLiteral(".part")); ++n)
    sSubor = sZaklad + QStringLiteral("_%1.backup").arg(n);
  return sSubor;
}

} // namespace

void TSYS_Zalohovanie::Progress(int nPos) const {
  if (OnProgress)
    OnProgress(nPos);
}

bool TSYS_Zalohovanie::Zalohuj() {
  if (!Vytvor())
    return false;
  return SYS_ConnectionForm->RunInTransaction(QStringLiteral("Záznam o zálohovaní údajov sa nepodarilo uložiť !"), [] {
    SYS_Global->SetGlobalVar(SYS_Global->sgDatumZalohy, DatumText(QDateTime::currentDateTime()));
  });
}

bool TSYS_Zalohovanie::Vytvor() {
  const auto zlyhanie = [](const QString& sPricina) {
    SYS_Error->SetFail(FailText(sZalohaZlyhala, Maskovane(sPricina)));
    return false;
  };
  const QString sDatabaza = SYS_Global->sDatabaza;
  TSYS_Connection& work = SYS_ConnectionForm->SQLConnect;
  if (sDatabaza.isEmpty() || !work.IsConnected())
    return zlyhanie(QStringLiteral("Nie je pripojená databáza klienta !"));
  int nTabuliek = 0;
  try {
    if (!JeAdministrator(work))
      return zlyhanie(QStringLiteral("Prihlásený užívateľ \"%1\" nie je administrátor, zálohu databázy nemôže vytvoriť !")
                          .arg(SYS_Global->sUserLogin));
    nTabuliek = work.Value(QStringLiteral("SELECT count(*) FROM pg_tables WHERE schemaname = 'ksz'")).toInt();
  } catch (const EKolmar& e) {
    return zlyhanie(e.Text());
  }
  const QString sAdresar = SYS_Global->GetZaloha();
  if (sAdresar.isEmpty())
    return zlyhanie(QStringLiteral("Adresár pre odloženie zálohy nie je zadaný !"));
  if (!QFileInfo(sAdresar).isDir())
    return zlyhanie(QStringLiteral("Neexistujúci adresár pre odloženie zálohy !"));
  const QString sCiel = NovySubor(sAdresar, sDatabaza, QDateTime::currentDateTime());
  const QString sDocasny = sCiel + QStringLiteral(".part");
  // Made here, so that a folder that takes no file is told as such, before any dump.
  {
    QFile f(sDocasny);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
      return zlyhanie(QStringLiteral("Do adresára \"%1\" nie je možné zapisovať: %2").arg(sAdresar, f.errorString()));
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  Progress(0);
  int nHotovych = 0;
  const TBeh beh = Spusti(QStringLiteral("pg_dump"),
                          {QStringLiteral("--format=custom"), QStringLiteral("--file=") + sDocasny, Databaza(sDatabaza)},
                          [&](const QByteArray& sRiadok) {
                            if (sRiadok.contains("dumping contents of table") && nTabuliek > 0)
                              Progress(std::min(99, ++nHotovych * 100 / nTabuliek));
                          });
  if (!beh.bOk) {
    QFile::remove(sDocasny);
    Progress(-1);
    return zlyhanie(beh.sChyba);
  }
  if (!QFile::rename(sDocasny, sCiel)) {
    QFile::remove(sDocasny);
    Progress(-1);
    return zlyhanie(QStringLiteral("Súbor zálohy \"%1\" sa nepodarilo premenovať !").arg(sCiel));
  }
  sSubor = sCiel;
  Progress(100);
  return true;
}

bool TSYS_Zalohovanie::Obnov(const QString& sZaloha, const QString& sDatabaza) {
  const auto zlyhanie = [](const QString& sPricina) {
    SYS_Error->SetFail(FailText(sObnovaZlyhala, Maskovane(sPricina)));
    return false;
  };
  if (sDatabaza.trimmed().isEmpty())
    return zlyhanie(QStringLiteral("Názov novej databázy nie je zadaný !"));
  if (!QFileInfo(sZaloha).isFile())
    return zlyhanie(QStringLiteral("Súbor zálohy \"%1\" neexistuje !").arg(sZaloha));
  // The first check: pg_restore reads the file's table of contents.
  {
    QProcess zoznam;
    zoznam.start(QStringLiteral("pg_restore"), {QStringLiteral("--list"), sZaloha});
    if (!zoznam.waitForFinished(120000) || zoznam.exitStatus() != QProcess::NormalExit || zoznam.exitCode() != 0)
      return zlyhanie(QStringLiteral("Súbor \"%1\" nie je záloha databázy: %2")
                          .arg(sZaloha, QString::fromLocal8Bit(zoznam.readAllStandardError()).trimmed()));
  }
  TSYS_Connection admin(QStringLiteral("kolmar_obnova"));
  bool bVytvorena = false;
  try {
    admin.Connect(TSYS_ConnectionForm::LoginInfo(QString::fromLatin1(sLoginDatabase)));
    if (!JeAdministrator(admin))
      return zlyhanie(QStringLiteral("Prihlásený užívateľ \"%1\" nie je administrátor, databázu zo zálohy nemôže obnoviť !")
                          .arg(SYS_Global->sUserLogin));
    if (admin.Exec(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :name"), {{QStringLiteral("name"), sDatabaza}})
            .RowCount() > 0)
      return zlyhanie(QStringLiteral("Databáza \"%1\" už existuje, zálohu je možné obnoviť len do novej databázy !")
                          .arg(sDatabaza));
    CreateClientDatabase(admin, sDatabaza);
    bVytvorena = true;
  } catch (const EKolmar& e) {
    return zlyhanie(e.Text());
  }
  Progress(0);
  // Its failure is told in the user's language: the run shows no progress of its own.
  const TBeh beh = Spusti(QStringLiteral("pg_restore"),
                          {QStringLiteral("--single-transaction"), QStringLiteral("--exit-on-error"),
                           QStringLiteral("--no-owner"), QStringLiteral("--dbname=") + Databaza(sDatabaza), sZaloha},
                          {});
  if (!beh.bOk) {
    // Nothing of a client database that could not be restored is left; a database
    // that stays all the same is said too.
    QString sPricina = beh.sChyba;
    if (bVytvorena) {
      try {
        RemoveClientDatabase(admin, sDatabaza);
      } catch (const EKolmar& e) {
        sPricina += QStringLiteral("\r\r") + e.Text();
      }
    }
    Progress(-1);
    return zlyhanie(sPricina);
  }
  Progress(100);
  return true;
}

QString TSYS_Zalohovanie::DatumText(const QDateTime& dValue) {
  return FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn:ss"), dValue);
}

QDateTime TSYS_Zalohovanie::DatumHodnota(const QString& sText) {
  const QString s = sText.trimmed();
  for (const char* sFormat : {"d.M.yyyy H:mm:ss", "d.M.yyyy H:mm", "d.M.yyyy"}) {
    const QDateTime d = QDateTime::fromString(s, QString::fromLatin1(sFormat));
    if (d.isValid())
      return d;
  }
  return QDateTime();
}

QString TSYS_Zalohovanie::PoslednaZaloha(const QString& sDatumZalohy) {
  return sDatumZalohy.trimmed().isEmpty() ? QStringLiteral("nikdy") : sDatumZalohy.trimmed();
}
