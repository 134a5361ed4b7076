/*
 * Checks DownloadFile against a local HTTP server that plays a table of good, bad and silent
 * answers. The server lives in the test's own thread, so it answers only while the download
 * processes events. One test walks the table and looks at what is left on disk, the other points
 * at a closed port and expects the old file untouched.
 */
#include "system/core/SYS_Download.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TRoute {
  const char* sPath;
  int nStatus; // 0: the server never answers
  const char* sBody;
  bool bOk;
};

const TRoute aRoutes[] = {
    {"/kurzy.xml", 200, "<?xml version=\"1.0\"?>\r\n<Cube rate=\"1.0\"/>\r\n", true},
    {"/chyba", 200, "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n<html><body>Chyba</body></html>\r\n", false},
    {"/male", 200, "<!doctype html>\n<html><body>ok</body></html>\n", true},
    {"/druhy", 200, "kurzy\nHTML\n", true}, // the word only on the second line
    {"/nie", 404, "nenajdene", false},
    {"/server", 500, "", false},
    {"/ticho", 0, "", false},
};

// A small HTTP/1.1 server on 127.0.0.1 that answers each path of aRoutes.
class THttpServer {
public:
  THttpServer() {
    // No port is given, so the system picks a free one, which Url() reads back.
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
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
    QObject::connect(pSocket, &QTcpSocket::readyRead, pSocket, [this, pSocket] {
      // A request may arrive in pieces, so the bytes are gathered in a property of the socket
      // until the blank line that ends the headers.
      const QByteArray aRequest = pSocket->property("request").toByteArray() + pSocket->readAll();
      pSocket->setProperty("request", aRequest);
      if (aRequest.contains("\r\n\r\n"))
        Answer(pSocket, aRequest);
    });
  }

  void Answer(QTcpSocket* pSocket, const QByteArray& aRequest) {
    const QList<QByteArray> aLines = aRequest.split('\n');
    for (const QByteArray& sLine : aLines)
      if (sLine.toLower().startsWith("user-agent:"))
        sUserAgent = sLine.mid(11).trimmed();
    // "GET /kurzy.xml HTTP/1.1" split at spaces gives the path at index 1; value() yields an empty
    // array for a malformed line instead of asserting.
    const QByteArray sPath = aLines.value(0).split(' ').value(1);
    for (const TRoute& route : aRoutes) {
      if (sPath != route.sPath)
        continue;
      // The socket stays open without a reply, so the client has to give up by its own time limit.
      if (route.nStatus == 0)
        return;
      const QByteArray aBody(route.sBody);
      pSocket->write("HTTP/1.1 " + QByteArray::number(route.nStatus) + " X\r\nContent-Type: text/plain\r\n" +
                     "Content-Length: " + QByteArray::number(aBody.size()) + "\r\nConnection: close\r\n\r\n" +
                     aBody);
      // Pending bytes are still sent before the socket closes, and its disconnected signal then
      // deletes it.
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
    // Each route gets a folder of its own, named by its path without the slash, so leftovers of
    // one download cannot be mistaken for another's.
    const QString sFolder = dir.filePath(QString::fromLatin1(route.sPath).mid(1));
    ASSERT_TRUE(QDir().mkpath(sFolder));
    const QString sFile = sFolder + QStringLiteral("/kurzy.xml");
    EXPECT_EQ(DownloadFile(server.Url(route.sPath), sFile, 1500), route.bOk) << route.sPath;
    if (route.bOk) {
      QFile file(sFile);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << route.sPath;
      EXPECT_EQ(file.readAll(), QByteArray(route.sBody)) << route.sPath;
    } else {
      // Hidden entries count too, so a partial file left under any name fails the check.
      EXPECT_TRUE(QDir(sFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
          << route.sPath;
    }
  }
  // The server keeps the last User-Agent it received; it must be the file name of the running test
  // program.
  EXPECT_EQ(server.sUserAgent, QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8());
}

TEST(SYS_Download, FailureKeepsTheOldFile) {
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const quint16 nPort = closed.serverPort();
  // Listening and closing again yields a port number where a connection should be refused.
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
  // One file means that just a.xml is there, with no temporary file beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}
