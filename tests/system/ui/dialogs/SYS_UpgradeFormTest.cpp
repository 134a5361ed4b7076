#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"
#include "support/TestHttpsServer.h"
#include "system/core/config/IniFile.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/files/SYS_Process.h"
#include "system/core/config/SYS_Update.h"
#include "system/ui/dialogs/SYS_UpgradeForm.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

const QByteArray sList = "/_private/2026/history.log";
const QByteArray sInstaller = "/_private/2026/upgradex64.exe";
const QByteArray sDigest = "/_private/2026/upgradex64.exe.sha256";
const QString sOtazka = QStringLiteral("Skutočne chcete pokračovať ?");
const QString sNeuspesne = QStringLiteral("Sťahovanie novej verzie z internetu nebolo úspešné !");

// A program folder of version 2.64.05 whose kolmarx.ini points at a local update
// server, with the update window installed.
struct TUpdateHome {
  TTempHome home;
  THttpsServer server;
  TTrustTestCa trust;
  TScriptedPrompter prompter;
  const int nOldVersion = SYS_Global->nExeVersion;
  TUpdateHome() {
    const TIniFile ini(home.File(QStringLiteral("kolmarx.ini")));
    ini.WriteString(Ini::System, Ini::UpdateServer, server.Url());
    ini.WriteInteger(Ini::System, Ini::UpdateTimeout, 2);
    SYS_Global->nExeVersion = 26405;
    bJeAktualizacia = false;
    InstallSYS_UpgradeForm();
  }
  ~TUpdateHome() {
    SetUpgradeWindowFactory({});
    SYS_Global->nExeVersion = nOldVersion;
    bJeAktualizacia = false;
  }
  QString Marker() const { return home.File(QStringLiteral("spustene.txt")); }
  // A shell script that writes its own path and its arguments into the marker,
  // renamed into place once written: a marker that exists is whole.
  QByteArray Installer() const {
    const QByteArray sMarker = Marker().toUtf8();
    return "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$#\" \"$@\" > '" + sMarker + ".tmp' && mv '" + sMarker + ".tmp' '" +
           sMarker + "'\n";
  }
  // The marker's lines once it exists, waiting up to nMs for it.
  QStringList WaitForMarker(int nMs) const {
    const QDeadlineTimer deadline(nMs);
    QFile file(Marker());
    while (!file.exists() && !deadline.hasExpired())
      QThread::msleep(20);
    if (!file.open(QIODevice::ReadOnly))
      return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
};

// Runs fHandle on the update window once it shows modally; the window opens only
// after the version list was fetched, in whatever event loop runs then.
void WhenUpgradeFormOpens(QTimer& timer, std::function<void(TSYS_UpgradeForm*)> fHandle) {
  QObject::connect(&timer, &QTimer::timeout, [&timer, fHandle] {
    if (auto* pForm = qobject_cast<TSYS_UpgradeForm*>(QApplication::activeModalWidget())) {
      timer.stop();
      fHandle(pForm);
    }
  });
  timer.start(5);
}

QString Texts(const QList<TScriptedPrompter::TMessage>& aMessages) {
  QStringList a;
  for (const auto& m : aMessages)
    a << m.sText;
  return a.join(QStringLiteral(" | "));
}

} // namespace

