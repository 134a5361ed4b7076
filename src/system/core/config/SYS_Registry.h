#pragma once
#include <QString>

// The per-user settings of the program (organisation "KOLMAR.VEXO"), kept by
// QSettings in the native format of the platform.
class TSYS_Registry {
public:
  static QString ReadString(const QString& sName, const QString& sDefault = QString());
  static void WriteString(const QString& sName, const QString& sValue);
  // "InstallPath_" + the program folder: written at every start, read by nobody.
  static void WriteInstallPath(const QString& sExePath);
  static QString InstallPathName(const QString& sExePath);
};
