#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The program update: a version list and an installer on the update server
// ([System] UpdateServer of kolmarx.ini, HTTPS only, certificates verified).
//
// Beside the installer the server publishes its SHA-256 digest in a file of the
// installer's name + ".sha256" (for example "upgradex64.exe.sha256"), holding the
// 64 hexadecimal digits, optionally followed by blanks and the file name, as
// sha256sum writes it. An installer whose digest does not match is never saved,
// never made executable and never started.

// What the update logic needs of the update window (the window layer installs it).
class TSYS_UpgradeWindow {
public:
  virtual ~TSYS_UpgradeWindow() = default;
  // The change list shown in the window, one line each.
  virtual void SetChanges(const QStringList& aLines) = 0;
  // Shows the window modally; true when it was closed with OK.
  virtual bool Execute() = 0;
  // True when the window downloaded the installer, checked it and saved it.
  virtual bool AktualizaciaOK() const = 0;
};

using TUpgradeWindowFactory = std::function<std::unique_ptr<TSYS_UpgradeWindow>()>;
// Installs the maker of the update window; an empty one removes it.
void SetUpgradeWindowFactory(TUpgradeWindowFactory fFactory);

// True when a check of this session found a newer version that was not installed.
extern bool bJeAktualizacia;

// "upgradex64.exe" (in a 32-bit build "upgradex.exe").
QString InstallerName();
// sExePath + "KolmarUpgrade/" + InstallerName().
QString InstallerPath();

// The version list, read from its lines.
struct TVersionList {
  bool bPlatna = false; // the first line holds a version (at least 7 characters)
  int nVerzia = 0;      // the newest version, as VersionToInt gives it
  QStringList aZmeny;   // "Verzia x.yy.zz", then the further lines, headings rewritten
};
// Raises EKolmar when the first line is long enough but is not a version.
TVersionList ParseVersionList(const QStringList& aLines);

// Received bytes and the announced size (-1 when the server announces none).
using TDownloadProgress = std::function<void(qint64 nReceived, qint64 nTotal)>;

// Downloads a file of the update server (sPath begins with "/") into memory.
// Raises EKolmar with the error's text when the server is not set or not HTTPS,
// the transfer fails, no byte arrives within the time-out, the status is not 200
// or the first line contains "HTML" (an error page).
QByteArray DownloadUpdateFile(const QString& sPath, const TDownloadProgress& fProgress = {});

// Downloads the installer with its published digest and saves it, executable, as
// InstallerPath() only when the digests match. Otherwise no installer is left at
// InstallerPath() (an earlier one is removed too) and EKolmar is raised with the
// text to show the user.
void DownloadInstaller(const TDownloadProgress& fProgress = {});

// The update check. Silent (at start): only when [System] KontrolaVerzie is "1",
// and a window only when the list holds a newer version. Interactive: after the
// user's confirmation, always with the window when the list could be read. True:
// the program goes on; false: the installer was started and the program ends.
bool UpdateProgram(bool bSilent);
