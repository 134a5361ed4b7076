#include "system/data/client_database/SYS_Zalohovanie.h"

#include "system/data/session/SYS_SessionRoutines.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/files/SYS_ZipArchiv.h"
#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>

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

// A server or program text never carries the password; should one ever echo it,
// it is masked.
QString Maskovane(QString sText) {
  if (!SYS_Global->sUserPassword.isEmpty())
    sText.replace(SYS_Global->sUserPassword, QStringLiteral("*****"));
  return sText;
}

// How a PostgreSQL client program that failed ended: by its exit code, or by a
// signal (its number).
struct TKoniec {
  bool bSignal = false;
  int nKod = 0;
};

TKoniec KoniecProcesu(const QProcess& p) {
  // For a program ended by a signal QProcess gives the signal's number as the code.
  return {p.exitStatus() == QProcess::CrashExit, p.exitCode()};
}

QString TextKonca(const QString& sProgram, const TKoniec& koniec) {
  return (koniec.bSignal ? QStringLiteral("Program %1 skončil chybou (signál %2) !")
                         : QStringLiteral("Program %1 skončil chybou (kód %2) !"))
      .arg(sProgram, QString::number(koniec.nKod));
}

// What the error lines of a PostgreSQL client program (written in its own
// English: no Slovak translation of the client programs exists) say, in Slovak;
// never empty. The lines themselves go to the program's log, never to the user: a
// fault not known here, and every end by a signal, is told as the program's end.
QString PopisChyby(const QString& sProgram, const QStringList& aChyby, const TKoniec& koniec) {
  const QString sKoniec = TextKonca(sProgram, koniec);
  qWarning().noquote() << Maskovane(sKoniec);
  for (const QString& sRiadok : aChyby)
    qWarning().noquote() << Maskovane(sRiadok);
  if (koniec.bSignal)
    return sKoniec;
  const QString sText = aChyby.join(QLatin1Char('\n'));
  static const QRegularExpression reDatabaza(QStringLiteral("database \"([^\"]*)\" does not exist"));
  const QRegularExpressionMatch m = reDatabaza.match(sText);
  if (m.hasMatch())
    return QStringLiteral("Databáza \"%1\" neexistuje !").arg(m.captured(1));
  static const struct {
    const char* sAnglicky;
    const char* sSlovensky;
  } aZname[] = {
      {"input file is too short", "Súbor je prázdny alebo neúplný !"},
      {"does not appear to be a valid archive", "Súbor nemá formát zálohy programu pg_dump !"},
      {"could not open input file", "Súbor zálohy sa nedá otvoriť !"},
      {"unsupported version", "Záloha pochádza z novšej verzie programu pg_dump a nedá sa načítať !"},
      {"could not read", "Súbor zálohy je poškodený alebo neúplný !"},
      {"unexpected end of file", "Súbor zálohy je poškodený alebo neúplný !"},
      {"could not find block ID", "Súbor zálohy je poškodený alebo neúplný !"},
      {"found unexpected block ID", "Súbor zálohy je poškodený alebo neúplný !"},
      {"could not uncompress data", "Súbor zálohy je poškodený alebo neúplný !"},
      {"password authentication failed", "Server odmietol prihlásenie: nesprávne meno alebo heslo !"},
      {"no password supplied", "Server odmietol prihlásenie: chýba heslo !"},
      {"server version mismatch", "Verzia programu nezodpovedá verzii databázového servera !"},
      {"No space left on device", "Na disku nie je voľné miesto !"},
      {"could not open output file", "Súbor zálohy sa nedá vytvoriť !"},
      {"could not write", "Do súboru zálohy sa nedá zapísať !"},
      {"must be member of role", "Prihlásený užívateľ nemôže konať za vlastníka databázy !"},
      {"permission denied", "Na databázovom serveri chýba oprávnenie !"},
      {"Connection refused", "K databázovému serveru sa nedá pripojiť !"},
      {"could not connect", "K databázovému serveru sa nedá pripojiť !"},
      {"connection to server", "K databázovému serveru sa nedá pripojiť !"},
  };
  for (const auto& z : aZname)
    if (sText.contains(QLatin1String(z.sAnglicky)))
      return QString::fromUtf8(z.sSlovensky);
  return sKoniec;
}

