#include "support/SourceDir.h"
#include "support/TestVerzia.h"
#include "support/TestClientDatabase.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/client_database/SYS_SqlLibrary.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString LoadFailure(const QString& sFolder) {
  TSYS_SqlLibrary lib(sFolder);
  try {
    lib.Load();
  } catch (const EKolmar& e) {
    return e.Text();
  }
  return QString();
}

// A shared library this process has mapped that is not ours (zlib or libpq).
QString ForeignLibrary() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly))
    return QString();
  static const QRegularExpression re(QStringLiteral("(/\\S*/lib(z|pq)\\.so[.0-9]*)$"));
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(line));
    if (m.hasMatch())
      return m.captured(1);
  }
  return QString();
}
} // namespace

// The program finds the library's functions by name, as the start-up does.
TEST(SYS_SqlLibrary, ExportsItsFunctionsByName) {
  QProcess nm;
  nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                  TTestClientDatabase::LibraryFolder() + TSYS_SqlLibrary::FileName()});
  ASSERT_TRUE(nm.waitForFinished(30000));
  ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
  QStringList aExported;
  for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> aParts = line.simplified().split(' ');
    if (aParts.size() == 3 && aParts[1] == "T")
      aExported.append(QString::fromLatin1(aParts[2]));
  }
  aExported.sort();
  // The three functions, and no function of the implementation beside them.
  EXPECT_EQ(aExported, QStringList({QStringLiteral("KolmarXSkript"), QStringLiteral("KolmarXVerzia"),
                                    QStringLiteral("KolmarXZoznam")}));
}

TEST(SYS_SqlLibrary, GivesItsVersionAndScripts) {
  TSYS_SqlLibrary lib(TTestClientDatabase::LibraryFolder());
  lib.Load();
  EXPECT_EQ(lib.Version(), nTestVerzia);
  EXPECT_NO_THROW(lib.CheckVersion(nTestVerzia));
  try {
    lib.CheckVersion(26400);
    ADD_FAILURE() << "another program version must be refused";
  } catch (const EKolmar& e) {
    EXPECT_EQ(e.Text(), QStringLiteral("Verzia súboru SQL.DLL (%1) a programu (2.64.00) nie je rovnaká !").arg(TestVerziaText()));
  }

  const QStringList aCreate = lib.CreateScripts();
  ASSERT_FALSE(aCreate.isEmpty());
  EXPECT_EQ(aCreate.first(), QStringLiteral("000_schema"));
  for (const QString& sName : aCreate + lib.UpgradeScripts())
    EXPECT_FALSE(lib.Script(sName).trimmed().isEmpty()) << sName.toStdString();
  // UTF-8 survives the way through the library.
  EXPECT_TRUE(lib.Script(QStringLiteral("030_framework_data")).contains(QStringLiteral("'Útvar'")));
  EXPECT_FALSE(lib.HasScript(QStringLiteral("upg000000")));
  EXPECT_THROW(lib.Script(QStringLiteral("manifest")), EKolmar);
}

TEST(SYS_SqlLibrary, RefusesWhatIsNotTheScriptLibrary) {
  const QString sLoad = QStringLiteral("Chyba pri načítaní súboru SQL.DLL !");
  EXPECT_EQ(LoadFailure(QStringLiteral("/nonexistent/kolmarx/")), sLoad);

  QTemporaryDir notLibrary;
  QFile text(notLibrary.filePath(TSYS_SqlLibrary::FileName()));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("-- not a library\n");
  text.close();
  EXPECT_EQ(LoadFailure(notLibrary.path() + QLatin1Char('/')), sLoad);

  const QString sForeign = ForeignLibrary();
  if (sForeign.isEmpty())
    GTEST_SKIP() << "no foreign shared library mapped";
  QTemporaryDir foreign;
  ASSERT_TRUE(QFile::copy(sForeign, foreign.filePath(TSYS_SqlLibrary::FileName())));
  EXPECT_EQ(LoadFailure(foreign.path() + QLatin1Char('/')), QStringLiteral("Chyba pri kontrole verzie súboru SQL.DLL !"));
}

// The upgrade from a database's version to the program's runs every script
// above the first up to and including the second, by version.
TEST(SYS_SqlLibrary, UpgradeScriptsBetweenTwoVersions) {
  const QStringList aNames = {QStringLiteral("upg026405"), QStringLiteral("upg026301"), QStringLiteral("upg026406"),
                              QStringLiteral("upg026300"), QStringLiteral("upg026310"), QStringLiteral("upg02640"),
                              QStringLiteral("xupg026302"), QStringLiteral("000_schema")};
  const struct {
    int nFrom, nTo;
    QStringList aExpected;
  } aCases[] = {
      {26300, 26405, {QStringLiteral("upg026301"), QStringLiteral("upg026310"), QStringLiteral("upg026405")}},
      {26301, 26500, {QStringLiteral("upg026310"), QStringLiteral("upg026405"), QStringLiteral("upg026406")}},
      {26405, 26405, {}},
      {26406, 26300, {}},
      {26299, 26300, {QStringLiteral("upg026300")}},
  };
  for (const auto& c : aCases)
    EXPECT_EQ(TSYS_SqlLibrary::UpgradeRange(aNames, c.nFrom, c.nTo), c.aExpected) << c.nFrom << " -> " << c.nTo;

  TSYS_SqlLibrary lib(TTestClientDatabase::LibraryFolder());
  lib.Load();
  // Every upgrade script of the library is named by a version the program reaches.
  EXPECT_EQ(lib.UpgradeScripts(0, nTestVerzia), lib.UpgradeScripts());
}

// An upgrade script that names a creation script on a line of its own carries that
// script's statements in its place, written once for a new database and an
// upgraded one.
TEST(SYS_SqlLibrary, UpgradeScriptCarriesTheCreationScriptItNames) {
  TSYS_SqlLibrary lib(TTestClientDatabase::LibraryFolder());
  lib.Load();
  const QString sUpgrade = lib.Script(QStringLiteral("upg026414"));
  const QString sCreate = lib.Script(QStringLiteral("385_vat_procedures"));
  EXPECT_FALSE(sUpgrade.contains(QStringLiteral("\\i create/")));
  EXPECT_TRUE(sUpgrade.contains(sCreate));
  EXPECT_TRUE(sUpgrade.startsWith(QStringLiteral("-- 2.64.14")));
}

// A creation script that names a delivered data file carries the file's text in its
// place, and an upgrade that names that creation script carries both: a new
// database and an upgraded one load the same data with the same checks.
TEST(SYS_SqlLibrary, ScriptsCarryTheDataFileTheyName) {
  TSYS_SqlLibrary lib(TTestClientDatabase::LibraryFolder());
  lib.Load();
  QFile data(SourceDir() + QStringLiteral("/sql/data/mzd_zakonne_hodnoty.sql"));
  ASSERT_TRUE(data.open(QIODevice::ReadOnly));
  const QString sData = QString::fromUtf8(data.readAll());
  ASSERT_FALSE(sData.isEmpty());
  const QString sCreate = lib.Script(QStringLiteral("901_payroll_statutory_values"));
  const QString sUpgrade = lib.Script(QStringLiteral("upg026425"));
  EXPECT_TRUE(sCreate.contains(sData));
  EXPECT_FALSE(sCreate.contains(QStringLiteral("\\i data/")));
  EXPECT_TRUE(sUpgrade.contains(sCreate));
  EXPECT_FALSE(sUpgrade.contains(QStringLiteral("\\i ")));
}
