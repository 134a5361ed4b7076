#include "system/core/config/SYS_StartUp.h"

#include "system/core/config/SYS_Config.h"
#include "system/core/files/SYS_EDane.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/config/SYS_Registry.h"
#include "system/core/config/SYS_Verzia.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

// A folder left by a program update goes with all it holds, read-only files included.
void RemoveUpgradeFolder(const QString& sPath) {
  if (!QFileInfo(sPath).isDir())
    return;
  QDirIterator it(sPath, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString s = it.next();
    QFile::setPermissions(s, QFile::permissions(s) | QFile::WriteOwner | QFile::ReadOwner | QFile::ExeOwner);
  }
  QFile::setPermissions(sPath, QFile::permissions(sPath) | QFile::WriteOwner | QFile::ExeOwner);
  QDir(sPath).removeRecursively();
}

int ReadVersion(const TIniFile& ini) {
  try {
    return TSYS_Global::VersionToInt(ini.ReadString(Ini::System, Ini::Version, QStringLiteral("0")));
  } catch (const EKolmar&) {
    return 0;
  }
}

// The addresses of the e-filing hand-off, [EDane] of kolmarx.ini over the defaults.
void ReadEDane(const TIniFile& ini) {
  const QString sSection = QStringLiteral("EDane");
  TEDaneSettings& e = EDaneSettings();
  e.sPortalAdresa = ini.ReadString(sSection, QStringLiteral("PortalAdresa"), e.sPortalAdresa);
  e.sDSuiteAdresa = ini.ReadString(sSection, QStringLiteral("DSuiteAdresa"), e.sDSuiteAdresa);
  e.sDSuiteInstalacia = ini.ReadString(sSection, QStringLiteral("DSuiteInstalacia"), e.sDSuiteInstalacia);
  e.sLauncherAplikacia = ini.ReadString(sSection, QStringLiteral("LauncherAplikacia"), e.sLauncherAplikacia);
  e.sFormulareHost = ini.ReadString(sSection, QStringLiteral("FormulareHost"), e.sFormulareHost);
}

void ReadIni(TSYS_Global& g) {
  const TIniFile ini(g.IniPath());
  g.bReadOnly = ini.ReadString(Ini::System, Ini::Tlac, QStringLiteral("0")) == QLatin1String("1");
  ini.WriteString(Ini::System, Ini::LastLogin, g.sUserLogin);
  g.nVersion = ReadVersion(ini);
  if (ini.ReadString(Ini::System, Ini::Zaloha, QString()).isEmpty())
    ini.WriteString(Ini::System, Ini::Zaloha, QString());
  g.sDefaultExportPath = ini.ReadString(Ini::System, Ini::DefaultExportPath, QDir::homePath() + QLatin1Char('/'));
  g.sDefaultDokPath = ini.ReadString(Ini::System, Ini::DefaultDocumentOpenPath, QString());
  g.sDLauncher2Path = ini.ReadString(Ini::System, Ini::DLauncher2Path, Ini::DLauncher2PathDefault);
  g.sDocumentIntoDB = ini.ReadString(Ini::System, Ini::DocumentIntoDB, QStringLiteral("0"));
  ReadEDane(ini);
  if (g.nVersion == 0) {
    ini.WriteString(Ini::System, Ini::Version, TSYS_Global::IntToVersion(g.nExeVersion));
    g.nVersion = g.nExeVersion;
  }
}

// A version recorded lower than the program's is raised to it; a higher one stays.
void RaiseVersion(TSYS_Global& g) {
  if (g.nVersion >= g.nExeVersion)
    return;
  const QString sVersion = TSYS_Global::IntToVersion(g.nExeVersion);
  TIniFile(g.IniPath()).WriteString(Ini::System, Ini::Version, sVersion);
  g.nVersion = g.nExeVersion;
  SYS_Error->SetInfo(QStringLiteral("Prechod na verziu ") + sVersion + QStringLiteral(" bol úspešný !"));
}

} // namespace

QString ProgramFolder() {
  QString s = qEnvironmentVariable("KOLMARX_HOME");
  if (s.isEmpty())
    s = QCoreApplication::applicationDirPath();
  s = QDir::cleanPath(QDir(s).absolutePath());
  return s.endsWith(QLatin1Char('/')) ? s : s + QLatin1Char('/');
}

QString ReadLastLogin() {
  const TIniFile ini(SYS_Global->IniPath());
  const QString s = ini.ReadString(Ini::System, Ini::LastLogin, QString());
  if (!s.isEmpty())
    return s;
  ini.WriteString(Ini::System, Ini::LastLogin, Ini::LastLoginDefault);
  return Ini::LastLoginDefault;
}

bool InitKolmar() {
  TSYS_Global& g = *SYS_Global;
  g.sExePath = ProgramFolder();
  g.nExeVersion = ProgramVerzia();
  g.SetCurDate(QDate::currentDate());
  RemoveUpgradeFolder(g.sExePath + QStringLiteral("KolmarUpgrade"));
  TSYS_Registry::WriteInstallPath(g.sExePath);
  ReadIni(g);
  RaiseVersion(g);
  g.sCaption = QStringLiteral("Účtovný softvér KOLMAR.VEXO, verzia ") + TSYS_Global::IntToVersion(g.nExeVersion) +
               QStringLiteral(" (") + (TSYS_Global::IsApp64Bit() ? QStringLiteral("64") : QStringLiteral("32")) +
               QStringLiteral("-bit)");
  for (const char* sFolder : {"FDF", "XML", "BAT"})
    QDir().mkdir(g.sExePath + QLatin1String(sFolder));
  return true;
}
