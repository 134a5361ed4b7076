/*
 * Drives the update code against a local HTTPS server: parsing the version list, the quiet check
 * at start, and the download of an installer with its digest. TUpdateHome points kolmarx.ini at
 * that server and fixes the program's version, and a case then sets routes for the paths below and
 * calls the code. Outcomes are read from the prompter, the server's list of requests and the file
 * at InstallerPath(). The version number and bJeAktualizacia are global, so TUpdateHome resets
 * them at both ends.
 */
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"
#include "support/TestHttpsServer.h"
#include "system/core/config/IniFile.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/config/SYS_Update.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <gtest/gtest.h>

#include <optional>

namespace {

const QByteArray sList = "/_private/2026/history.log";
const QByteArray sInstaller = "/_private/2026/upgradex64.exe";
const QByteArray sDigest = "/_private/2026/upgradex64.exe.sha256";

QByteArray Sha256Hex(const QByteArray& a) { return QCryptographicHash::hash(a, QCryptographicHash::Sha256).toHex(); }

// A program folder whose kolmarx.ini points at a local update server.
struct TUpdateHome {
  TTempHome home;
  THttpsServer server;
  // Must stay below home, because members are initialised in the order of declaration and this one
  // calls home.File.
  TIniFile ini{home.File(QStringLiteral("kolmarx.ini"))};
  // Taken before the constructor body overwrites the global, so the destructor can put the old
  // number back.
  const int nOldVersion = SYS_Global->nExeVersion;
  TUpdateHome() {
    // The added slash must not show up in the request, as the requested path is compared with
    // sDigest, which has a single leading slash.
    ini.WriteString(Ini::System, Ini::UpdateServer, server.Url() + QStringLiteral("/"));
    // A short time-out, so that the case whose server never answers ends soon.
    ini.WriteInteger(Ini::System, Ini::UpdateTimeout, 1);
    // Stands for 2.64.06: 2 * 10000 + 64 * 100 + 6. The lists below are the same, older or newer
    // by this number.
    SYS_Global->nExeVersion = 26406;
    bJeAktualizacia = false;
  }
  ~TUpdateHome() {
    SYS_Global->nExeVersion = nOldVersion;
    bJeAktualizacia = false;
  }
};

} // namespace

TEST(SYS_Update, ReadsTheVersionList) {
  struct TCase {
    QStringList aLines;
    bool bPlatna;
    int nVerzia;
    QStringList aZmeny;
  };
  // The first line decides: unless it holds a bracketed seven-character version the result is not
  // valid, stays empty and has number 0, even if a good version follows. In a valid list the later
  // bracketed lines become "Verzia ..." headings too, and other lines pass unchanged, blank ones
  // included.
  const TCase aCases[] = {
      {{"[2.64.06]", "Opravy:", "[2.64.05]", "- tlač faktúr", ""}, true, 26406,
       {"Verzia 2.64.06", "Opravy:", "Verzia 2.64.05", "- tlač faktúr", ""}},
      {{"[ 2.64.10 ]"}, true, 26410, {"Verzia 2.64.10"}}, // the version is trimmed
      {{"[]", "[2.64.05]"}, false, 0, {}},
      {{"[2.6.1]"}, false, 0, {}},   // five characters
      {{"2.64.06"}, false, 0, {}},   // without brackets the inner text is ".64.0"
      {{}, false, 0, {}},
  };
  for (const TCase& c : aCases) {
    const TVersionList list = ParseVersionList(c.aLines);
    EXPECT_EQ(list.bPlatna, c.bPlatna) << c.aLines.join('|').toStdString();
    EXPECT_EQ(list.nVerzia, c.nVerzia) << c.aLines.join('|').toStdString();
    EXPECT_EQ(list.aZmeny, c.aZmeny) << c.aLines.join('|').toStdString();
  }
  // The text has the right length but a letter among the digits, so parsing throws instead of
  // returning a list that is not valid.
  EXPECT_THROW(ParseVersionList({"[2.64.0x]"}), EKolmar);
}