// "Pokračovať" starts the installer only when its digest matches the published
// one; the program then ends (false). Otherwise nothing runs, no installer stays
// (an earlier one neither) and the user hears why, then that the update failed.
TEST(SYS_UpgradeForm, StartsOnlyACheckedInstaller) {
  struct TCase {
    const char* sName;
    bool bDigestMatches;
    int nInstallerStatus;
    const char* sFailure; // nullptr: the installer starts
  };
  const TCase aCases[] = {
      {"matching digest", true, 200, nullptr},
      {"other digest", false, 200, "nezodpovedá kontrolnému súčtu SHA-256"},
      {"installer missing", true, 404, "Chyba pri sťahovaní súboru \"upgradex64.exe\" !"},
  };
  for (const TCase& c : aCases) {
    TUpdateHome h;
    const QByteArray aInstaller = h.Installer();
    const QByteArray aDigest = QCryptographicHash::hash(c.bDigestMatches ? aInstaller : aInstaller + "#",
                                                        QCryptographicHash::Sha256).toHex();
    h.server.Route(sList, 200, "[2.64.06]\r\nNové:\r\n[2.64.05]\r\n- staré\r\n");
    h.server.Route(sDigest, 200, aDigest + "  upgradex64.exe\n");
    h.server.Route(sInstaller, c.nInstallerStatus, aInstaller);
    // An installer left executable by an earlier check must never run instead.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(InstallerPath()).absolutePath()));
    QFile stale(InstallerPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(aInstaller);
    stale.close();
    ASSERT_TRUE(stale.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    h.prompter.Expect(sOtazka, TAnswer::Yes);

    bool bShown = false;
    QTimer watcher;
    WhenUpgradeFormOpens(watcher, [&](TSYS_UpgradeForm* pForm) {
      bShown = true;
      EXPECT_EQ(pForm->windowTitle(), QStringLiteral("Aktualizácia programu"));
      EXPECT_EQ(pForm->Memo->toPlainText(), QStringLiteral("Verzia 2.64.06\nNové:\nVerzia 2.64.05\n- staré"));
      EXPECT_FALSE(pForm->UpgPB->isVisible());
      pForm->btnPokracovat->click(); // downloads, then closes the window with OK
      EXPECT_FALSE(pForm->isVisible());
      EXPECT_EQ(pForm->bAktualizaciaOK, c.sFailure == nullptr);
      if (c.nInstallerStatus == 200) {
        EXPECT_EQ(pForm->UpgPB->maximum(), aInstaller.size());
        EXPECT_EQ(pForm->UpgPB->value(), aInstaller.size());
        EXPECT_EQ(pForm->UpgPB->format(), QStringLiteral("%1 bytes / %1 bytes").arg(aInstaller.size()));
      }
    });
    const bool bResult = UpdateProgram(false);

    EXPECT_TRUE(bShown) << c.sName;
    EXPECT_EQ(bResult, c.sFailure != nullptr) << c.sName;
    EXPECT_FALSE(bJeAktualizacia) << c.sName;
    if (!c.sFailure) {
      EXPECT_TRUE(h.prompter.aMessages.isEmpty()) << c.sName << ": " << Texts(h.prompter.aMessages).toStdString();
      EXPECT_EQ(h.WaitForMarker(5000), QStringList({InstallerPath(), QStringLiteral("0")})) << c.sName;
    } else {
      ASSERT_EQ(h.prompter.aMessages.size(), 2) << c.sName << ": " << Texts(h.prompter.aMessages).toStdString();
      EXPECT_EQ(h.prompter.aMessages[0].kind, TMsgKind::Fail) << c.sName;
      EXPECT_TRUE(h.prompter.aMessages[0].sText.contains(QString::fromUtf8(c.sFailure))) << c.sName;
      EXPECT_EQ(h.prompter.aMessages[1].kind, TMsgKind::Fail) << c.sName;
      EXPECT_EQ(h.prompter.aMessages[1].sText, sNeuspesne) << c.sName;
      EXPECT_FALSE(QFileInfo::exists(InstallerPath())) << c.sName;
      // No installer was started: none of ours runs now, and none ran to write the marker.
      EXPECT_FALSE(KillProcess(InstallerName())) << c.sName;
      EXPECT_FALSE(QFileInfo::exists(h.Marker())) << c.sName;
    }
  }
}

// The check from the button and at start, where nothing is installed: which
// window and messages the user sees and when the update button gets its mark.
TEST(SYS_UpgradeForm, CheckWithoutInstalling) {
  const QString sBezZoznamu = QStringLiteral(
      "Chyba pri sťahovaní informácie o nových verziách, pravdepodobne nemáte aktívne pripojenie na internet !");
  const QString sPosledna =
      QStringLiteral("Na počítači sa nachádza posledná verzia programu, aktualizácia nie je potrebná.");
  struct TCase {
    const char* sName;
    bool bSilent;
    TAnswer nAnswer; // to the confirmation (interactive only)
    int nStatus;
    QByteArray aList;
    const char* sMemo; // nullptr: no window
    QList<QPair<TMsgKind, QString>> aMessages;
    int nRequests;
    bool bMark;
  };
  const TCase aCases[] = {
      {"newer, cancelled", false, TAnswer::Yes, 200, "[2.64.06]\r\n- nové\r\n", "Verzia 2.64.06\n- nové", {}, 1, true},
      {"same, cancelled", false, TAnswer::Yes, 200, "[2.64.05]\r\n", "Verzia 2.64.05", {}, 1, false},
      {"newer at start, cancelled", true, TAnswer::Yes, 200, "[2.64.06]\r\n", "Verzia 2.64.06", {}, 1, true},
      {"same at start", true, TAnswer::Yes, 200, "[2.64.05]\r\n", nullptr, {}, 1, false},
      {"not confirmed", false, TAnswer::No, 200, "[2.64.06]\r\n", nullptr, {}, 0, false},
      {"no version", false, TAnswer::Yes, 200, "[]\r\n", nullptr, {{TMsgKind::Info, sPosledna}}, 1, false},
      {"no list", false, TAnswer::Yes, 404, "", nullptr,
       {{TMsgKind::Warning, QString()}, {TMsgKind::Info, sBezZoznamu}}, 1, false},
  };
  for (const TCase& c : aCases) {
    TUpdateHome h;
    h.server.Route(sList, c.nStatus, c.aList);
    if (!c.bSilent)
      h.prompter.Expect(sOtazka, c.nAnswer);

    // Cancels whatever window opens, remembering its change list.
    std::optional<QString> sMemo;
    QTimer watcher;
    WhenUpgradeFormOpens(watcher, [&](TSYS_UpgradeForm* pForm) {
      sMemo = pForm->Memo->toPlainText();
      pForm->btnZrusit->click();
    });
    EXPECT_TRUE(UpdateProgram(c.bSilent)) << c.sName;

    EXPECT_EQ(sMemo.has_value(), c.sMemo != nullptr) << c.sName;
    if (c.sMemo && sMemo) {
      EXPECT_EQ(*sMemo, QString::fromUtf8(c.sMemo)) << c.sName;
    }
    ASSERT_EQ(h.prompter.aMessages.size(), c.aMessages.size())
        << c.sName << ": " << Texts(h.prompter.aMessages).toStdString();
    for (qsizetype i = 0; i < c.aMessages.size(); ++i) {
      EXPECT_EQ(h.prompter.aMessages[i].kind, c.aMessages[i].first) << c.sName;
      if (!c.aMessages[i].second.isEmpty()) { // a warning carries the transport's own text
        EXPECT_EQ(h.prompter.aMessages[i].sText, c.aMessages[i].second) << c.sName;
      }
    }
    EXPECT_EQ(h.server.aRequested.size(), c.nRequests) << c.sName;
    EXPECT_EQ(bJeAktualizacia, c.bMark) << c.sName;
  }
}
