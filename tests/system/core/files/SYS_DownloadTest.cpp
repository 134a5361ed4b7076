/*
 * Runs DownloadFile against a small HTTP server in the same process and checks its result, the
 * reason it gives, the target file and the progress steps. One table of routes drives both sides:
 * the server looks up its answer there, and the first test walks the same rows for the expected
 * outcome. The server has no thread of its own, so its handlers run only while an event loop turns
 * in the test's thread during the download.
 */
#include "support/ProgressRecorder.h"
#include "system/core/files/SYS_Download.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A row with bOk false and an empty sChyba expects the network client's own message, which is then
// only searched for "server replied".
struct TRoute {
  const char* sPath;
  int nStatus; // 0: the server never answers
  const char* sBody;
  bool bOk;
  const char* sChyba = ""; // the reason given, when it is the system's own
};

const char* const sHtml = "Server poslal namiesto súboru stránku HTML !";

// Every answer goes out as text/plain, so a page can be told from a file only by its content. The
// refused pages vary the case of the doctype, leave it out, or put a byte order mark and blanks
// before the tag.
const TRoute aRoutes[] = {
    {"/kurzy.xml", 200, "<?xml version=\"1.0\"?>\r\n<Cube rate=\"1.0\"/>\r\n", true},
    {"/chyba", 200, "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n<html><body>Chyba</body></html>\r\n", false,
     sHtml},
    {"/male", 200, "<!doctype html>\n<html><body>ok</body></html>\n", false, sHtml},
    {"/zmiesane", 200, "<!DocType Html>\n<html><body>ok</body></html>\n", false, sHtml},
    {"/bez", 200, "<HTML lang=\"sk\"><head></head><body>Prihlásenie</body></HTML>", false, sHtml},
    {"/bom", 200, "\xEF\xBB\xBF\r\n  <html>\n<body>ok</body></html>\n", false, sHtml},
    {"/druhy", 200, "kurzy\nHTML\n", true}, // the word only on the second line
    {"/slovo", 200, "kurzy HTML a XML\n", true}, // no document opens
    {"/nie", 404, "nenajdene", false},
    {"/server", 500, "", false},
    {"/ticho", 0, "", false, "Server neodpovedal do 1500 ms !"},
};

// A small HTTP/1.1 server on 127.0.0.1 that answers each path of aRoutes.
class THttpServer {
public:
  THttpServer() {
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
      // One signal may stand for several waiting connections, so the queue is emptied each time.
      while (QTcpSocket* pSocket = server.nextPendingConnection())
        Serve(pSocket);
    });
  }
  QString Url(const char* sPath) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(QLatin1String(sPath));
  }
  QByteArray sUserAgent;

private:
  void Serve(QTcpSocket* pSocket) {
    QObject::connect(pSocket, &QTcpSocket::disconnected, pSocket, &QObject::deleteLater);
    // A request may arrive in pieces. They are gathered in a property of the socket, and the
    // answer waits for the blank line that ends the headers.
    QObject::connect(pSocket, &QTcpSocket::readyRead, pSocket, [this, pSocket] {
      const QByteArray aRequest = pSocket->property("request").toByteArray() + pSocket->readAll();
      pSocket->setProperty("request", aRequest);
      if (aRequest.contains("\r\n\r\n"))
        Answer(pSocket, aRequest);
    });
  }

  void Answer(QTcpSocket* pSocket, const QByteArray& aRequest) {
    const QList<QByteArray> aLines = aRequest.split('\n');
    // Header names are matched in any case. The 11 characters of "user-agent:" are cut off, and
    // trimming also drops the '\r' left by splitting at '\n'.
    for (const QByteArray& sLine : aLines)
      if (sLine.toLower().startsWith("user-agent:"))
        sUserAgent = sLine.mid(11).trimmed();
    // "GET /male HTTP/1.1" gives "/male". A malformed line gives an empty path, which matches no
    // route.
    const QByteArray sPath = aLines.value(0).split(' ').value(1);
    for (const TRoute& route : aRoutes) {
      if (sPath != route.sPath)
        continue;
      // The connection stays open without a byte sent, so only the client's own time limit can end
      // the wait.
      if (route.nStatus == 0)
        return;
      const QByteArray aBody(route.sBody);
      pSocket->write("HTTP/1.1 " + QByteArray::number(route.nStatus) + " X\r\nContent-Type: text/plain\r\n" +
                     "Content-Length: " + QByteArray::number(aBody.size()) + "\r\nConnection: close\r\n\r\n" +
                     aBody);
      // The socket closes only after the bytes written above have gone out.
      pSocket->disconnectFromHost();
    }
  }

  QTcpServer server;
};

} // namespace

