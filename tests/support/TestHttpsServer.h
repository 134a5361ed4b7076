#pragma once
#include <QByteArray>
#include <QMap>
#include <QSslServer>
#include <QStringList>

// A small HTTPS/1.1 server on 127.0.0.1 for tests, with a certificate for
// 127.0.0.1 issued by the tests' own CA. Each path answers with its status and
// body; a path with status 0 is accepted but never answered; unknown paths get 404.
class THttpsServer {
public:
  THttpsServer();
  void Route(const QByteArray& sPath, int nStatus, const QByteArray& aBody);
  QString Url() const; // "https://127.0.0.1:<port>"
  QByteArrayList aRequested; // the paths asked for, in order
  QByteArrayList aRequests;  // the whole requests (head and body), in order
  QByteArray sContentType = "application/octet-stream"; // of every answer

private:
  static bool Complete(const QByteArray& aRequest);
  void Answer(QSslSocket* pSocket, const QByteArray& aRequest);
  QSslServer server;
  QMap<QByteArray, QPair<int, QByteArray>> routes;
};

// While it lives, TLS clients of this process trust the tests' CA (and the
// system's), so the server above is verified like any other.
class TTrustTestCa {
public:
  TTrustTestCa();
  ~TTrustTestCa();
  TTrustTestCa(const TTrustTestCa&) = delete;
  TTrustTestCa& operator=(const TTrustTestCa&) = delete;
};
