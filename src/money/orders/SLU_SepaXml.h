#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QXmlStreamWriter>

// The text of a SEPA file as lines: the XML declaration, then one line a tag, each
// level below the root indented by two more blanks, every line ended by CR LF. A
// value stands on the line of its element; a container's tags have lines of their
// own. The values are escaped by QXmlStreamWriter, once; all elements are in the
// namespace of the root.
class TSLU_SepaXml {
public:
  // Opens the root element sRoot in the default namespace sNamespace, with the
  // prefix xsi and xsi:schemaLocation sSchemaLocation.
  TSLU_SepaXml(const QString& sRoot, const QString& sNamespace, const QString& sSchemaLocation);
  void Otvor(const QString& sElement);
  void Zatvor();
  // The element named last in aCesta with its value, inside the containers named
  // before it, which are opened and closed around it.
  void Hodnota(const QStringList& aCesta, const QString& sHodnota);
  // An amount: the element with its currency in the attribute Ccy.
  void Suma(const QString& sElement, const QString& sMena, const QString& sSuma);
  // Closes what is open and gives the UTF-8 bytes (no byte-order mark). Raises
  // EKolmar when a value held a character that XML cannot carry.
  QByteArray Bajty();

private:
  void NovyRiadok();

  QString sText;
  QXmlStreamWriter xml;
  QString sNs;
  int nUroven = 0;
};
