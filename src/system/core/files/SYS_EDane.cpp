#include "system/core/files/SYS_EDane.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/files/SYS_Process.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace {

bool OpenPortal(const QString& sKod, const QString& sSubor) {
  QString sAdresa = EDaneSettings().sPortalAdresa;
  sAdresa.replace(QLatin1String("|KOD|"), sKod);
  sAdresa.replace(QLatin1String("|SUBOR|"), sSubor);
  return QDesktopServices::openUrl(QUrl(sAdresa));
}

// Without the launcher the user is told where to get it.
bool LauncherInstalled() {
  if (QFileInfo(SYS_Global->sDLauncher2Path).isFile())
    return true;
  const TEDaneSettings& settings = EDaneSettings();
  SYS_Error->SetFail(QStringLiteral("Pre úspešné spustenie programu eDane JAVA treba mať nainštalovaný "
                                    "balík D.Suite zo stránky ") +
                     settings.sDSuiteAdresa + QStringLiteral(" !\r\rLink na inštalačný súbor:\r\r") +
                     settings.sDSuiteInstalacia);
  return false;
}

// The launcher gets the protocol line as an argument vector: the application's
// identifier, "--", the form code and the file.
bool StartJava(const QString& sKod, const QString& sSubor) {
  const QStringList aArgs{EDaneSettings().sLauncherAplikacia, QStringLiteral("--"), sKod, sSubor};
  return StartProcess(SYS_Global->sDLauncher2Path, aArgs) != 0;
}

} // namespace

TEDaneSettings& EDaneSettings() {
  static TEDaneSettings settings;
  return settings;
}

bool SpustiEDane(const QString& sKod, const QString& sSubor, int nMode) {
  bool bStarted = false;
  switch (nMode) {
  case 0:
    bStarted = OpenPortal(sKod, sSubor);
    break;
  case 1:
    if (!LauncherInstalled())
      return false;
    bStarted = StartJava(sKod, sSubor);
    break;
  default:
    SYS_Error->SetWarning(QStringLiteral("UPOZORNENIE ! \r\rCez eDane / portál FSSR treba odoslať súbor: ") +
                          sSubor);
    return true;
  }
  if (bStarted)
    return true;
  SYS_Error->SetWarning(QStringLiteral("UPOZORNENIE ! \r\rChyba pri spustení programu eDane FSSR !\r\r"
                                       "Cez eDane / portál FSSR treba odoslať súbor: ") +
                        sSubor);
  return false;
}

QList<TEDaneVolba> EDaneVolby() {
  return {{QStringLiteral("Otvoriť portál FSSR v prehliadači"), 0},
          {QStringLiteral("Otvoriť v eDane JAVA"), 1},
          {QStringLiteral("Len export XML súboru"), 2}};
}

QString XmlExportSubor(const QString& sSlovo, const QDate& dDen, const QString& sObdobie) {
  return SYS_Global->sExePath + QStringLiteral("XML/") + GetNazovDatabazy() + QLatin1Char('_') + sSlovo +
         QLatin1Char('_') + FormatDateTime(QStringLiteral("dd-mm-yyyy"), dDen) +
         (sObdobie.isEmpty() ? QString() : QLatin1Char('_') + sObdobie) + QStringLiteral(".xml");
}

void ZapisXml(QString& sSubor, const QStringList& aLines) {
  QByteArray aData;
  for (const QString& sLine : aLines)
    aData += sLine.toUtf8() + "\r\n";
  WriteRawFile(sSubor, aData);
}

bool ExportXml(QString& sSubor, const QStringList& aLines, const QString& sKod, int nMode) {
  ZapisXml(sSubor, aLines);
  return SpustiEDane(sKod, sSubor, nMode);
}