// The client programs write their own lines: the progress and PopisChyby read
// them, which a translation would change.
void Anglicky(QProcessEnvironment& env) {
  env.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("C"));
  env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("C"));
}

// The cause of a PostgreSQL client program that did not start.
QString Nespustil(const QString& sProgram) {
  return QStringLiteral("Program %1 sa nepodarilo spustiť, nie je nainštalovaný klient PostgreSQL ?").arg(sProgram);
}

// How a PostgreSQL client program ended: its error lines when it failed.
struct TBeh {
  bool bOk = false;
  QString sChyba;
};

// Runs a PostgreSQL client program as the logged-in user with --role=ksz (the owner
// of everything in a client database). The password is in a temporary password
// file readable by the user alone, removed when the run ends. The program talks
// English (no Slovak translation of it is installed, and fRiadok, which sees every
// line it writes to its error output, reads the tables --verbose names in its own
// words); its error lines are told in Slovak (PopisChyby), and a failure never goes
// without a cause.
TBeh Spusti(const QString& sProgram, QStringList aArgs, const std::function<void(const QByteArray&)>& fRiadok) {
  const TConnectInfo info = TSYS_ConnectionForm::LoginInfo(QString());
  TBeh beh;
  QTemporaryFile heslo(QDir::tempPath() + QStringLiteral("/kolmarx_pgpass.XXXXXX"));
  errno = 0;
  if (!heslo.open() || !heslo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
    const int nErrno = errno;
    beh.sChyba = QStringLiteral("Dočasný súbor s heslom sa nepodarilo vytvoriť: ") +
                 FileErrorCause(nErrno, QStringLiteral("neznáma chyba"));
    return beh;
  }
  heslo.write(QStringLiteral("*:*:*:%1:%2\n").arg(PoleHesla(info.sUser), PoleHesla(info.sPassword)).toUtf8());
  heslo.flush();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("PGPASSWORD"));
  env.insert(QStringLiteral("PGPASSFILE"), heslo.fileName());
  env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("30"));
  Anglicky(env);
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
    beh.sChyba = Nespustil(sProgram);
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
    beh.sChyba = PopisChyby(sProgram, aChyby, KoniecProcesu(p));
  return beh;
}

// Reports the failure sChyba for the cause sPricina (its password masked); false.
bool Zlyhanie(const QString& sChyba, const QString& sPricina) {
  SYS_Error->SetFail(FailText(sChyba, Maskovane(sPricina)));
  return false;
}

// A database's name as part of a file name: no folder separator and no control
// character in it.
QString MenoSuboru(const QString& sDatabaza) {
  QString sMeno = sDatabaza;
  for (QChar& c : sMeno)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
      c = QLatin1Char('_');
  return sMeno;
}

} // namespace

void TSYS_Zalohovanie::Progress(int nPos) const {
  if (OnProgress)
    OnProgress(nPos);
}

void TSYS_Zalohovanie::Krok(const QString& sText) const {
  if (OnKrok)
    OnKrok(sText);
}

QString TSYS_Zalohovanie::AdresarZaloh() {
  const QString sCesta = SYS_Global->GetPathZaloha();
  if (sCesta.isEmpty())
    return SYS_Global->sExePath + QStringLiteral("backup/");
  return sCesta.endsWith(QLatin1Char('/')) ? sCesta : sCesta + QLatin1Char('/');
}

QString TSYS_Zalohovanie::SuborZalohy(const QString& sDatabaza) {
  return QStringLiteral("kolmarx-") + MenoSuboru(sDatabaza) + QStringLiteral("-eur.bkp");
}

QString TSYS_Zalohovanie::SuborZipu(const QString& sDatabaza) {
  return QStringLiteral("kolmarx-") + MenoSuboru(sDatabaza) + QStringLiteral("-eur.zip");
}

QString TSYS_Zalohovanie::CestaZipu(const QString& sDatabaza) {
  const QString sAdresar = SYS_Global->GetZaloha();
  return sAdresar.isEmpty() ? QString() : sAdresar + SuborZipu(sDatabaza);
}

QString TSYS_Zalohovanie::DatabazaObnovy(const QString& sDatabaza, const QDateTime& dCas) {
  return sDatabaza + QStringLiteral("_obnova_") + dCas.toString(QStringLiteral("yyyyMMdd_HHmm"));
}

