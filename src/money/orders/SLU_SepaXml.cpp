/*
 * Writes indented XML through QXmlStreamWriter by putting a line break and its blanks in as
 * character data before a tag. nUroven counts the open elements, the root included, and sets the
 * indentation, so Otvor and Zatvor have to be paired; Bajty closes what is still open and comes
 * last.
 */
#include "money/orders/SLU_SepaXml.h"

#include "system/core/runtime/SYS_Error.h"

namespace {
const QString sKoniecRiadku = QStringLiteral("\r\n");
const QString sXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
} // namespace

TSLU_SepaXml::TSLU_SepaXml(const QString& sRoot, const QString& sNamespace, const QString& sSchemaLocation)
    : sText(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>")), xml(&sText), sNs(sNamespace) {
  // Declared before an element is open, both namespaces are attached to the next one, the root.
  xml.writeDefaultNamespace(sNs);
  xml.writeNamespace(sXsi, QStringLiteral("xsi"));
  NovyRiadok();
  xml.writeStartElement(sNs, sRoot);
  xml.writeAttribute(sXsi, QStringLiteral("schemaLocation"), sSchemaLocation);
  ++nUroven;
}

void TSLU_SepaXml::Otvor(const QString& sElement) {
  NovyRiadok();
  xml.writeStartElement(sNs, sElement);
  ++nUroven;
}

// aCesta must not be empty, as last() needs an element.
void TSLU_SepaXml::Hodnota(const QStringList& aCesta, const QString& sHodnota) {
  for (qsizetype i = 0; i + 1 < aCesta.size(); ++i)
    Otvor(aCesta[i]);
  NovyRiadok();
  xml.writeTextElement(sNs, aCesta.last(), sHodnota);
  for (qsizetype i = 0; i + 1 < aCesta.size(); ++i)
    Zatvor();
}

void TSLU_SepaXml::Suma(const QString& sElement, const QString& sMena, const QString& sSuma) {
  NovyRiadok();
  xml.writeStartElement(sNs, sElement);
  xml.writeAttribute(QStringLiteral("Ccy"), sMena);
  xml.writeCharacters(sSuma);
  xml.writeEndElement();
}

void TSLU_SepaXml::Zatvor() {
  // Lowered first, so that the end tag stands under its start tag.
  --nUroven;
  NovyRiadok();
  xml.writeEndElement();
}

QByteArray TSLU_SepaXml::Bajty() {
  while (nUroven > 0)
    Zatvor();
  if (xml.hasError())
    throw EKolmar(QStringLiteral("Údaje príkazu obsahujú riadiace znaky, ktoré XML súbor nedovoľuje !"));
  return (sText + sKoniecRiadku).toUtf8();
}

void TSLU_SepaXml::NovyRiadok() { xml.writeCharacters(sKoniecRiadku + QString(2 * nUroven, QLatin1Char(' '))); }
