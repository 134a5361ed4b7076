#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "support/TempHome.h"
#include "support/TestDatabase.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_Connection.h"
#include "system/data/SYS_Zalohovanie.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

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

// A working session on a client database with data of its own beside what every
// client database is delivered with, logged in as the test administrator, with a
// program folder whose kolmarx.ini names the backup folder.
class SYS_Zalohovanie : public testing::Test {
protected:
  void SetUp() override {
    SYS_Global->SetServer(s.db.Info().Server());
    SYS_Global->sUserLogin = s.db.Info().sUser;
    SYS_Global->sUserPassword = s.db.Info().sPassword;
    SYS_Global->sDatabaza = s.db.Name();
    SYS_Global->SetZaloha(adresar.path());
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
  QStringList Subory() const { return QDir(adresar.path()).entryList(QDir::Files | QDir::Hidden); }
  // A connection of the test administrator to the login database, for creating and
  // dropping databases.
  void Server(TSYS_Connection& c) {
    TConnectInfo i = s.db.Info();
    i.sDatabase = QStringLiteral("postgres");
    c.Connect(i);
  }

  TTempHome home;
  TClientSession s;
  QTemporaryDir adresar;
};

// The backup under its final name in the backup folder, its time recorded after it;
// restored into a new database, it holds every table with the same rows.
TEST_F(SYS_Zalohovanie, BackupRestoresIntoANewDatabaseWithTheSameRows) {
  QList<int> aPostup;
  TSYS_Zalohovanie zaloha;
  zaloha.OnProgress = [&](int n) { aPostup.append(n); };
  const QDateTime dPred = QDateTime::currentDateTime().addSecs(-1);
  ASSERT_TRUE(zaloha.Zalohuj()) << s.Messages().toStdString();
  const QDateTime dZaloha = TSYS_Zalohovanie::DatumHodnota(DatumZalohy());
  EXPECT_TRUE(dZaloha.isValid() && dZaloha >= dPred) << DatumZalohy().toStdString();
  ASSERT_EQ(Subory().size(), 1) << Subory().join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(zaloha.Subor(), QDir(adresar.path()).filePath(Subory().first()));
  EXPECT_TRUE(Subory().first().startsWith(s.db.Name() + QLatin1Char('_')));
  EXPECT_TRUE(Subory().first().endsWith(QStringLiteral(".backup")));
  EXPECT_EQ(QFile(zaloha.Subor()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
  // The custom format of pg_dump.
  QFile subor(zaloha.Subor());
  ASSERT_TRUE(subor.open(QIODevice::ReadOnly));
  EXPECT_EQ(subor.read(5), QByteArray("PGDMP"));
  ASSERT_FALSE(aPostup.isEmpty());
  EXPECT_EQ(aPostup.first(), 0);
  EXPECT_EQ(aPostup.last(), 100);
  EXPECT_TRUE(std::is_sorted(aPostup.cbegin(), aPostup.cend()));
  EXPECT_GT(aPostup.size(), 10) << "the progress moves with the tables";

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

// A backup that was not made records nothing, leaves no file in the folder and
// says why: no folder set, a folder that does not exist, one that takes no file,
// and a dump that fails (a database that is not there).
TEST_F(SYS_Zalohovanie, FailedBackupRecordsNothingAndSaysWhy) {
  const QString sKontext = QStringLiteral("Chyba pri zálohovaní databázy !\r\rChybové hlásenie:\r");
  const struct {
    const char* sNazov;
    QString sAdresar;  // the backup folder set
    QString sDatabaza; // the client database of the session
    QString sPricina;  // the start of the cause
  } aPripady[] = {
      {"no folder set", QString(), s.db.Name(), QStringLiteral("Adresár pre odloženie zálohy nie je zadaný !")},
      {"folder missing", adresar.filePath(QStringLiteral("nie_je")), s.db.Name(),
       QStringLiteral("Neexistujúci adresár pre odloženie zálohy !")},
      // No one, root neither, makes a file there.
      {"folder takes no file", QStringLiteral("/proc"), s.db.Name(),
       QStringLiteral("Do adresára \"/proc/\" nie je možné zapisovať: ")},
      {"dump fails", adresar.path(), QStringLiteral("nie_je_taka_databaza"),
       QStringLiteral("Databáza \"nie_je_taka_databaza\" neexistuje !")},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    s.prompter.aMessages.clear();
    SYS_Global->SetZaloha(p.sAdresar);
    SYS_Global->sDatabaza = p.sDatabaza;
    TSYS_Zalohovanie zaloha;
    EXPECT_FALSE(zaloha.Zalohuj());
    const QStringList aSpravy = s.MessageTexts();
    ASSERT_EQ(aSpravy.size(), 1) << s.Messages().toStdString();
    EXPECT_TRUE(aSpravy[0].startsWith(sKontext + p.sPricina)) << aSpravy[0].toStdString();
    EXPECT_EQ(DatumZalohy(), QString());
    EXPECT_EQ(zaloha.Subor(), QString());
    EXPECT_EQ(Subory(), QStringList());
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
            QStringList(QStringLiteral("Chyba pri obnove databázy !\r\rChybové hlásenie:\rDatabáza \"%1\" už existuje, "
                                       "zálohu je možné obnoviť len do novej databázy !")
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
  const auto existuje = [&] {
    return server.Exec(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :n"), {{QStringLiteral("n"), sNova}})
               .RowCount() > 0;
  };
  const QString sKontext = QStringLiteral("Chyba pri obnove databázy !\r\rChybové hlásenie:\r");
  QFile poskodena(adresar.filePath(QStringLiteral("poskodena.backup")));
  const auto poskod = [&](qsizetype nOd, qsizetype nDlzka, bool bNuly) {
    QByteArray a = aDobra;
    for (qsizetype i = nOd; i < std::min(n, nOd + nDlzka); ++i)
      a[i] = bNuly ? '\0' : char(~a[i]);
    if (!poskodena.open(QIODevice::WriteOnly | QIODevice::Truncate))
      return false;
    poskodena.write(a);
    poskodena.close();
    QProcess zoznam;
    zoznam.start(QStringLiteral("pg_restore"), {QStringLiteral("--list"), poskodena.fileName()});
    return zoznam.waitForFinished(60000) && zoznam.exitStatus() == QProcess::NormalExit && zoznam.exitCode() == 0;
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    qsizetype nOd = p.nOd;
    while (!poskod(nOd, p.nDlzka, p.bNuly) && nOd < n * 98 / 100)
      nOd += n / 100;
    ASSERT_LT(nOd, n * 98 / 100) << "no place passes the first check";
    s.prompter.aMessages.clear();
    TSYS_Zalohovanie obnova;
    EXPECT_FALSE(obnova.Obnov(poskodena.fileName(), sNova));
    const QStringList aSpravy = s.MessageTexts();
    ASSERT_EQ(aSpravy.size(), 1) << s.Messages().toStdString();
    // Told with a cause, never the context alone.
    EXPECT_TRUE(aSpravy[0].startsWith(sKontext)) << aSpravy[0].toStdString();
    EXPECT_FALSE(aSpravy[0].mid(sKontext.size()).trimmed().isEmpty()) << aSpravy[0].toStdString();
    EXPECT_FALSE(existuje());
  }
  s.prompter.aMessages.clear();
  TSYS_Zalohovanie obnova;
  EXPECT_TRUE(obnova.Obnov(zaloha.Subor(), sNova)) << s.Messages().toStdString();
  EXPECT_TRUE(existuje());
  DropTestDatabase(server, sNova);
}

TEST(SYS_ZalohovanieText, LastBackupReadsNeverUntilTheFirst) {
  EXPECT_EQ(TSYS_Zalohovanie::PoslednaZaloha(QString()), QStringLiteral("nikdy"));
  EXPECT_EQ(TSYS_Zalohovanie::PoslednaZaloha(QStringLiteral("  ")), QStringLiteral("nikdy"));
  EXPECT_EQ(TSYS_Zalohovanie::PoslednaZaloha(QStringLiteral("01.12.2026 08:00:00")), QStringLiteral("01.12.2026 08:00:00"));
}

} // namespace
