/*
 * Asks the VIES service whether a VAT number is valid and returns its answer as a structure.
 * checkVat builds the envelope with Poziadavka, posts it, waits for the reply and hands the bytes
 * to Odpoved, which either fills the structure or raises EKolmar. The two envelope methods are
 * static and use no network, so they can be run on their own. A number that is not valid is an
 * ordinary result with bValid false, not an exception.
 */
#include "codelists/partners/CIS_CheckVatPort.h"

#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/runtime/SYS_Global.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <memory>

namespace {
// Elements are matched by this address and not by prefix, so the answer may use any prefix for the
// envelope.
const QString sSoap = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
} // namespace

TCIS_CheckVatPort::TCIS_CheckVatPort(const QString& sAdresaIn) : sAdresa(sAdresaIn) {
  const TSYS_Config config(SYS_Global->IniPath());
  if (sAdresa.isEmpty())
    sAdresa = config.File().ReadString(Ini::System, Ini::ViesServer, Ini::ViesServerDefault);
  // Read from the configuration even when the caller gives an address of its own.
  nTimeoutMs = config.TimeoutMs(Ini::ViesTimeout, Ini::ViesTimeoutDefault);
}

QByteArray TCIS_CheckVatPort::Poziadavka(const QString& sCountryCode, const QString& sVatNumber) {
  QByteArray a;
  QXmlStreamWriter xml(&a);
  xml.writeStartDocument();
  // Declared before the first element, so both prefixes are written on Envelope and apply to
  // everything inside it.
  xml.writeNamespace(sSoap, QStringLiteral("soapenv"));
  xml.writeNamespace(sNamespace, QStringLiteral("urn"));
  xml.writeStartElement(sSoap, QStringLiteral("Envelope"));
  xml.writeEmptyElement(sSoap, QStringLiteral("Header"));
  xml.writeStartElement(sSoap, QStringLiteral("Body"));
  xml.writeStartElement(sNamespace, QStringLiteral("checkVat"));
  // The writer escapes the text, so a "&" in the input goes out as "&amp;" and cannot break the
  // envelope.
  xml.writeTextElement(sNamespace, QStringLiteral("countryCode"), sCountryCode);
  xml.writeTextElement(sNamespace, QStringLiteral("vatNumber"), sVatNumber);
  // Also closes the elements still open: checkVat, Body and Envelope.
  xml.writeEndDocument();
  return a;
}

TCIS_CheckVatResponse TCIS_CheckVatPort::Odpoved(const QByteArray& aOdpoved) {
  QXmlStreamReader xml(aOdpoved);
  TCIS_CheckVatResponse r;
  bool bOdpoved = false, bBody = false;
  QString sFault;
  bool bFault = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
      continue;
    const QStringView sMeno = xml.name();
    if (xml.namespaceUri() == sSoap && sMeno == u"Body") {
      bBody = true;
    } else if (xml.namespaceUri() == sSoap && sMeno == u"Fault") {
      bFault = true;
    } else if (bFault && sMeno == u"faultstring") {
      // Matched without a namespace, because SOAP 1.1 leaves faultstring unqualified; the flag
      // limits it to text after a Fault.
      sFault = xml.readElementText();
    } else if (xml.namespaceUri() == sNamespace && sMeno == u"checkVatResponse") {
      bOdpoved = true;
    } else if (bOdpoved && xml.namespaceUri() == sNamespace) {
      const QString sText = xml.readElementText();
      if (sMeno == u"countryCode")
        r.sCountryCode = sText;
      else if (sMeno == u"vatNumber")
        r.sVatNumber = sText;
      else if (sMeno == u"requestDate")
        r.dRequestDate = QDate::fromString(sText.left(10), Qt::ISODate);
      else if (sMeno == u"valid")
        r.bValid = sText.trimmed() == QLatin1String("true") || sText.trimmed() == QLatin1String("1");
      else if (sMeno == u"name")
        r.sName = sText;
      else if (sMeno == u"address")
        r.sAddress = sText;
    }
  }
  // Malformed XML is reported first, since flags gathered from a broken text prove nothing. A
  // fault comes next, as it explains why there is no result. Well-formed XML of another kind, such
  // as an XHTML page, ends at the last check.
  if (xml.hasError())
    throw EKolmar(XmlErrorText(xml, QStringLiteral("v odpovedi systému VIES")));
  if (bFault)
    throw EKolmar(sFault);
  if (!bBody || !bOdpoved)
    throw EKolmar(QStringLiteral("Odpoveď systému VIES neobsahuje výsledok kontroly !"));
  return r;
}

TCIS_CheckVatResponse TCIS_CheckVatPort::checkVat(const QString& sCountryCode, const QString& sVatNumber) const {
  QNetworkAccessManager manager;
  QNetworkRequest request{QUrl(sAdresa)};
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml; charset=utf-8"));
  request.setRawHeader("SOAPAction", "\"\"");
  request.setTransferTimeout(nTimeoutMs);
  // Declared after the manager and so destroyed before it, which suits a reply that the manager
  // would otherwise delete as its child.
  const std::unique_ptr<QNetworkReply> pReply(manager.post(request, Poziadavka(sCountryCode, sVatNumber)));
  QEventLoop loop;
  QObject::connect(pReply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // A quit sent before exec would be lost, hence the test. The transfer time-out also ends in
  // finished, so a silent server cannot hold the loop for good. User input is held back while
  // waiting.
  if (!pReply->isFinished())
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  const QByteArray aOdpoved = pReply->readAll();
  // A fault comes with status 500 and its envelope; any other error has no answer to read.
  const int nStatus = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // Status 500 with a body goes on to Odpoved; status 404, or a time-out with no status (0),
  // raises the network error's text.
  if (pReply->error() != QNetworkReply::NoError && !(nStatus == 500 && !aOdpoved.isEmpty()))
    throw EKolmar(pReply->errorString());
  return Odpoved(aOdpoved);
}
