#pragma once
#include <QString>

// Addresses and the launcher's application identifier used by the e-filing
// hand-off; defaults until they are read from the settings.
struct TEDaneSettings {
  // Opened in the browser for mode 0 (the tax authority's desktop client has no
  // Linux edition); "|KOD|" and "|SUBOR|" in it are replaced by the form code and
  // the file.
  QString sPortalAdresa = QStringLiteral("https://www.financnasprava.sk/sk/elektronicke-sluzby");
  // Where the D.Suite package is offered, and its installer.
  QString sDSuiteAdresa = QStringLiteral("https://www.slovensko.sk");
  QString sDSuiteInstalacia = QStringLiteral("https://www.slovensko.sk/sk/na-stiahnutie");
  // The launcher's identifier of the tax authority's Java e-filing application.
  QString sLauncherAplikacia = QStringLiteral("sk.financnasprava.edane");
};

TEDaneSettings& EDaneSettings();

// Hands an exported file to the e-filing client. nMode 0: the tax portal in the
// browser; 1: the Java edition through the launcher at SYS_Global->sDLauncher2Path;
// any other: only tells the user which file to send. Never raises.
bool SpustiEDane(const QString& sKod, const QString& sSubor, int nMode);
