#include "system/core/config/SYS_Registry.h"

#include <QSettings>
#include <QUrl>

namespace {
QSettings Settings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KOLMAR.VEXO"),
                   QStringLiteral("kolmarx"));
}

// QSettings takes "/" and "\" in a name as sub-keys; keep the name one value.
QString ValueName(const QString& sName) {
  return QString::fromLatin1(QUrl::toPercentEncoding(sName, " _-.:()"));
}
} // namespace

QString TSYS_Registry::ReadString(const QString& sName, const QString& sDefault) {
  return Settings().value(ValueName(sName), sDefault).toString();
}

void TSYS_Registry::WriteString(const QString& sName, const QString& sValue) {
  Settings().setValue(ValueName(sName), sValue);
}

QString TSYS_Registry::InstallPathName(const QString& sExePath) {
  QString sFolder = sExePath;
  while (sFolder.size() > 1 && sFolder.endsWith(QLatin1Char('/')))
    sFolder.chop(1);
  return QStringLiteral("InstallPath_") + sFolder;
}

void TSYS_Registry::WriteInstallPath(const QString& sExePath) {
  const QString sName = InstallPathName(sExePath);
  WriteString(sName, sName.mid(int(sizeof("InstallPath_")) - 1));
}