QString TSYS_Zalohovanie::KlientObnovy(const QString& sKlient, const QDateTime& dCas) {
  return sKlient + QStringLiteral(" (obnova ") + dCas.toString(QStringLiteral("dd.MM.yyyy HH:mm")) + QLatin1Char(')');
}

int TSYS_Zalohovanie::PercentoZipu(qint64 nHotovo, qint64 nVelkost) {
  if (nVelkost <= 0)
    return 100;
  // nearbyint rounds by the current mode, to the nearest and halves to even.
  return std::clamp(int(std::nearbyint(double(nHotovo) * 100.0 / double(nVelkost))), 1, 100);
}

bool TSYS_Zalohovanie::Zalohuj() {
  TSYS_Connection& work = SYS_ConnectionForm->SQLConnect;
  if (!work.IsConnected())
    return Zlyhanie(sZalohaZlyhala, QStringLiteral("Nie je pripojená databáza klienta !"));
  QString sDatabaza;
  try {
    sDatabaza = work.Value(QStringLiteral("SELECT current_database()")).toString();
  } catch (const EKolmar& e) {
    return Zlyhanie(sZalohaZlyhala, e.Text());
  }
  if (!Vytvor(sDatabaza))
    return false;
  SYS_ConnectionForm->RunInTransaction(QStringLiteral("Záznam o zálohovaní údajov sa nepodarilo uložiť !"), [] {
    SYS_Global->SetGlobalVar(SYS_Global->sgDatumZalohy, DatumText(QDateTime::currentDateTime()));
  });
  Kopiruj(sDatabaza);
  return true;
}

void TSYS_Zalohovanie::Kopiruj(const QString& sDatabaza) {
  const QString sAdresar = SYS_Global->GetZaloha();
  if (sAdresar.isEmpty())
    return;
  if (!QFileInfo(sAdresar).isDir()) {
    SYS_Error->SetWarning(QStringLiteral("Adresár \"%1\" sa nenašiel, záloha sa vykonala len do adresára BACKUP SQL servera.")
                              .arg(sAdresar));
    return;
  }
  Prenes(QStringLiteral("Kopírovanie zálohy (do zip-u) ..."),
         QStringLiteral("Záloha sa vykonala len do adresára \"BACKUP\" SQL servera."),
         [&](const TSYS_ZipArchiv::TPriebeh& fPriebeh) { TSYS_ZipArchiv::Zapis(CestaZipu(sDatabaza), sSubor, fPriebeh); });
}

bool TSYS_Zalohovanie::Prenes(const QString& sKrok, const QString& sInak,
                              const std::function<void(const TSYS_ZipArchiv::TPriebeh&)>& fPrenos) {
  Krok(sKrok);
  Progress(1);
  try {
    fPrenos([this](qint64 nHotovo, qint64 nVelkost) { Progress(PercentoZipu(nHotovo, nVelkost)); });
  } catch (const EKolmar& e) {
    Progress(-1);
    SYS_Error->SetFail(QStringLiteral("Prenos zálohy nebol úspešný, chybové hlásenie: ") + e.Text() +
                       QStringLiteral("\r\r") + sInak);
    return false;
  }
  Progress(100);
  return true;
}

