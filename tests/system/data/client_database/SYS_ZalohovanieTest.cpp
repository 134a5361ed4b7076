#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "support/TempHome.h"
#include "support/TestDatabase.h"
#include "support/TestLogin.h"
#include "support/TestZip.h"
#include "system/core/config/IniFile.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/client_database/SYS_Zalohovanie.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <thread>
#include <gtest/gtest.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

// Every table of the schema ksz on c with its row count and a checksum of its rows;
// the time of the last backup, which the backup records after it was made, aside.
QMap<QString, QString> Obsah(TSYS_Connection& c) {
  QMap<QString, QString> m;
  const TSYS_Result r = c.Exec(QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = 'ksz' ORDER BY 1"));
  for (int i = 0; i < r.RowCount(); ++i) {
    const QString sTabulka = r.AsString(i, 0);
    m.insert(sTabulka, c.Value(QStringLiteral("SELECT count(*) || ':' || coalesce(md5(string_agg(t::text, E'\\n' "
                                              "ORDER BY t::text)), '') FROM ksz.%1 t%2")
                                   .arg(sTabulka, sTabulka == QLatin1String("global_param")
                                                      ? QStringLiteral(" WHERE param_name <> 'datum_zalohy'")
                                                      : QString()))
                           .toString());
  }
  return m;
}

// The members of a ZIP archive: name, compression method and the bytes unpacked.
struct TClen {
  QString sMeno;
  int nMetoda = -1;
  QByteArray aObsah;
};
QList<TClen> Cleny(const QString& sArchiv) {
  QList<TClen> a;
  QuaZip zip(sArchiv);
  if (!zip.open(QuaZip::mdUnzip))
    return a;
  for (bool b = zip.goToFirstFile(); b; b = zip.goToNextFile()) {
    QuaZipFileInfo64 info;
    zip.getCurrentFileInfo(&info);
    QuaZipFile f(&zip);
    f.open(QIODevice::ReadOnly);
    a.append({info.name, int(info.method), f.readAll()});
  }
  return a;
}

QByteArray Obsah(const QString& sSubor) {
  QFile f(sSubor);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether the server of connection c holds database sMeno.
bool Existuje(TSYS_Connection& c, const QString& sMeno) {
  return c.Exec(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :n"), {{QStringLiteral("n"), sMeno}}).RowCount() >
         0;
}

// The backup a with nDlzka bytes from nOd on zeroed, else turned over.
QByteArray Poskodena(QByteArray a, qsizetype nOd, qsizetype nDlzka, bool bNuly) {
  for (qsizetype i = nOd; i < std::min(a.size(), nOd + nDlzka); ++i)
    a[i] = bNuly ? '\0' : char(~a[i]);
  return a;
}

// What the program writes to its log (Qt's messages) while it lives.
class TLog {
public:
  TLog() {
    pZapis = this;
    predosly = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& sSprava) {
      pZapis->aRiadky.append(sSprava);
    });
  }
  ~TLog() {
    qInstallMessageHandler(predosly);
    pZapis = nullptr;
  }
  QStringList aRiadky;

private:
  static inline TLog* pZapis = nullptr;
  QtMessageHandler predosly = nullptr;
};

// The words of the client programs' English lines; a message the user reads holds
// none of them.
const QRegularExpression reAnglicky(
    QStringLiteral("pg_restore:|\\b(error|ERROR|DETAIL|could|invalid|failed|unexpected|input|table|data|COPY)\\b"));

// The backup a damaged where pg_restore reads it for ever: a compressed block of
// table data whose stream ends before the block does (a complete empty stream, then
// zeros). The block is found by its length (a sign byte and four bytes, lowest
// first) before the stream's header. Empty when a holds no such block.
QByteArray Nekonecna(const QByteArray& a) {
  const qsizetype n = a.size();
  qsizetype nBlok = -1, nDlzka = 0;
  for (qsizetype i = 5; nBlok < 0 && i + 1 < n; ++i) {
    const QByteArray aDlzka = a.mid(i - 4, 4);
    const qsizetype nL = qsizetype(uchar(aDlzka[0])) | qsizetype(uchar(aDlzka[1])) << 8 |
                         qsizetype(uchar(aDlzka[2])) << 16 | qsizetype(uchar(aDlzka[3])) << 24;
    if (uchar(a[i]) == 0x78 && uchar(a[i + 1]) == 0x9c && a[i - 5] == '\0' && nL > 32 && i + nL <= n) {
      nBlok = i;
      nDlzka = nL;
    }
  }
  if (nBlok < 0)
    return QByteArray();
  const QByteArray aPrazdny = QByteArray::fromHex("789c030000000001"); // the zlib stream of nothing
  QByteArray aPoskodena = a;
  aPoskodena.replace(nBlok, nDlzka, aPrazdny + QByteArray(nDlzka - aPrazdny.size(), '\0'));
  return aPoskodena;
}

// Whether pg_restore with aArgs ended within nMs, and then whether it succeeded;
// one that did not end is ended.
enum class TCitanie { Uspesne, Chyba, Neskoncilo };
TCitanie PgRestore(const QStringList& aArgs, int nMs) {
  QProcess p;
  p.start(QStringLiteral("pg_restore"), aArgs);
  if (!p.waitForFinished(nMs)) {
    p.kill();
    p.waitForFinished();
    return TCitanie::Neskoncilo;
  }
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? TCitanie::Uspesne : TCitanie::Chyba;
}

// Sends signal nSignal to every pg_restore this program started whose arguments
// hold sArgument (any, when empty); how many got it.
int PosliPgRestore(int nSignal, const QByteArray& sArgument) {
  int nPoslane = 0;
  const QDir tasks(QStringLiteral("/proc/self/task"));
  for (const QString& sTask : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile deti(tasks.filePath(sTask + QStringLiteral("/children")));
    if (!deti.open(QIODevice::ReadOnly))
      continue;
    for (const QByteArray& sPid : deti.readAll().split(' ')) {
      const pid_t nPid = pid_t(sPid.trimmed().toInt());
      if (nPid <= 0)
        continue;
      QFile meno(QStringLiteral("/proc/%1/comm").arg(nPid));
      if (!meno.open(QIODevice::ReadOnly) || meno.readAll().trimmed() != "pg_restore")
        continue;
      QFile argumenty(QStringLiteral("/proc/%1/cmdline").arg(nPid));
      if (!sArgument.isEmpty() && (!argumenty.open(QIODevice::ReadOnly) || !argumenty.readAll().split('\0').contains(sArgument)))
        continue;
      ::kill(nPid, nSignal);
      ++nPoslane;
    }
  }
  return nPoslane;
}

// The test's own bound on a step that could hang: once nMs passed, every
// pg_restore this program started is killed and Uplynul() says so.
class TStraz {
public:
  explicit TStraz(int nMs)
      : vlakno([this, nMs] {
          std::unique_lock<std::mutex> lock(m);
          if (cv.wait_for(lock, std::chrono::milliseconds(nMs), [this] { return bKoniec; }))
            return;
          bUplynul = true;
          ZabiPgRestore();
        }) {}
  ~TStraz() {
    {
      std::lock_guard<std::mutex> lock(m);
      bKoniec = true;
    }
    cv.notify_all();
    vlakno.join();
  }
  bool Uplynul() const { return bUplynul; }

private:
  static void ZabiPgRestore() { PosliPgRestore(SIGKILL, QByteArray()); }
  std::mutex m;
  std::condition_variable cv;
  bool bKoniec = false;
  std::atomic<bool> bUplynul{false};
  std::thread vlakno;
};

// A working session on a client database with data of its own beside what every
// client database is delivered with, logged in as the test administrator, with a
// program folder whose kolmarx.ini names the dump folder and the folder for the
// backup's copies.
class SYS_Zalohovanie : public testing::Test {
protected:
  void SetUp() override {
    SYS_Global->SetServer(s.db.Info().Server());
    SYS_Global->sUserLogin = s.db.Info().sUser;
    SYS_Global->sUserPassword = s.db.Info().sPassword;
    SYS_Global->sDatabaza = s.db.Name();
    SYS_Global->SetZaloha(adresar.path());
    DumpFolder(dumpy.path());
    s.AsOwner(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2025, 'A', 'N', '99'), (2026, 'N', 'A', '1');"
        "INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (17, 2026, 'Ž1', 'Šťastný ťava; \"úver\"'), "
        "(17, NULL, NULL, NULL);"
        "UPDATE ksz.global_param SET param_value = '' WHERE param_name = 'datum_zalohy'"));
    SYS_Error->Reset();
  }
  void TearDown() override {
    for (const QString& sSprava : s.MessageTexts())
      EXPECT_FALSE(sSprava.contains(s.db.Info().sPassword)) << "a password in: " << sSprava.toStdString();
    SYS_Global->sUserLogin.clear();
    SYS_Global->sUserPassword.clear();
    SYS_Global->sDatabaza.clear();
  }
  QString DatumZalohy() {
    return s.owner.Value(QStringLiteral("SELECT param_value FROM ksz.global_param WHERE param_name = 'datum_zalohy'"))
        .toString();
  }
  // The files of the folder for copies and of the dump folder.
  QStringList Subory() const { return QDir(adresar.path()).entryList(QDir::Files | QDir::Hidden); }
  QStringList Dumpy() const { return QDir(dumpy.path()).entryList(QDir::Files | QDir::Hidden); }
  static void DumpFolder(const QString& sCesta) {
    TIniFile(SYS_Global->IniPath()).WriteString(Ini::System, Ini::BackupPath, sCesta);
  }
  QString Dump() const { return QDir(dumpy.path()).filePath(QStringLiteral("kolmarx-%1-eur.bkp").arg(s.db.Name())); }
  QString Zip() const { return QDir(adresar.path()).filePath(QStringLiteral("kolmarx-%1-eur.zip").arg(s.db.Name())); }
  // A connection of the test administrator to the login database, for creating and
  // dropping databases.
  void Server(TSYS_Connection& c) {
    TConnectInfo i = s.db.Info();
    i.sDatabase = QStringLiteral("postgres");
    c.Connect(i);
  }

  TTempHome home;
  TClientSession s;
  QTemporaryDir adresar, dumpy;
};