TEST(SYS_Download, KeepsOnlyGoodFiles) {
  THttpServer server;
  QTemporaryDir dir;
  for (const TRoute& route : aRoutes) {
    // Each route gets a folder of its own, "/male" the folder "male", so whatever a failed
    // download leaves there can be put down to that route.
    const QString sFolder = dir.filePath(QString::fromLatin1(route.sPath).mid(1));
    ASSERT_TRUE(QDir().mkpath(sFolder));
    const QString sFile = sFolder + QStringLiteral("/kurzy.xml");
    QString sChyba;
    EXPECT_EQ(DownloadFile(server.Url(route.sPath), sFile, 1500, &sChyba), route.bOk) << route.sPath;
    if (route.bOk)
      EXPECT_TRUE(sChyba.isEmpty()) << route.sPath;
    else if (*route.sChyba)
      EXPECT_EQ(sChyba, QString::fromUtf8(route.sChyba)) << route.sPath;
    else // the network client's own words, naming the answer
      EXPECT_TRUE(sChyba.contains(QStringLiteral("server replied"))) << route.sPath << " " << sChyba.toStdString();
    if (route.bOk) {
      QFile file(sFile);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << route.sPath;
      EXPECT_EQ(file.readAll(), QByteArray(route.sBody)) << route.sPath;
    } else {
      // Hidden entries count too, so a partial file under a temporary name would fail this as
      // well.
      EXPECT_TRUE(QDir(sFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
          << route.sPath;
    }
  }
  // The agent is noted before the route is looked up, so even the request that gets no answer sets
  // it. The value compared is that of the last request.
  EXPECT_EQ(server.sUserAgent, QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8());
}

TEST(SYS_Download, FailureKeepsTheOldFile) {
  // Listening for a moment yields a free port number; once closed, nothing answers there and the
  // connection is refused.
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const quint16 nPort = closed.serverPort();
  closed.close();
  QTemporaryDir dir;
  const QString sFile = dir.filePath(QStringLiteral("a.xml"));
  QFile old(sFile);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("stary");
  old.close();

  EXPECT_FALSE(DownloadFile(QStringLiteral("http://127.0.0.1:%1/a.xml").arg(nPort), sFile, 1500));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("stary"));
  // The old file must be the only one, with no temporary file beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}


// The bar is begun with the announced size, follows the bytes and is reset; a
// download that fails resets it too, and without the option it is left alone.
TEST(SYS_Download, ProgressInTheStatusBar) {
  THttpServer server;
  QTemporaryDir dir;
  TProgressRecorder panel;
  const int nVelkost = int(qstrlen(aRoutes[0].sBody));
  EXPECT_TRUE(DownloadFile(server.Url("/kurzy.xml"), dir.filePath(QStringLiteral("a.xml")), 1500, nullptr, true));
  // At least a begin, one position and the end are needed; the assertion also keeps first() and
  // mid() below within the list.
  ASSERT_GE(panel.aKroky.size(), 3) << panel.aKroky.join(u' ').toStdString();
  EXPECT_EQ(panel.aKroky.first(), QStringLiteral("B%1").arg(nVelkost));
  EXPECT_EQ(panel.aKroky.mid(panel.aKroky.size() - 2), QStringList({QStringLiteral("P%1").arg(nVelkost), QStringLiteral("E")}));
  panel.aKroky.clear();
  // This answer arrives whole with status 200 and is refused for its content, so the bar has to be
  // reset on that path too.
  EXPECT_FALSE(DownloadFile(server.Url("/male"), dir.filePath(QStringLiteral("b.xml")), 1500, nullptr, true));
  ASSERT_FALSE(panel.aKroky.isEmpty());
  EXPECT_EQ(panel.aKroky.last(), QStringLiteral("E"));
  panel.aKroky.clear();
  EXPECT_TRUE(DownloadFile(server.Url("/kurzy.xml"), dir.filePath(QStringLiteral("c.xml")), 1500));
  EXPECT_TRUE(panel.aKroky.isEmpty());
}