bool TSYS_Zalohovanie::Vytvor(const QString& sDatabaza) {
  TSYS_Connection& work = SYS_ConnectionForm->SQLConnect;
  int nTabuliek = 0;
  try {
    if (!JeAdministrator(work))
      return Zlyhanie(sZalohaZlyhala,
                      QStringLiteral("Prihlásený užívateľ \"%1\" nie je administrátor, zálohu databázy nemôže vytvoriť !")
                          .arg(SYS_Global->sUserLogin));
    nTabuliek = work.Value(QStringLiteral("SELECT count(*) FROM pg_tables WHERE schemaname = 'ksz'")).toInt();
  } catch (const EKolmar& e) {
    return Zlyhanie(sZalohaZlyhala, e.Text());
  }
  const QString sAdresar = AdresarZaloh();
  // The program's own folder is made when it is missing; a folder the user set must be there.
  if (SYS_Global->GetPathZaloha().isEmpty())
    QDir().mkpath(sAdresar);
  if (!QFileInfo(sAdresar).isDir())
    return Zlyhanie(sZalohaZlyhala, QStringLiteral("Adresár zálohy \"%1\" neexistuje !").arg(sAdresar));
  const QString sCiel = sAdresar + SuborZalohy(sDatabaza);
  // Made here (readable by the user alone), so that a folder that takes no file is
  // told as such before any dump; pg_dump then writes into it.
  QTemporaryFile docasny(sAdresar + QStringLiteral(".") + SuborZalohy(sDatabaza) + QStringLiteral(".XXXXXX"));
  errno = 0;
  if (!docasny.open()) {
    const int nErrno = errno;
    return Zlyhanie(sZalohaZlyhala, QStringLiteral("Do adresára \"%1\" nie je možné zapisovať: %2")
                        .arg(sAdresar, FileErrorCause(nErrno, docasny.errorString())));
  }
  docasny.close();
  Krok(QStringLiteral("Vytvorenie zálohy (backup) ..."));
  Progress(0);
  int nHotovych = 0;
  const TBeh beh = Spusti(QStringLiteral("pg_dump"),
                          {QStringLiteral("--format=custom"), QStringLiteral("--file=") + docasny.fileName(), Databaza(sDatabaza)},
                          [&](const QByteArray& sRiadok) {
                            if (sRiadok.contains("dumping contents of table") && nTabuliek > 0)
                              Progress(std::min(99, ++nHotovych * 100 / nTabuliek));
                          });
  if (!beh.bOk) {
    Progress(-1);
    return Zlyhanie(sZalohaZlyhala, beh.sChyba);
  }
  if (!RenameReplacing(docasny.fileName(), sCiel)) {
    Progress(-1);
    return Zlyhanie(sZalohaZlyhala, QStringLiteral("Súbor zálohy \"%1\" sa nepodarilo premenovať !").arg(sCiel));
  }
  docasny.setAutoRemove(false);
  sSubor = sCiel;
  Progress(100);
  return true;
}

bool TSYS_Zalohovanie::Obnov(const QString& sZaloha, const QString& sDatabaza) {
  if (sDatabaza.trimmed().isEmpty())
    return Zlyhanie(sObnovaZlyhala, QStringLiteral("Názov novej databázy nie je zadaný !"));
  if (!QFileInfo(sZaloha).isFile())
    return Zlyhanie(sObnovaZlyhala, QStringLiteral("Súbor zálohy \"%1\" neexistuje !").arg(sZaloha));
  // The first check: pg_restore reads the file's table of contents, whose tables
  // measure the progress; the second reads the whole file into nothing, so that a
  // damaged one is told before any database is made for it.
  QByteArray aZoznam;
  if (!Skontroluj(sZaloha, {QStringLiteral("--list")}, QStringLiteral("Súbor \"%1\" nie je záloha databázy: %2"),
                  &aZoznam) ||
      !Skontroluj(sZaloha, {QStringLiteral("--file=-")}, QStringLiteral("Súbor \"%1\" je poškodený: %2"), nullptr))
    return false;
  const int nTabuliek = int(aZoznam.count(" TABLE DATA "));
  TSYS_Connection admin(QStringLiteral("kolmar_obnova"));
  bool bVytvorena = false;
  try {
    admin.Connect(TSYS_ConnectionForm::LoginInfo(QString::fromLatin1(sLoginDatabase)));
    if (!JeAdministrator(admin))
      return Zlyhanie(sObnovaZlyhala,
                      QStringLiteral("Prihlásený užívateľ \"%1\" nie je administrátor, databázu zo zálohy nemôže obnoviť !")
                          .arg(SYS_Global->sUserLogin));
    if (admin.Exec(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :name"), {{QStringLiteral("name"), sDatabaza}})
            .RowCount() > 0)
      return Zlyhanie(sObnovaZlyhala, QStringLiteral("Databáza \"%1\" už existuje !").arg(sDatabaza));
    CreateClientDatabase(admin, sDatabaza);
    bVytvorena = true;
  } catch (const EKolmar& e) {
    return Zlyhanie(sObnovaZlyhala, e.Text());
  }
  Progress(0);
  int nHotovych = 0;
  const TBeh beh = Spusti(QStringLiteral("pg_restore"),
                          {QStringLiteral("--single-transaction"), QStringLiteral("--exit-on-error"),
                           QStringLiteral("--no-owner"), QStringLiteral("--dbname=") + Databaza(sDatabaza), sZaloha},
                          [&](const QByteArray& sRiadok) {
                            if (sRiadok.contains("processing data for table") && nTabuliek > 0)
                              Progress(std::min(99, ++nHotovych * 100 / nTabuliek));
                          });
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
    return Zlyhanie(sObnovaZlyhala, sPricina);
  }
  Progress(100);
  return true;
}

