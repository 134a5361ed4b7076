#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// An XML file read whole as a tree of its elements, for the exchange files whose
// elements carry their values as text and no attributes.
struct TSYS_XmlUzol {
  QString sMeno, sText;
  QList<TSYS_XmlUzol> aDeti;

  // The first child element of that name (letter case counts), or none.
  const TSYS_XmlUzol* Prve(const QString& sDieta) const;
  // Every child element of that name, in file order.
  QList<const TSYS_XmlUzol*> Vsetky(const QString& sDieta) const;

  // The document of aData as the children of the returned node. Raises EKolmar
  // naming the line and column of XML that is not well-formed (sSubor named on a
  // line of its own), and TDTD on a document type declaration, which no exchange
  // file has: an entity it declares could swell or reach outside the file.
  struct TDTD {};
  static TSYS_XmlUzol Citaj(const QByteArray& aData, const QString& sSubor);
};
