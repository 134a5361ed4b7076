/*
 * Fetches an address with an HTTP GET and streams the answer into a QSaveFile, so the target file
 * changes only at the final commit. Each block goes both to the file and to the first-line
 * collector, while a local event loop waits for the reply to finish, fail or be aborted by the
 * timer.
 */
#include "system/core/SYS_Download.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

namespace {

// Collects the first line of a stream (up to CR or LF) from its blocks.
class TFirstLine {
public:
  void Add(const QByteArray& aBlock) {
    if (bDone)
      return;
    const qsizetype nLf = aBlock.indexOf('\n');
    const qsizetype nCr = aBlock.indexOf('\r');
    // Takes the earlier of the two line ends: in "ab\r\ncd" CR is at 2 and LF at 3, so the line is
    // "ab".
    const qsizetype nEnd = nCr >= 0 && (nLf < 0 || nCr < nLf) ? nCr : nLf;
    bDone = nEnd >= 0;
    aLine += bDone ? aBlock.left(nEnd) : aBlock;
  }
  const QByteArray& Line() const { return aLine; }

private:
  QByteArray aLine;
  bool bDone = false;
};

} // namespace

bool DownloadFile(const QString& sAdresa, const QString& sSubor, int nTimeoutMs) {
  QSaveFile file(sSubor);
  if (!file.open(QIODevice::WriteOnly))
    return false;

  QNetworkAccessManager manager;
  QNetworkRequest request{QUrl(sAdresa)};
  request.setHeader(QNetworkRequest::UserAgentHeader,
                    QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  QNetworkReply* pReply = manager.get(request);

  TFirstLine firstLine;
  bool bWritten = true;
  const auto copy = [&] {
    const QByteArray aBlock = pReply->readAll();
    firstLine.Add(aBlock);
    if (file.write(aBlock) != aBlock.size()) {
      bWritten = false;
      pReply->abort();
    }
  };
  QObject::connect(pReply, &QNetworkReply::readyRead, copy);

  QEventLoop loop;
  QObject::connect(pReply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // The reply is the timer's context, so deleting it cancels a pending abort.
  QTimer::singleShot(nTimeoutMs, pReply, &QNetworkReply::abort);
  // A reply already finished would never quit the loop.
  if (!pReply->isFinished())
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  // Picks up bytes that arrived after the last readyRead.
  if (pReply->isOpen())
    copy();

  const bool bOk = bWritten && pReply->error() == QNetworkReply::NoError &&
                   pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200 &&
                   !firstLine.Line().contains("HTML");
  delete pReply;
  if (!bOk) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}
