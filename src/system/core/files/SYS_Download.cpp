#include "system/core/files/SYS_Download.h"

#include "system/core/runtime/SYS_Global.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

#include <climits>

namespace {

// The start of a stream, enough to see its first line.
class TZaciatok {
public:
  void Add(const QByteArray& aBlock) {
    if (aHead.size() < nMax)
      aHead += aBlock.left(nMax - aHead.size());
  }
  const QByteArray& Head() const { return aHead; }

private:
  static constexpr qsizetype nMax = 4096;
  QByteArray aHead;
};

// The status-bar progress of one transfer: begun at the first announced size, in
// kilobytes when the bytes would not fit the bar, reset when the transfer ends.
class TPriebeh {
public:
  explicit TPriebeh(bool bZapnuty) : bZapnuty(bZapnuty && SYS_Global) {}
  ~TPriebeh() {
    if (bZaciaty)
      SYS_Global->EndProgress();
  }
  void Prijate(qint64 nPrijate, qint64 nCelkom) {
    if (!bZapnuty || nCelkom <= 0)
      return;
    if (!bZaciaty) {
      nDelitel = nCelkom > INT_MAX ? 1024 : 1;
      SYS_Global->BeginProgress(int(nCelkom / nDelitel));
      bZaciaty = true;
    }
    SYS_Global->SetPosition(int(nPrijate / nDelitel));
  }

private:
  bool bZapnuty;
  bool bZaciaty = false;
  qint64 nDelitel = 1;
};

} // namespace

bool JeStrankaHtml(const QByteArray& aZaciatok) {
  QByteArray s = aZaciatok.startsWith("\xEF\xBB\xBF") ? aZaciatok.mid(3) : aZaciatok; // a UTF-8 mark
  s = s.trimmed();
  const qsizetype nKoniec = s.indexOf('\n');
  s = (nKoniec >= 0 ? s.left(nKoniec) : s).trimmed().toLower();
  return s.startsWith("<!doctype html") || s.startsWith("<html");
}

bool DownloadFile(const QString& sAdresa, const QString& sSubor, int nTimeoutMs, QString* psChyba, bool bPriebeh) {
  const auto chyba = [psChyba](const QString& s) {
    if (psChyba)
      *psChyba = s;
    return false;
  };
  QSaveFile file(sSubor);
  if (!file.open(QIODevice::WriteOnly))
    return chyba(file.errorString());

  QNetworkAccessManager manager;
  QNetworkRequest request{QUrl(sAdresa)};
  request.setHeader(QNetworkRequest::UserAgentHeader,
                    QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  QNetworkReply* pReply = manager.get(request);
  TPriebeh priebeh(bPriebeh);
  QObject::connect(pReply, &QNetworkReply::downloadProgress,
                   [&priebeh](qint64 nPrijate, qint64 nCelkom) { priebeh.Prijate(nPrijate, nCelkom); });

  TZaciatok zaciatok;
  QString sChybaZapisu;
  const auto copy = [&] {
    const QByteArray aBlock = pReply->readAll();
    zaciatok.Add(aBlock);
    if (sChybaZapisu.isEmpty() && file.write(aBlock) != aBlock.size()) {
      sChybaZapisu = file.errorString();
      pReply->abort();
    }
  };
  QObject::connect(pReply, &QNetworkReply::readyRead, copy);

  QEventLoop loop;
  bool bCasVyprsal = false;
  QObject::connect(pReply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QTimer::singleShot(nTimeoutMs, pReply, [pReply, &bCasVyprsal] {
    bCasVyprsal = true;
    pReply->abort();
  });
  if (!pReply->isFinished())
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (pReply->isOpen())
    copy();

  const int nStatus = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  QString sChyba;
  if (!sChybaZapisu.isEmpty())
    sChyba = sChybaZapisu;
  else if (bCasVyprsal)
    sChyba = QStringLiteral("Server neodpovedal do %1 ms !").arg(nTimeoutMs);
  else if (pReply->error() != QNetworkReply::NoError)
    sChyba = pReply->errorString();
  else if (nStatus != 200)
    sChyba = QStringLiteral("Server odpovedal stavom HTTP %1 !").arg(nStatus);
  else if (JeStrankaHtml(zaciatok.Head()))
    sChyba = QStringLiteral("Server poslal namiesto súboru stránku HTML !");
  delete pReply;
  if (!sChyba.isEmpty()) {
    file.cancelWriting();
    return chyba(sChyba);
  }
  if (!file.commit())
    return chyba(file.errorString());
  return true;
}
