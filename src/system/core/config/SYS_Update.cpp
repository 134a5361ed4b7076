#include "system/core/config/SYS_Update.h"

#include "system/core/config/SYS_Config.h"
#include "system/core/files/SYS_Download.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/files/SYS_Process.h"
#include "system/core/runtime/SYS_Prompter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QUrl>

bool bJeAktualizacia = false;

namespace {

// The folder of this program version on the update server.
const QString sServerFolder = QStringLiteral("/_private/2026/");
const QString sVersionList = QStringLiteral("history.log");
const QString sDigestSuffix = QStringLiteral(".sha256");
const QString sUpgradeFolder = QStringLiteral("KolmarUpgrade");

const QString sOtazka = QStringLiteral(
    "Nasledujúca činnosť vykoná aktualizáciu programu z Internetu (pri pomalšom pripojení to môže trvať aj "
    "niekoľko minút).\r\rSkutočne chcete pokračovať ?");
const QString sBezZoznamu = QStringLiteral(
    "Chyba pri sťahovaní informácie o nových verziách, pravdepodobne nemáte aktívne pripojenie na internet !");
const QString sPoslednaVerzia =
    QStringLiteral("Na počítači sa nachádza posledná verzia programu, aktualizácia nie je potrebná.");
const QString sNeuspesneStiahnutie = QStringLiteral("Sťahovanie novej verzie z internetu nebolo úspešné !");
const QString sNeuspesnaAktualizacia = QStringLiteral("Aktualizácia nebola úspešná, chybové hlásenie: \r\r");

TUpgradeWindowFactory& WindowFactory() {
  static TUpgradeWindowFactory fFactory;
  return fFactory;
}

QString ReadSystem(const QString& sKey, const QString& sDefault) {
  return TIniFile(SYS_Global->IniPath()).ReadString(Ini::System, sKey, sDefault);
}

// The address of a file on the update server; raises EKolmar when the server is
// not set or is not reached over HTTPS.
QUrl ServerUrl(const QString& sPath) {
  QString sServer = ReadSystem(Ini::UpdateServer, QString()).trimmed();
  if (sServer.isEmpty())
    throw EKolmar(QStringLiteral("Adresa servera aktualizácií nie je nastavená (kolmarx.ini, [System] UpdateServer)."));
  while (sServer.endsWith(QLatin1Char('/')))
    sServer.chop(1);
  const QUrl url(sServer + sPath);
  if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
      url.host().isEmpty())
    throw EKolmar(QStringLiteral("Server aktualizácií musí mať adresu začínajúcu \"https://\" (teraz \"%1\").")
                      .arg(sServer));
  return url;
}

// The lines of a UTF-8 text; CR LF, LF and a lone CR each end a line, and a final
// line break adds no empty line.
QStringList SplitLines(const QByteArray& aData) {
  QString s = QString::fromUtf8(aData);
  if (s.startsWith(QChar(0xFEFF)))
    s.remove(0, 1);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList aLines = s.split(QLatin1Char('\n'));
  if (aLines.last().isEmpty())
    aLines.removeLast();
  return aLines;
}

// The digest of a ".sha256" file: its first word, when that is 64 hexadecimal digits.
QByteArray PublishedDigest(const QByteArray& aFile) {
  static const QRegularExpression reHex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
  const QString sWord = QString::fromLatin1(aFile).simplified().section(QLatin1Char(' '), 0, 0);
  return reHex.match(sWord).hasMatch() ? sWord.toLower().toLatin1() : QByteArray();
}

} // namespace

void SetUpgradeWindowFactory(TUpgradeWindowFactory fFactory) { WindowFactory() = std::move(fFactory); }

QString InstallerName() {
  return TSYS_Global::IsApp64Bit() ? QStringLiteral("upgradex64.exe") : QStringLiteral("upgradex.exe");
}

QString InstallerPath() { return SYS_Global->sExePath + sUpgradeFolder + QLatin1Char('/') + InstallerName(); }

TVersionList ParseVersionList(const QStringList& aLines) {
  TVersionList list;
  if (aLines.isEmpty())
    return list;
  const QString& sFirst = aLines.first();
  const QString sVersion = sFirst.size() >= 2 ? sFirst.mid(1, sFirst.size() - 2).trimmed() : QString();
  if (sVersion.size() < 7)
    return list;
  list.nVerzia = TSYS_Global::VersionToInt(sVersion);
  list.bPlatna = true;
  list.aZmeny.append(QStringLiteral("Verzia ") + TSYS_Global::IntToVersion(list.nVerzia));
  for (qsizetype i = 1; i < aLines.size(); ++i) {
    const QString& sLine = aLines[i];
    list.aZmeny.append(sLine.startsWith(QLatin1Char('['))
                           ? QStringLiteral("Verzia ") + sLine.mid(1, std::max<qsizetype>(sLine.size() - 2, 0))
                           : sLine);
  }
  return list;
}