// At start the check stays quiet unless the list cannot be fetched: then one
// warning. It never opens a window for a version that is not newer (no window is
// installed here, so one would end in a failure message).
TEST(SYS_Update, SilentCheckAtStart) {
  enum TServer { Trusted, Untrusted, PlainHttp };
  struct TCase {
    const char* sName;
    const char* sKontrola; // nullptr: the key is missing
    TServer server;
    int nStatus; // 0: the server never answers
    QByteArray aList;
    // Counts requests to the HTTPS server plus connections to the plain one. 0 means the check
    // gave up before sending a request.
    int nRequests;
    int nWarnings;
  };
  // "switched off" offers a newer version, so a check that ignored the switch would be noticed. A
  // list without a version is quiet, but an HTML page sent with status 200 has to be recognised by
  // its content, in capital or small letters, and gives the warning.
  const TCase aCases[] = {
      {"switched off", "0", Trusted, 200, "[2.64.07]\r\n", 0, 0},
      {"same version", "1", Trusted, 200, "[2.64.06]\r\nOpravy\r\n", 1, 0},
      {"key missing", nullptr, Trusted, 200, "[2.64.05]\n", 1, 0},
      {"no version", "1", Trusted, 200, "[]\r\n", 1, 0},
      {"empty list", "1", Trusted, 200, "", 1, 0},
      {"not found", "1", Trusted, 404, "", 1, 1},
      {"error page", "1", Trusted, 200, "<!DOCTYPE HTML>\r\n<html></html>", 1, 1},
      {"error page in small letters", "1", Trusted, 200, "<!doctype html>\n<html><body>502</body></html>", 1, 1},
      {"no answer", "1", Trusted, 0, "", 1, 1},
      {"unknown certificate", "1", Untrusted, 200, "[2.64.06]\r\n", 0, 1},
      {"not HTTPS", "1", PlainHttp, 200, "[2.64.06]\r\n", 0, 1},
  };
  for (const TCase& c : aCases) {
    TUpdateHome h;
    TScriptedPrompter prompter;
    // Declared outside the if so that the trust lasts until the end of the case. For Untrusted it
    // stays empty, so the certificate is refused and no request arrives.
    std::optional<TTrustTestCa> trust;
    if (c.server != Untrusted)
      trust.emplace();
    // A plain HTTP server that counts the connections it gets.
    QTcpServer plain;
    int nPlainConnections = 0;
    if (c.server == PlainHttp) {
      ASSERT_TRUE(plain.listen(QHostAddress::LocalHost));
      QObject::connect(&plain, &QTcpServer::newConnection, [&] { ++nPlainConnections; });
      // Replaces the address set by TUpdateHome. The expected count of 0 shows that an http
      // address is turned down before any connection is made.
      h.ini.WriteString(Ini::System, Ini::UpdateServer, QStringLiteral("http://127.0.0.1:%1").arg(plain.serverPort()));
    }
    if (c.sKontrola)
      h.ini.WriteString(Ini::System, Ini::KontrolaVerzie, QString::fromLatin1(c.sKontrola));
    h.server.Route(sList, c.nStatus, c.aList);

    // The result is true even when the list could not be fetched, so a failed check does not hold
    // up the start.
    EXPECT_TRUE(UpdateProgram(true)) << c.sName;
    EXPECT_EQ(h.server.aRequested.size() + nPlainConnections, c.nRequests) << c.sName;
    // ASSERT rather than EXPECT, because the next check reads aMessages[0].
    ASSERT_EQ(prompter.aMessages.size(), c.nWarnings) << c.sName << ": "
                                                      << (prompter.aMessages.isEmpty() ? std::string()
                                                              : prompter.aMessages[0].sText.toStdString());
    if (c.nWarnings) {
      EXPECT_EQ(prompter.aMessages[0].kind, TMsgKind::Warning) << c.sName;
    }
    EXPECT_TRUE(prompter.aQuestions.isEmpty()) << c.sName;
    EXPECT_FALSE(bJeAktualizacia) << c.sName;
  }
}

// Only an installer whose digest matches the published one is saved, and only
// then is it executable. Every other outcome leaves no installer at all, not even
// one saved by an earlier check.
TEST(SYS_Update, SavesOnlyAMatchingInstaller) {
  const QByteArray aInstaller = "#!/bin/sh\necho installer\n";
  struct TCase {
    const char* sName;
    int nDigestStatus;
    QByteArray aDigest;
    int nInstallerStatus;
    const char* sError; // nullptr: saved
  };
  // The digest may stand alone or be followed by a file name, and its letter case does not matter.
  // left(63) is one hex digit short of a SHA-256 digest, which has 64.
  const TCase aCases[] = {
      {"sha256sum form", 200, Sha256Hex(aInstaller) + "  upgradex64.exe\n", 200, nullptr},
      {"bare upper-case digest", 200, Sha256Hex(aInstaller).toUpper(), 200, nullptr},
      {"other digest", 200, Sha256Hex("iny subor") + "  upgradex64.exe\n", 200, "SHA-256"},
      {"digest not a digest", 200, Sha256Hex(aInstaller).left(63), 200, "SHA-256"},
      {"digest missing", 404, "", 200, "Chyba pri sťahovaní súboru \"upgradex64.exe.sha256\" !"},
      {"installer missing", 200, Sha256Hex(aInstaller), 404, "Chyba pri sťahovaní súboru \"upgradex64.exe\" !"},
  };
  for (const TCase& c : aCases) {
    TUpdateHome h;
    TTrustTestCa trust;
    h.server.Route(sDigest, c.nDigestStatus, c.aDigest);
    h.server.Route(sInstaller, c.nInstallerStatus, aInstaller);
    // An installer left by an earlier check.
    QFile stale(InstallerPath());
    // The old installer must really be there first, or its absence after a failed download would
    // prove nothing.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(stale).absolutePath()));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("stary");
    stale.close();

    // Start values that no transfer reports, so a progress callback that never ran is noticed.
    qint64 nLastReceived = -1, nLastTotal = -1;
    QString sError;
    try {
      DownloadInstaller([&](qint64 nReceived, qint64 nTotal) {
        nLastReceived = nReceived;
        nLastTotal = nTotal;
      });
    } catch (const EKolmar& e) {
      sError = e.Text();
    }

    // Made only after the download, because QFileInfo may cache what it finds.
    const QFileInfo info(InstallerPath());
    if (!c.sError) {
      EXPECT_EQ(sError, QString()) << c.sName;
      QFile file(InstallerPath());
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.sName;
      EXPECT_EQ(file.readAll(), aInstaller) << c.sName;
      EXPECT_TRUE(info.permissions() & QFile::ExeOwner) << c.sName;
      EXPECT_FALSE(info.permissions() & (QFile::WriteOther | QFile::ExeOther)) << c.sName;
      // The last progress report belongs to the installer, not to the digest file, and shows the
      // transfer complete: 25 of 25 bytes.
      EXPECT_EQ(nLastReceived, aInstaller.size()) << c.sName;
      EXPECT_EQ(nLastTotal, aInstaller.size()) << c.sName;
    } else {
      EXPECT_TRUE(sError.contains(QString::fromUtf8(c.sError))) << c.sName << ": " << sError.toStdString();
      EXPECT_FALSE(info.exists()) << c.sName;
    }
    EXPECT_EQ(h.server.aRequested.first(), sDigest) << c.sName; // the digest is fetched first
  }
}