bool TSYS_Zalohovanie::ObnovKlienta(const QString& sDatabaza, const QDateTime& dCas) {
  const QString sCiel = DatabazaObnovy(sDatabaza, dCas);
  // A name the server would cut is refused, never shortened into another's.
  if (sCiel.toUtf8().size() > 63) {
    SYS_Error->SetFail(FailText(sObnovaZlyhala, QStringLiteral("Názov databázy \"%1\" je dlhší ako 63 bajtov !").arg(sCiel)));
    return false;
  }
  QString sZdroj = AdresarZaloh() + SuborZalohy(sDatabaza);
  // The dump taken out of its copy lives here while it is restored.
  QTemporaryDir vybalena(QDir::tempPath() + QStringLiteral("/kolmarx_obnova.XXXXXX"));
  const QString sZip = CestaZipu(sDatabaza);
  if (!sZip.isEmpty() && !QFileInfo(sZip).isFile()) {
    SYS_Error->SetWarning(
        QStringLiteral("Súbor \"%1\" sa nenašiel, obnova sa vykoná zo súboru na serveri.").arg(QDir::toNativeSeparators(sZip)));
  } else if (!sZip.isEmpty()) {
    const QString sSubor = vybalena.filePath(SuborZalohy(sDatabaza));
    if (Prenes(QStringLiteral("Kopírovanie zálohy (zo zip-u) ..."), QStringLiteral("Obnova sa vykoná zo súboru na serveri."),
               [&](const TSYS_ZipArchiv::TPriebeh& fPriebeh) {
                 if (!vybalena.isValid())
                   throw EKolmar(vybalena.errorString());
                 TSYS_ZipArchiv::Rozbal(sZip, SuborZalohy(sDatabaza), sSubor, std::numeric_limits<qint64>::max(), true,
                                        fPriebeh);
               }))
      sZdroj = sSubor;
  }
  Krok(QStringLiteral("Obnova zo zálohy (restore) ..."));
  if (!Obnov(sZdroj, sCiel))
    return false;
  sNova = sCiel;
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

bool TSYS_Zalohovanie::Skontroluj(const QString& sZaloha, const QStringList& aArgs, const QString& sChyba,
                                  QByteArray* pVystup) const {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  Anglicky(env);
  p.setProcessEnvironment(env);
  p.setStandardInputFile(QProcess::nullDevice());
  p.start(QStringLiteral("pg_restore"), aArgs + QStringList{sZaloha});
  if (!p.waitForStarted(30000))
    return Zlyhanie(sObnovaZlyhala, Nespustil(QStringLiteral("pg_restore")));
  // Some damage to a compressed block sends pg_restore into an endless loop that
  // writes nothing more: a reading that stops writing for nTicho is ended.
  // Its error output is read as it comes, so that a full pipe never stops it.
  QElapsedTimer ticho;
  ticho.start();
  QByteArray aChyby;
  const auto citaj = [&] {
    const QByteArray a = p.readAllStandardOutput();
    const QByteArray e = p.readAllStandardError();
    if (a.isEmpty() && e.isEmpty())
      return;
    ticho.restart();
    aChyby += e;
    if (pVystup)
      *pVystup += a;
  };
  while (p.state() != QProcess::NotRunning && !p.waitForFinished(100)) {
    citaj();
    if (ticho.hasExpired(nTicho)) {
      p.kill();
      p.waitForFinished();
      return Zlyhanie(sObnovaZlyhala, QStringLiteral("Súbor \"%1\" je poškodený: program pg_restore pri jeho čítaní "
                                                     "uviazol a bol ukončený !")
                                          .arg(sZaloha));
    }
  }
  citaj();
  if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
    return true;
  const QString sChyby = QString::fromLocal8Bit(aChyby).trimmed();
  return Zlyhanie(sObnovaZlyhala, sChyba.arg(sZaloha, PopisChyby(QStringLiteral("pg_restore"),
                                                               sChyby.isEmpty() ? QStringList() : sChyby.split(QLatin1Char('\n')),
                                                               KoniecProcesu(p))));
}