QByteArray DownloadUpdateFile(const QString& sPath, const TDownloadProgress& fProgress) {
  const QUrl url = ServerUrl(sPath);
  const int nTimeoutMs = TSYS_Config(SYS_Global->IniPath()).TimeoutMs(Ini::UpdateTimeout, Ini::UpdateTimeoutDefault);

  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::UserAgentHeader,
                    QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  // Without a byte for this long the request is given up.
  request.setTransferTimeout(nTimeoutMs);
  QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
  ssl.setProtocol(QSsl::TlsV1_2OrLater);
  ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
  request.setSslConfiguration(ssl);

  QNetworkAccessManager manager;
  std::unique_ptr<QNetworkReply> pReply(manager.get(request));
  if (fProgress)
    QObject::connect(pReply.get(), &QNetworkReply::downloadProgress, pReply.get(),
                     [&fProgress](qint64 nReceived, qint64 nTotal) { fProgress(nReceived, nTotal); });
  QEventLoop loop;
  QObject::connect(pReply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  if (!pReply->isFinished())
    loop.exec(QEventLoop::ExcludeUserInputEvents);

  if (pReply->error() == QNetworkReply::OperationCanceledError)
    throw EKolmar(QStringLiteral("Server aktualizácií neodpovedal do %1 s (%2).").arg(nTimeoutMs / 1000).arg(url.toString()));
  if (pReply->error() != QNetworkReply::NoError)
    throw EKolmar(pReply->errorString());
  const int nStatus = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (nStatus != 200)
    throw EKolmar(QStringLiteral("Server aktualizácií vrátil pre %1 stav HTTP %2.").arg(url.toString()).arg(nStatus));
  const QByteArray aData = pReply->readAll();
  if (JeStrankaHtml(aData))
    throw EKolmar(QStringLiteral("Server aktualizácií vrátil pre %1 stránku HTML namiesto súboru.").arg(url.toString()));
  return aData;
}

void DownloadInstaller(const TDownloadProgress& fProgress) {
  const QString sName = InstallerName();
  const QString sPath = InstallerPath();
  // Whatever goes wrong, no earlier installer stays to be started in its place.
  const auto fail = [&sPath](const QString& sText) {
    QFile::remove(sPath);
    throw EKolmar(sText);
  };
  const auto downloadError = [](const QString& sFile) {
    return QStringLiteral("Chyba pri sťahovaní súboru \"%1\" !").arg(sFile);
  };

  QByteArray aDigestFile, aInstaller;
  try {
    aDigestFile = DownloadUpdateFile(sServerFolder + sName + sDigestSuffix);
  } catch (const EKolmar&) {
    fail(downloadError(sName + sDigestSuffix));
  }
  try {
    aInstaller = DownloadUpdateFile(sServerFolder + sName, fProgress);
  } catch (const EKolmar&) {
    fail(downloadError(sName));
  }

  const QByteArray aDigest = PublishedDigest(aDigestFile);
  if (aDigest.isEmpty() || QCryptographicHash::hash(aInstaller, QCryptographicHash::Sha256).toHex() != aDigest)
    fail(QStringLiteral("Stiahnutý súbor \"%1\" nezodpovedá kontrolnému súčtu SHA-256 zverejnenému na serveri "
                        "aktualizácií. Súbor bol odstránený a inštalácia sa nespustí !")
             .arg(sName));

  QDir().mkpath(QFileInfo(sPath).absolutePath());
  QSaveFile file(sPath);
  if (!file.open(QIODevice::WriteOnly) || file.write(aInstaller) != aInstaller.size() || !file.commit())
    fail(downloadError(sName));
  // Executable only now that the digest matched; for this user alone.
  if (!QFile::setPermissions(sPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                                        QFile::WriteUser | QFile::ExeUser))
    fail(downloadError(sName));
}

bool UpdateProgram(bool bSilent) {
  TSYS_Global& g = *SYS_Global;
  if (bSilent) {
    if (ReadSystem(Ini::KontrolaVerzie, QStringLiteral("1")) != QLatin1String("1"))
      return true;
    // Without an update server there is nothing to check at start.
    if (ReadSystem(Ini::UpdateServer, QString()).trimmed().isEmpty())
      return true;
  }
  try {
    if (!bSilent && SYS_Prompter().Question(sOtazka, false, TAnswer::Yes) != TAnswer::Yes)
      return true;
    QDir().mkpath(g.sExePath + sUpgradeFolder);

    QStringList aLines;
    try {
      aLines = SplitLines(DownloadUpdateFile(sServerFolder + sVersionList));
    } catch (const EKolmar& e) {
      SYS_Error->SetWarning(e.Text());
    }
    if (aLines.isEmpty()) {
      if (!bSilent)
        SYS_Error->SetInfo(sBezZoznamu);
      return true;
    }
    const TVersionList list = ParseVersionList(aLines);
    if (!list.bPlatna) {
      if (!bSilent)
        SYS_Error->SetInfo(sPoslednaVerzia);
      return true;
    }
    const bool bNovsia = list.nVerzia > g.nExeVersion;
    if (bSilent && !bNovsia)
      return true;

    if (!WindowFactory())
      throw EKolmar(QStringLiteral("Okno aktualizácie programu nie je k dispozícii."));
    const std::unique_ptr<TSYS_UpgradeWindow> pWindow = WindowFactory()();
    pWindow->SetChanges(list.aZmeny);
    const bool bOk = pWindow->Execute();
    if (bOk) {
      const QString sInstaller = InstallerPath();
      if (!pWindow->AktualizaciaOK() || !QFileInfo::exists(sInstaller)) {
        SYS_Error->SetFail(sNeuspesneStiahnutie);
        return true;
      }
      if (StartProcess(sInstaller, {}) == 0)
        throw EKolmar(QStringLiteral("Inštalačný program \"%1\" sa nepodarilo spustiť.").arg(sInstaller));
      return false;
    }
    if (bNovsia)
      bJeAktualizacia = true;
    return true;
  } catch (const EAbort&) {
    return true;
  } catch (...) {
    SYS_Error->SetFail(sNeuspesnaAktualizacia + ExceptionText(std::current_exception()));
    return true;
  }
}
