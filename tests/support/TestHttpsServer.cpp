#include "support/TestHttpsServer.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <gtest/gtest.h>

namespace {

// Made once with openssl for tests only, valid from 2000 to 2100.
const char* const sCaPem = R"(-----BEGIN CERTIFICATE-----
MIIBZzCCAQygAwIBAgICEAAwCgYIKoZIzj0EAwIwGTEXMBUGA1UEAwwOS09MTUFS
IHRlc3QgQ0EwIBcNMDAwMTAxMDAwMDAwWhgPMjEwMDAxMDEwMDAwMDBaMBkxFzAV
BgNVBAMMDktPTE1BUiB0ZXN0IENBMFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAE
P9GnXHO7sIqMTez1Jo/YycDkxRH/eDQC5QnmLlsNrKgOUollZcWam50DMbrHhXKy
247iG6hfOMdAwFhuifW2cqNCMEAwDwYDVR0TAQH/BAUwAwEB/zAOBgNVHQ8BAf8E
BAMCAQYwHQYDVR0OBBYEFAaIdoRooCptDLbmWz3Yrm6hCsiEMAoGCCqGSM49BAMC
A0kAMEYCIQDWo7UMLmMcx2Nm3zgA59maEifXH6PCmth3Om4EgleQHgIhAInUCksv
AwoB0PQhGh2IClwpYUPNk4KC0/SFNyUzQ3pe
-----END CERTIFICATE-----
)";

const char* const sServerPem = R"(-----BEGIN CERTIFICATE-----
MIIBpDCCAUqgAwIBAgICEAEwCgYIKoZIzj0EAwIwGTEXMBUGA1UEAwwOS09MTUFS
IHRlc3QgQ0EwIBcNMDAwMTAxMDAwMDAwWhgPMjEwMDAxMDEwMDAwMDBaMBQxEjAQ
BgNVBAMMCTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABB7+Q6D5
CJ0r4F/XzuUm9oO3hiH4/V+hFpPYNTQHklRYfFbrDIh4Oo/jQR+3ttPdCildc/Nz
DwyfasbuTnTwqcajgYQwgYEwCQYDVR0TBAIwADAOBgNVHQ8BAf8EBAMCB4AwEwYD
VR0lBAwwCgYIKwYBBQUHAwEwDwYDVR0RBAgwBocEfwAAATAfBgNVHSMEGDAWgBQG
iHaEaKAqbQy25ls92K5uoQrIhDAdBgNVHQ4EFgQUkc5gH6VlRgWKxyyAGKR7tEdp
8v8wCgYIKoZIzj0EAwIDSAAwRQIhAPFvEV71OupUdhgAU88FqLNW4H4aW3vLRv6X
I8iWqHeFAiAZcijzfldA9caTqJkfwvMbc5ykTiODCExQR23CMZvUPQ==
-----END CERTIFICATE-----
)";

const char* const sServerKeyPem = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgIxURGsbYQQZmntYs
CHnd/FAnqOEar9HWVe1pf6vqVM6hRANCAAQe/kOg+QidK+Bf187lJvaDt4Yh+P1f
oRaT2DU0B5JUWHxW6wyIeDqP40Eft7bT3QopXXPzcw8Mn2rG7k508KnG
-----END PRIVATE KEY-----
)";

QSslCertificate TestCa() { return QSslCertificate(QByteArray(sCaPem), QSsl::Pem); }

} // namespace

THttpsServer::THttpsServer() {
  QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
  conf.setLocalCertificate(QSslCertificate(QByteArray(sServerPem), QSsl::Pem));
  conf.setPrivateKey(QSslKey(QByteArray(sServerKeyPem), QSsl::Ec, QSsl::Pem));
  conf.setPeerVerifyMode(QSslSocket::VerifyNone);
  server.setSslConfiguration(conf);
  EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
  QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [this] {
    while (QTcpSocket* pTcp = server.nextPendingConnection()) {
      auto* pSocket = qobject_cast<QSslSocket*>(pTcp);
      QObject::connect(pSocket, &QSslSocket::disconnected, pSocket, &QObject::deleteLater);
      QObject::connect(pSocket, &QSslSocket::readyRead, pSocket, [this, pSocket] {
        const QByteArray aRequest = pSocket->property("request").toByteArray() + pSocket->readAll();
        pSocket->setProperty("request", aRequest);
        if (Complete(aRequest))
          Answer(pSocket, aRequest);
      });
    }
  });
}

bool THttpsServer::Complete(const QByteArray& aRequest) {
  const qsizetype nHlavicka = aRequest.indexOf("\r\n\r\n");
  if (nHlavicka < 0)
    return false;
  // A request with a body is answered once the body announced has come.
  qsizetype nDlzka = 0;
  for (const QByteArray& sRiadok : aRequest.left(nHlavicka).split('\n'))
    if (sRiadok.toLower().startsWith("content-length:"))
      nDlzka = sRiadok.mid(15).trimmed().toLongLong();
  return aRequest.size() - nHlavicka - 4 >= nDlzka;
}

void THttpsServer::Route(const QByteArray& sPath, int nStatus, const QByteArray& aBody) {
  routes.insert(sPath, {nStatus, aBody});
}

QString THttpsServer::Url() const { return QStringLiteral("https://127.0.0.1:%1").arg(server.serverPort()); }

void THttpsServer::Answer(QSslSocket* pSocket, const QByteArray& aRequest) {
  const QByteArray sPath = aRequest.left(aRequest.indexOf("\r\n")).split(' ').value(1);
  aRequested.append(sPath);
  aRequests.append(aRequest);
  const auto [nStatus, aBody] = routes.value(sPath, {404, QByteArray("nenajdene")});
  if (nStatus == 0)
    return;
  pSocket->write("HTTP/1.1 " + QByteArray::number(nStatus) + " X\r\nContent-Type: " + sContentType + "\r\n" +
                 "Content-Length: " + QByteArray::number(aBody.size()) + "\r\nConnection: close\r\n\r\n" + aBody);
  pSocket->disconnectFromHost();
}

TTrustTestCa::TTrustTestCa() {
  QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
  conf.addCaCertificate(TestCa());
  QSslConfiguration::setDefaultConfiguration(conf);
}

TTrustTestCa::~TTrustTestCa() {
  QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
  QList<QSslCertificate> aCa = conf.caCertificates();
  aCa.removeAll(TestCa());
  conf.setCaCertificates(aCa);
  QSslConfiguration::setDefaultConfiguration(conf);
}
