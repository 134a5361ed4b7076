#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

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
  // The host of the tax authority's form schemas, whose addresses name the
  // namespaces of the files that declare one (the control statement's).
  QString sFormulareHost = QStringLiteral("ekr.financnasprava.sk");
};

TEDaneSettings& EDaneSettings();

// Hands an exported file to the e-filing client. nMode 0: the tax portal in the
// browser; 1: the Java edition through the launcher at SYS_Global->sDLauncher2Path;
// any other: only tells the user which file to send. Never raises.
bool SpustiEDane(const QString& sKod, const QString& sSubor, int nMode);

// One choice of what to do with a written statutory file, with its SpustiEDane mode.
struct TEDaneVolba {
  QString sNazov;
  int nMode;
};
// The choices offered, in the order of their modes: the tax portal in the browser
// (mode 0, in place of the tax authority's Windows client, which has no Linux
// edition), the Java edition of the e-filing client and the file only.
QList<TEDaneVolba> EDaneVolby();
// The mode chosen first: the Java edition.
inline constexpr int nEDanePredvolba = 1;

// The file of a statutory export: the program folder's XML folder, the client
// database's short name, "_", sSlovo, "_", the day as dd-mm-yyyy, "_" and sObdobie
// when given (the period and kind of a VAT file: "2024M11_R"), and ".xml".
QString XmlExportSubor(const QString& sSlovo, const QDate& dDen, const QString& sObdobie = {});
// The lines, each ended by CR LF, written as UTF-8 without a byte-order mark by
// WriteRawFile (sSubor becomes the path written). Raises EKolmar when the file
// cannot be written.
void ZapisXml(QString& sSubor, const QStringList& aLines);
// The end of every statutory XML export handed to e-filing: the lines, each ended by CR LF, written
// as UTF-8 without a byte-order mark by WriteRawFile (sSubor becomes the path
// written), then handed to SpustiEDane with the form code and the mode; its result.
// Raises EKolmar when the file cannot be written, before anything is started.
bool ExportXml(QString& sSubor, const QStringList& aLines, const QString& sKod, int nMode);
