/*
 * Builds the element tree in one pass over a stream reader, with a stack of pointers from the root
 * down to the element now open. A start tag pushes, an end tag pops, and text goes to the top.
 */
#include "system/core/files/SYS_XmlStrom.h"

#include "system/core/files/SYS_FileRoutines.h"

#include <QXmlStreamReader>

const TSYS_XmlUzol* TSYS_XmlUzol::Prve(const QString& sDieta) const {
  for (const TSYS_XmlUzol& u : aDeti)
    if (u.sMeno == sDieta)
      return &u;
  return nullptr;
}

QList<const TSYS_XmlUzol*> TSYS_XmlUzol::Vsetky(const QString& sDieta) const {
  QList<const TSYS_XmlUzol*> a;
  for (const TSYS_XmlUzol& u : aDeti)
    if (u.sMeno == sDieta)
      a << &u;
  return a;
}

TSYS_XmlUzol TSYS_XmlUzol::Citaj(const QByteArray& aData, const QString& sSubor) {
  QXmlStreamReader xml(aData);
  TSYS_XmlUzol koren;
  QList<TSYS_XmlUzol*> aCesta{&koren};
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isDTD())
      throw TDTD{};
    if (xml.isStartElement()) {
      // Appending may move the siblings in memory, but none of them is on the stack while their
      // parent is its top.
      aCesta.last()->aDeti.append(TSYS_XmlUzol{xml.name().toString(), {}, {}});
      aCesta << &aCesta.last()->aDeti.last();
    } else if (xml.isEndElement()) {
      aCesta.removeLast();
    } else if (xml.isCharacters() && aCesta.size() > 1) {
      aCesta.last()->sText += xml.text();
    }
  }
  // A syntax error also ends the loop, so it is detected here, before the partial tree could be
  // returned.
  CheckXmlFile(xml, sSubor);
  return koren;
}