// The backup under its fixed name in the dump folder and in its ZIP copy, its time
// recorded after it; restored into a new database, it holds every table with the
// same rows.
TEST_F(SYS_Zalohovanie, BackupRestoresIntoANewDatabaseWithTheSameRows) {
  QList<int> aPostup;
  QMap<QString, QList<int>> mKroky; // the positions by the step they belong to
  QString sKrok;
  TSYS_Zalohovanie zaloha;
  zaloha.OnKrok = [&](const QString& s) { sKrok = s; };
  zaloha.OnProgress = [&](int n) { mKroky[sKrok].append(n); };
  const QDateTime dPred = QDateTime::currentDateTime().addSecs(-1);
  ASSERT_TRUE(zaloha.Zalohuj()) << s.Messages().toStdString();
  const QDateTime dZaloha = TSYS_Zalohovanie::DatumHodnota(DatumZalohy());
  EXPECT_TRUE(dZaloha.isValid() && dZaloha >= dPred) << DatumZalohy().toStdString();
  // One dump in the dump folder under the database's fixed name, and its copy as the
  // only member, deflated, of the ZIP beside it.
  EXPECT_EQ(Dumpy(), QStringList(QStringLiteral("kolmarx-%1-eur.bkp").arg(s.db.Name())));
  EXPECT_EQ(zaloha.Subor(), Dump());
  EXPECT_EQ(QFile(zaloha.Subor()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
  EXPECT_EQ(Subory(), QStringList(QStringLiteral("kolmarx-%1-eur.zip").arg(s.db.Name())));
  const QList<TClen> aCleny = Cleny(Zip());
  ASSERT_EQ(aCleny.size(), 1);
  EXPECT_EQ(aCleny[0].sMeno, QStringLiteral("kolmarx-%1-eur.bkp").arg(s.db.Name()));
  EXPECT_EQ(aCleny[0].nMetoda, Z_DEFLATED);
  EXPECT_TRUE(aCleny[0].aObsah == Obsah(Dump()));
  // The custom format of pg_dump.
  QFile subor(zaloha.Subor());
  ASSERT_TRUE(subor.open(QIODevice::ReadOnly));
  EXPECT_EQ(subor.read(5), QByteArray("PGDMP"));
  EXPECT_EQ(mKroky.keys(), QStringList({QStringLiteral("Kopírovanie zálohy (do zip-u) ..."),
                                        QStringLiteral("Vytvorenie zálohy (backup) ...")}));
  const QList<int> aDump = mKroky.value(QStringLiteral("Vytvorenie zálohy (backup) ..."));
  const QList<int> aZip = mKroky.value(QStringLiteral("Kopírovanie zálohy (do zip-u) ..."));
  ASSERT_FALSE(aDump.isEmpty());
  EXPECT_EQ(aDump.first(), 0);
  EXPECT_EQ(aDump.last(), 100);
  EXPECT_TRUE(std::is_sorted(aDump.cbegin(), aDump.cend()));
  EXPECT_GT(aDump.size(), 10) << "the progress moves with the tables";
  ASSERT_FALSE(aZip.isEmpty());
  EXPECT_EQ(aZip.first(), 1);
  EXPECT_EQ(aZip.last(), 100);
  EXPECT_TRUE(std::is_sorted(aZip.cbegin(), aZip.cend()));

  const QString sNova = QStringLiteral("obnova_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
  aPostup.clear();
  TSYS_Zalohovanie obnova;
  obnova.OnProgress = [&](int n) { aPostup.append(n); };
  const bool bObnovena = obnova.Obnov(zaloha.Subor(), sNova);
  EXPECT_TRUE(bObnovena) << s.Messages().toStdString();
  TSYS_Connection server(QStringLiteral("server"));
  Server(server);
  if (bObnovena) {
    EXPECT_EQ(aPostup.last(), 100);
    TSYS_Connection nova(QStringLiteral("nova"));
    TConnectInfo i = s.db.Info();
    i.sDatabase = sNova;
    nova.Connect(i);
    nova.Exec(QStringLiteral("SET ROLE ksz"));
    const QMap<QString, QString> mPovodna = Obsah(s.owner), mObnovena = Obsah(nova);
    EXPECT_GT(mPovodna.size(), 50);
    EXPECT_EQ(mObnovena.keys(), mPovodna.keys());
    for (auto it = mPovodna.cbegin(); it != mPovodna.cend(); ++it)
      EXPECT_EQ(mObnovena.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
    // The backup holds the database as it was before its own time was recorded.
    EXPECT_EQ(nova.Value(QStringLiteral("SELECT param_value FROM ksz.global_param WHERE param_name = 'datum_zalohy'"))
                  .toString(),
              QString());
    // The restored client keeps the rules of a client database: the owner's rights
    // and the closed year's protection.
    EXPECT_EQ(nova.Value(QStringLiteral("SELECT nspowner::regrole::text FROM pg_namespace WHERE nspname = 'ksz'")).toString(),
              QStringLiteral("ksz"));
    nova.Exec(QStringLiteral("SET ROLE app"));
    EXPECT_THROW(nova.Exec(QStringLiteral("UPDATE ksz.uzavierky SET uzavrety = 'N' WHERE rok = 2025")), EDatabase);
    nova.Disconnect();
  }
  DropTestDatabase(server, sNova);
}

// A second backup replaces the dump and its copy, each one file, and records its
// own time.
TEST_F(SYS_Zalohovanie, SecondBackupReplacesTheDumpAndItsCopy) {
  TSYS_Zalohovanie prva;
  ASSERT_TRUE(prva.Zalohuj()) << s.Messages().toStdString();
  s.AsOwner(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (17, 2026, 'DRUHA', 'Po prvej')"));
  s.AsOwner(QStringLiteral("UPDATE ksz.global_param SET param_value = '01.01.2020 10:00:00' WHERE param_name = 'datum_zalohy'"));
  const QByteArray aPrva = Obsah(Dump());
  TSYS_Zalohovanie druha;
  ASSERT_TRUE(druha.Zalohuj()) << s.Messages().toStdString();
  EXPECT_EQ(Dumpy().size(), 1) << Dumpy().join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(Subory().size(), 1) << Subory().join(QLatin1Char(' ')).toStdString();
  EXPECT_FALSE(Obsah(Dump()) == aPrva);
  const QList<TClen> aCleny = Cleny(Zip());
  ASSERT_EQ(aCleny.size(), 1);
  EXPECT_TRUE(aCleny[0].aObsah == Obsah(Dump()));
  EXPECT_GT(TSYS_Zalohovanie::DatumHodnota(DatumZalohy()), QDateTime(QDate(2020, 1, 1), QTime(10, 0)));
}

// Without a dump folder set the dumps go into the program folder's "backup/", made
// when missing; without a folder for copies no ZIP is written and nothing is said.
TEST_F(SYS_Zalohovanie, WithoutFoldersSetTheProgramFolderTakesTheDump) {
  DumpFolder(QString());
  SYS_Global->SetZaloha(QString());
  TSYS_Zalohovanie zaloha;
  ASSERT_TRUE(zaloha.Zalohuj()) << s.Messages().toStdString();
  EXPECT_EQ(zaloha.Subor(), home.Path() + QStringLiteral("backup/kolmarx-%1-eur.bkp").arg(s.db.Name()));
  EXPECT_EQ(Obsah(zaloha.Subor()).left(5), QByteArray("PGDMP"));
  EXPECT_EQ(s.MessageTexts(), QStringList());
  EXPECT_EQ(Subory(), QStringList());
  EXPECT_FALSE(DatumZalohy().isEmpty());
}

// The copy is no condition of the backup: a folder for copies that is missing is
// warned of, one that takes no file reported, and either way the dump stands and its
// time is recorded.
TEST_F(SYS_Zalohovanie, CopyThatCannotBeWrittenLeavesTheBackupStanding) {
  const struct {
    const char* sNazov;
    QString sAdresar;
    QString sSprava; // the start of the one message
  } aPripady[] = {
      {"folder missing", adresar.filePath(QStringLiteral("nie_je")),
       QStringLiteral("Adresár \"%1/\" sa nenašiel, záloha sa vykonala len do adresára BACKUP SQL servera.")
           .arg(adresar.filePath(QStringLiteral("nie_je")))},
      {"folder takes no file", QStringLiteral("/proc"), QStringLiteral("Prenos zálohy nebol úspešný, chybové hlásenie: ")},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    s.prompter.aMessages.clear();
    s.AsOwner(QStringLiteral("UPDATE ksz.global_param SET param_value = '' WHERE param_name = 'datum_zalohy'"));
    QFile::remove(Dump());
    SYS_Global->SetZaloha(p.sAdresar);
    TSYS_Zalohovanie zaloha;
    EXPECT_TRUE(zaloha.Zalohuj());
    const QStringList aSpravy = s.MessageTexts();
    ASSERT_EQ(aSpravy.size(), 1) << s.Messages().toStdString();
    EXPECT_TRUE(aSpravy[0].startsWith(p.sSprava)) << aSpravy[0].toStdString();
    if (aSpravy[0].startsWith(QStringLiteral("Prenos"))) {
      EXPECT_TRUE(aSpravy[0].endsWith(QStringLiteral("\r\rZáloha sa vykonala len do adresára \"BACKUP\" SQL servera.")));
    }
    EXPECT_EQ(Obsah(Dump()).left(5), QByteArray("PGDMP"));
    EXPECT_FALSE(DatumZalohy().isEmpty());
    EXPECT_EQ(Subory(), QStringList());
  }
}

// A backup that was not made records nothing, leaves the last good dump and its
// copy as they were and says why: a dump folder that does not exist, one that takes
// no file, and a pg_dump that fails (refused by the server, no server there).
TEST_F(SYS_Zalohovanie, FailedBackupRecordsNothingAndSaysWhy) {
  TSYS_Zalohovanie dobra;
  ASSERT_TRUE(dobra.Zalohuj()) << s.Messages().toStdString();
  const QString sDatum = QStringLiteral("01.01.2020 10:00:00");
  s.AsOwner(QStringLiteral("UPDATE ksz.global_param SET param_value = '%1' WHERE param_name = 'datum_zalohy'").arg(sDatum));
  const QByteArray aDump = Obsah(Dump()), aZip = Obsah(Zip());
  const QString sKontext = QStringLiteral("Chyba pri zálohovaní databázy !\r\rChybové hlásenie:\r");
  const QString sServer = SYS_Global->GetServer(), sHeslo = SYS_Global->sUserPassword;
  const struct {
    const char* sNazov;
    QString sDumpy;   // the dump folder set
    QString sServer;  // the server pg_dump is sent to
    QString sHeslo;   // the password it logs in with
    QString sPricina; // the start of the cause
  } aPripady[] = {
      {"dump folder missing", dumpy.filePath(QStringLiteral("nie_je")), sServer, sHeslo,
       QStringLiteral("Adresár zálohy \"%1/\" neexistuje !").arg(dumpy.filePath(QStringLiteral("nie_je")))},
      // No one, root neither, makes a file there.
      {"dump folder takes no file", QStringLiteral("/proc"), sServer, sHeslo,
       QStringLiteral("Do adresára \"/proc/\" nie je možné zapisovať: ")},
      {"login refused", dumpy.path(), sServer, QStringLiteral("zle-heslo"),
       QStringLiteral("Server odmietol prihlásenie: nesprávne meno alebo heslo !")},
      {"no server there", dumpy.path(), QStringLiteral("127.0.0.1:1"), sHeslo,
       QStringLiteral("K databázovému serveru sa nedá pripojiť !")},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    s.prompter.aMessages.clear();
    DumpFolder(p.sDumpy);
    SYS_Global->SetServer(p.sServer);
    SYS_Global->sUserPassword = p.sHeslo;
    TSYS_Zalohovanie zaloha;
    EXPECT_FALSE(zaloha.Zalohuj());
    SYS_Global->SetServer(sServer);
    SYS_Global->sUserPassword = sHeslo;
    const QStringList aSpravy = s.MessageTexts();
    ASSERT_EQ(aSpravy.size(), 1) << s.Messages().toStdString();
    EXPECT_TRUE(aSpravy[0].startsWith(sKontext + p.sPricina)) << aSpravy[0].toStdString();
    EXPECT_EQ(DatumZalohy(), sDatum);
    EXPECT_EQ(zaloha.Subor(), QString());
    EXPECT_EQ(Dumpy(), QStringList(QStringLiteral("kolmarx-%1-eur.bkp").arg(s.db.Name())));
    EXPECT_TRUE(Obsah(Dump()) == aDump);
    EXPECT_TRUE(Obsah(Zip()) == aZip);
  }
}

// A restore goes only into a new database: onto an existing one, the session's own
// client database, it is refused and the database is left as it was; a file that
// pg_restore cannot read is told in Slovak and creates no database.
TEST_F(SYS_Zalohovanie, RestoreIsRefusedOntoAnExistingDatabase) {
  TSYS_Zalohovanie zaloha;
  ASSERT_TRUE(zaloha.Zalohuj()) << s.Messages().toStdString();
  s.AsOwner(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer) VALUES (17, 2026, 'PO_ZALOHE')"));
  const QMap<QString, QString> mPred = Obsah(s.owner);
  s.prompter.aMessages.clear();
  TSYS_Zalohovanie obnova;
  EXPECT_FALSE(obnova.Obnov(zaloha.Subor(), s.db.Name()));
  EXPECT_EQ(s.MessageTexts(),
            QStringList(QStringLiteral("Chyba pri obnove databázy !\r\rChybové hlásenie:\rDatabáza \"%1\" už existuje !")
                            .arg(s.db.Name())));
  EXPECT_EQ(Obsah(s.owner), mPred);

  // Files pg_restore cannot read: each told in Slovak, and no database made.
  QFile povodna(zaloha.Subor());
  ASSERT_TRUE(povodna.open(QIODevice::ReadOnly));
  const QByteArray aZaloha = povodna.readAll();
  const struct {
    const char* sNazov;
    QByteArray aObsah;
    const char* sPricina;
  } aSubory[] = {
      {"a script", "SELECT 1;\n", "Súbor nemá formát zálohy programu pg_dump !"},
      {"0 bytes", QByteArray(), "Súbor je prázdny alebo neúplný !"},
      {"cut short", aZaloha.left(200), "Súbor zálohy je poškodený alebo neúplný !"},
  };
  for (const auto& p : aSubory) {
    SCOPED_TRACE(p.sNazov);
    QFile subor(adresar.filePath(QStringLiteral("zla.backup")));
    ASSERT_TRUE(subor.open(QIODevice::WriteOnly | QIODevice::Truncate));
    subor.write(p.aObsah);
    subor.close();
    const QString sNova = QStringLiteral("obnova_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    s.prompter.aMessages.clear();
    EXPECT_FALSE(obnova.Obnov(subor.fileName(), sNova));
    EXPECT_EQ(s.MessageTexts(),
              QStringList(QStringLiteral("Chyba pri obnove databázy !\r\rChybové hlásenie:\rSúbor \"%1\" nie je záloha "
                                         "databázy: %2")
                              .arg(subor.fileName(), QString::fromUtf8(p.sPricina))))
        << s.Messages().toStdString();
    TSYS_Connection server(QStringLiteral("server"));
    Server(server);
    EXPECT_EQ(server.Exec(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :n"), {{QStringLiteral("n"), sNova}})
                  .RowCount(),
              0);
  }
}

// The client's restore makes "<database>_obnova_<yyyymmdd_hhmm>" from the dump in
// the ZIP copy, else from the dump folder's dump: a partner saved after the backup
// is in the client database only. A second restore in the same minute is refused
// and leaves the first copy as it was; a copy that is missing or whose member names
// leave the folder is reported and the dump folder's dump restored.
TEST_F(SYS_Zalohovanie, ClientRestoreMakesANewDatabaseFromTheCopyElseTheDump) {
  TSYS_Zalohovanie zaloha;
  ASSERT_TRUE(zaloha.Zalohuj()) << s.Messages().toStdString();
  s.AsOwner(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (17, 2026, 'NOVY', 'Po zálohe')"));
  TSYS_Connection server(QStringLiteral("server"));
  Server(server);
  const auto partneri = [&](const QString& sDatabaza) {
    TSYS_Connection c(QStringLiteral("obnovena"));
    TConnectInfo i = s.db.Info();
    i.sDatabase = sDatabaza;
    c.Connect(i);
    c.Exec(QStringLiteral("SET ROLE app"));
    return c.Value(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 17 AND refer = 'NOVY'")).toInt();
  };
  const QDateTime d(QDate(2026, 12, 29), QTime(11, 7));
  QStringList aNove;
  const struct {
    const char* sNazov;
    int nMinuta;               // the minute after d the restore starts
    std::function<void()> fPriprav;
    QString sSprava;           // the start of the one message before the restore; '' none
  } aPripady[] = {
      // The dump folder holds no dump: the copy is restored.
      {"from the copy", 0, [&] { QFile::rename(Dump(), Dump() + QStringLiteral(".inde")); }, QString()},
      {"without a folder for copies", 1,
       [&] {
         QFile::rename(Dump() + QStringLiteral(".inde"), Dump());
         SYS_Global->SetZaloha(QString());
       },
       QString()},
      {"copy missing", 2, [&] { SYS_Global->SetZaloha(dumpy.filePath(QStringLiteral("ine"))); },
       QStringLiteral("Súbor \"%1/kolmarx-%2-eur.zip\" sa nenašiel, obnova sa vykoná zo súboru na serveri.")
           .arg(dumpy.filePath(QStringLiteral("ine")), s.db.Name())},
      {"copy with a name leaving the folder", 3,
       [&] {
         SYS_Global->SetZaloha(adresar.path());
         QFile::remove(Zip());
         ZapisTestZip(Zip(), {{QStringLiteral("../x.bkp"), Obsah(Dump())},
                              {QStringLiteral("kolmarx-%1-eur.bkp").arg(s.db.Name()), Obsah(Dump())}});
       },
       QStringLiteral("Prenos zálohy nebol úspešný, chybové hlásenie: Archív obsahuje nepovolený názov súboru \"../x.bkp\" !"
                      "\r\rObnova sa vykoná zo súboru na serveri.")},
      {"copy without the dump", 4,
       [&] {
         QFile::remove(Zip());
         ZapisTestZip(Zip(), {{QStringLiteral("ine.bkp"), Obsah(Dump())}});
       },
       QStringLiteral("Prenos zálohy nebol úspešný, chybové hlásenie: Archív neobsahuje súbor kolmarx-%1-eur.bkp !"
                      "\r\rObnova sa vykoná zo súboru na serveri.")
           .arg(s.db.Name())},
  };
  QDir(dumpy.path()).mkdir(QStringLiteral("ine"));
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    p.fPriprav();
    s.prompter.aMessages.clear();
    TSYS_Zalohovanie obnova;
    const QDateTime dCas = d.addSecs(60 * p.nMinuta);
    const bool bOk = obnova.ObnovKlienta(s.db.Name(), dCas);
    const QString sNova = s.db.Name() + QStringLiteral("_obnova_") + dCas.toString(QStringLiteral("yyyyMMdd_HHmm"));
    if (bOk)
      aNove.append(sNova);
    ASSERT_TRUE(bOk) << s.Messages().toStdString();
    EXPECT_EQ(obnova.NovaDatabaza(), sNova);
    EXPECT_EQ(s.MessageTexts(), p.sSprava.isEmpty() ? QStringList() : QStringList(p.sSprava));
    EXPECT_EQ(partneri(sNova), 0);
  }
  EXPECT_FALSE(QFileInfo::exists(QDir::temp().filePath(QStringLiteral("x.bkp"))));
  EXPECT_EQ(partneri(s.db.Name()), 1);

  // The same minute again: refused, the first copy as it was.
  const QString sPrva = aNove.value(0);
  {
    TSYS_Connection prva(QStringLiteral("prva"));
    TConnectInfo i = s.db.Info();
    i.sDatabase = sPrva;
    prva.Connect(i);
    prva.Exec(QStringLiteral("SET ROLE ksz"));
    const QMap<QString, QString> mPred = Obsah(prva);
    prva.Disconnect();
    SYS_Global->SetZaloha(QString());
    s.prompter.aMessages.clear();
    TSYS_Zalohovanie obnova;
    EXPECT_FALSE(obnova.ObnovKlienta(s.db.Name(), d));
    EXPECT_EQ(s.MessageTexts(),
              QStringList(QStringLiteral("Chyba pri obnove databázy !\r\rChybové hlásenie:\rDatabáza \"%1\" už existuje !").arg(sPrva)));
    prva.Connect(i);
    prva.Exec(QStringLiteral("SET ROLE ksz"));
    EXPECT_EQ(Obsah(prva), mPred);
  }
  // A name longer than the server takes: refused before anything.
  s.prompter.aMessages.clear();
  TSYS_Zalohovanie dlha;
  const QString sDlha = QString(50, QLatin1Char('a'));
  EXPECT_FALSE(dlha.ObnovKlienta(sDlha, d));
  EXPECT_EQ(s.MessageTexts(), QStringList(QStringLiteral("Chyba pri obnove databázy !\r\rChybové hlásenie:\rNázov databázy \"%1\" je "
                                                         "dlhší ako 63 bajtov !")
                                              .arg(sDlha + QStringLiteral("_obnova_20261229_1107"))));
  for (const QString& sNova : aNove)
    DropTestDatabase(server, sNova);
}

// A login that is no administrator, working in the client: neither a backup nor a
// restore, each refused with the reason, and nothing written.
TEST_F(SYS_Zalohovanie, NonAdministratorMakesNoBackupAndNoRestore) {
  TSYS_Zalohovanie zaloha;
  ASSERT_TRUE(zaloha.Zalohuj()) << s.Messages().toStdString();
  const QByteArray aDump = Obsah(Dump());
  s.AsOwner(QStringLiteral("UPDATE ksz.global_param SET param_value = '01.01.2020 10:00:00' WHERE param_name = 'datum_zalohy'"));
  const TLogin login(s.db, QStringLiteral("app"));
  TConnectInfo i = s.db.Info();
  i.sUser = login.sName;
  i.sPassword = login.sPassword;
  s.module.SQLConnect.Disconnect();
  s.module.SQLConnect.Connect(i);
  s.module.SQLConnect.Exec(QStringLiteral("SET ROLE app"));
  SYS_Global->sUserLogin = login.sName;
  SYS_Global->sUserPassword = login.sPassword;
  s.prompter.aMessages.clear();
  TSYS_Zalohovanie uzivatel;
  EXPECT_FALSE(uzivatel.Zalohuj());
  EXPECT_FALSE(uzivatel.ObnovKlienta(s.db.Name(), QDateTime(QDate(2026, 12, 29), QTime(11, 45))));
  EXPECT_EQ(s.MessageTexts(),
            QStringList({QStringLiteral("Chyba pri zálohovaní databázy !\r\rChybové hlásenie:\rPrihlásený užívateľ \"%1\" nie je "
                                        "administrátor, zálohu databázy nemôže vytvoriť !")
                             .arg(login.sName),
                         QStringLiteral("Chyba pri obnove databázy !\r\rChybové hlásenie:\rPrihlásený užívateľ \"%1\" nie je "
                                        "administrátor, databázu zo zálohy nemôže obnoviť !")
                             .arg(login.sName)}));
  EXPECT_TRUE(Obsah(Dump()) == aDump);
  EXPECT_EQ(DatumZalohy(), QStringLiteral("01.01.2020 10:00:00"));
  TSYS_Connection server(QStringLiteral("server"));
  Server(server);
  EXPECT_EQ(server.Value(QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = :n"),
                         {{QStringLiteral("n"), s.db.Name() + QStringLiteral("_obnova_20261229_1145")}})
                .toInt(),
            0);
}

// Seven damaged backups that the first check (the table of contents pg_restore
// reads) lets through: each restore fails with a cause and leaves
// no database behind, so that a good backup then restores under the same name.
TEST_F(SYS_Zalohovanie, FailedRestoreLeavesNoDatabase) {
  TSYS_Zalohovanie zaloha;
  ASSERT_TRUE(zaloha.Zalohuj()) << s.Messages().toStdString();
  QFile dobra(zaloha.Subor());
  ASSERT_TRUE(dobra.open(QIODevice::ReadOnly));
  const QByteArray aDobra = dobra.readAll();
  dobra.close();
  ASSERT_GT(aDobra.size(), 10000);
  const qsizetype n = aDobra.size();
  // Bytes turned over or zeroed at places spread over the file; a place that the
  // first check finds damaged moves on by a hundredth of the file until it passes.
  const struct {
    const char* sNazov;
    qsizetype nOd, nDlzka; // the damaged bytes
    bool bNuly;            // zeroed, else turned over
  } aPripady[] = {
      {"turned over at 30 %", n * 30 / 100, 4096, false}, {"turned over at 45 %", n * 45 / 100, 4096, false},
      {"turned over at 60 %", n * 60 / 100, 4096, false}, {"turned over at 75 %", n * 75 / 100, 4096, false},
      {"turned over at 90 %", n * 90 / 100, 4096, false}, {"zeroed at 50 %", n * 50 / 100, 4096, true},
      {"zeroed at 85 %", n * 85 / 100, 4096, true},
  };
  const QString sNova = QStringLiteral("obnova_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
  TSYS_Connection server(QStringLiteral("server"));
  Server(server);
  const auto existuje = [&] { return Existuje(server, sNova); };
  const QString sKontext = QStringLiteral("Chyba pri obnove databázy !\r\rChybové hlásenie:\r");
  QFile poskodena(adresar.filePath(QStringLiteral("poskodena.backup")));
  const auto poskod = [&](qsizetype nOd, qsizetype nDlzka, bool bNuly) {
    if (!poskodena.open(QIODevice::WriteOnly | QIODevice::Truncate))
      return false;
    poskodena.write(Poskodena(aDobra, nOd, nDlzka, bNuly));
    poskodena.close();
    if (PgRestore({QStringLiteral("--list"), poskodena.fileName()}, 60000) != TCitanie::Uspesne)
      return false;
    // Some damage to a compressed block sends pg_restore itself into an endless
    // loop (the restore's own check ends it; the test after this one shows it).
    // Such a place is not used here: read into nothing first, the file must end,
    // well or badly, within a minute.
    return PgRestore({QStringLiteral("--file=/dev/null"), poskodena.fileName()}, 60000) != TCitanie::Neskoncilo;
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    qsizetype nOd = p.nOd;
    while (!poskod(nOd, p.nDlzka, p.bNuly) && nOd < n * 98 / 100)
      nOd += n / 100;
    ASSERT_LT(nOd, n * 98 / 100) << "no place passes the first check";
    s.prompter.aMessages.clear();
    TSYS_Zalohovanie obnova;
    TLog log;
    EXPECT_FALSE(obnova.Obnov(poskodena.fileName(), sNova));
    const QStringList aSpravy = s.MessageTexts();
    ASSERT_EQ(aSpravy.size(), 1) << s.Messages().toStdString();
    // Told with a cause, never the context alone, in Slovak: pg_restore's own
    // English lines go to the log.
    EXPECT_TRUE(aSpravy[0].startsWith(sKontext)) << aSpravy[0].toStdString();
    EXPECT_FALSE(aSpravy[0].mid(sKontext.size()).trimmed().isEmpty()) << aSpravy[0].toStdString();
    EXPECT_FALSE(reAnglicky.match(aSpravy[0]).hasMatch()) << aSpravy[0].toStdString();
    ASSERT_GE(log.aRiadky.size(), 2) << log.aRiadky.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(log.aRiadky[0].startsWith(QStringLiteral("Program pg_restore skončil chybou (kód ")))
        << log.aRiadky[0].toStdString();
    EXPECT_FALSE(existuje());
  }
  s.prompter.aMessages.clear();
  TSYS_Zalohovanie obnova;
  EXPECT_TRUE(obnova.Obnov(zaloha.Subor(), sNova)) << s.Messages().toStdString();
  EXPECT_TRUE(existuje());
  DropTestDatabase(server, sNova);
}

// A backup damaged where pg_restore reads it for ever: the restore ends it, tells
// so in Slovak and makes no database, and a good backup then restores under the
// same name. The test bounds the restore by its own guard, which would end the
// stuck pg_restore and fail the test.
TEST_F(SYS_Zalohovanie, RestoreOfABackupThatNeverEndsStopsWithACause) {
  TSYS_Zalohovanie zaloha;
  ASSERT_TRUE(zaloha.Zalohuj()) << s.Messages().toStdString();
  const QByteArray aDobra = Obsah(zaloha.Subor());
  ASSERT_GT(aDobra.size(), 10000);
  const QByteArray aPoskodena = Nekonecna(aDobra);
  ASSERT_FALSE(aPoskodena.isEmpty()) << "no compressed block in the backup";
  QFile poskodena(adresar.filePath(QStringLiteral("nekonecna.backup")));
  ASSERT_TRUE(poskodena.open(QIODevice::WriteOnly));
  poskodena.write(aPoskodena);
  poskodena.close();
  // Its table of contents reads, and its whole reading does not end (a good one
  // ends within a second).
  ASSERT_EQ(PgRestore({QStringLiteral("--list"), poskodena.fileName()}, 60000), TCitanie::Uspesne);
  const bool bNasla = PgRestore({QStringLiteral("--file=/dev/null"), poskodena.fileName()}, 5000) == TCitanie::Neskoncilo;
  ASSERT_TRUE(bNasla) << "the damaged block does not send pg_restore into its loop";

  const QString sNova = QStringLiteral("obnova_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
  TSYS_Connection server(QStringLiteral("server"));
  Server(server);
  const auto existuje = [&] { return Existuje(server, sNova); };
  s.prompter.aMessages.clear();
  TSYS_Zalohovanie obnova;
  obnova.nTicho = 2000;
  bool bObnovena = true;
  {
    TStraz straz(120000);
    bObnovena = obnova.Obnov(poskodena.fileName(), sNova);
    EXPECT_FALSE(straz.Uplynul()) << "the restore did not end by itself";
  }
  EXPECT_FALSE(bObnovena);
  EXPECT_EQ(s.MessageTexts(), QStringList(QStringLiteral("Chyba pri obnove databázy !\r\rChybové hlásenie:\rSúbor \"%1\" je "
                                                         "poškodený: program pg_restore pri jeho čítaní uviazol a bol "
                                                         "ukončený !")
                                              .arg(poskodena.fileName())))
      << s.Messages().toStdString();
  EXPECT_FALSE(existuje());
  s.prompter.aMessages.clear();
  EXPECT_TRUE(obnova.Obnov(zaloha.Subor(), sNova)) << s.Messages().toStdString();
  EXPECT_TRUE(existuje());
  DropTestDatabase(server, sNova);
}

// A pg_restore that ends by a signal while it reads the backup (here the one it
// would read for ever, ended by signal 11) is told by the signal, in Slovak, and no
// database is made.
TEST_F(SYS_Zalohovanie, RestoreWhoseReadingEndsByASignalTellsTheSignal) {
  TSYS_Zalohovanie zaloha;
  ASSERT_TRUE(zaloha.Zalohuj()) << s.Messages().toStdString();
  const QByteArray aPoskodena = Nekonecna(Obsah(zaloha.Subor()));
  ASSERT_FALSE(aPoskodena.isEmpty()) << "no compressed block in the backup";
  QFile poskodena(adresar.filePath(QStringLiteral("signal.backup")));
  ASSERT_TRUE(poskodena.open(QIODevice::WriteOnly));
  poskodena.write(aPoskodena);
  poskodena.close();
  const QString sNova = QStringLiteral("obnova_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
  s.prompter.aMessages.clear();
  TSYS_Zalohovanie obnova;
  std::atomic<bool> bKoniec{false};
  std::atomic<int> nPoslane{0};
  // The reading into nothing is the one that does not end: it gets the signal.
  std::thread signal([&] {
    for (int i = 0; i < 600 && !bKoniec && nPoslane == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      nPoslane = PosliPgRestore(SIGSEGV, QByteArrayLiteral("--file=-"));
    }
  });
  TLog log;
  bool bObnovena = true;
  {
    TStraz straz(120000);
    bObnovena = obnova.Obnov(poskodena.fileName(), sNova);
    bKoniec = true;
    signal.join();
  }
  ASSERT_EQ(nPoslane, 1);
  EXPECT_FALSE(bObnovena);
  EXPECT_EQ(s.MessageTexts(), QStringList(QStringLiteral("Chyba pri obnove databázy !\r\rChybové hlásenie:\rSúbor \"%1\" je "
                                                         "poškodený: Program pg_restore skončil chybou (signál 11) !")
                                              .arg(poskodena.fileName())))
      << s.Messages().toStdString();
  EXPECT_TRUE(log.aRiadky.join(QLatin1Char('\n')).contains(QStringLiteral("signál 11"))) << log.aRiadky.join(QLatin1Char('\n')).toStdString();
  TSYS_Connection server(QStringLiteral("server"));
  Server(server);
  EXPECT_FALSE(Existuje(server, sNova));
}

// The share of the archive's member the bar shows: halves to even, held between 1
// and 100, 100 for an empty member.
TEST(SYS_ZalohovanieText, ZipProgressRoundsHalvesToEvenWithinOneToHundred) {
  const struct {
    qint64 nHotovo, nVelkost;
    int nPercento;
  } aPripady[] = {{0, 1000, 1}, {4, 1000, 1}, {25, 1000, 2}, {35, 1000, 4}, {125, 200, 62}, {375, 200, 100},
                  {1000, 1000, 100}, {0, 0, 100}, {5, 0, 100}, {1, 3, 33}};
  for (const auto& p : aPripady)
    EXPECT_EQ(TSYS_Zalohovanie::PercentoZipu(p.nHotovo, p.nVelkost), p.nPercento) << p.nHotovo << "/" << p.nVelkost;
}

TEST(SYS_ZalohovanieText, LastBackupReadsNeverUntilTheFirst) {
  EXPECT_EQ(TSYS_Zalohovanie::PoslednaZaloha(QString()), QStringLiteral("nikdy"));
  EXPECT_EQ(TSYS_Zalohovanie::PoslednaZaloha(QStringLiteral("  ")), QStringLiteral("nikdy"));
  EXPECT_EQ(TSYS_Zalohovanie::PoslednaZaloha(QStringLiteral("01.12.2026 08:00:00")), QStringLiteral("01.12.2026 08:00:00"));
}

} // namespace
