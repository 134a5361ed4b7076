/*
 * Parses an XSD and an XML document with libxml2, validates one against the other and turns the
 * first reported fault into a Slovak sentence. The two inputs fail differently: a schema that
 * cannot be loaded raises EKolmar, while a malformed or invalid document gives a returned text.
 * Errors of parsing are fetched from the parser context afterwards, those of schema reading and
 * validation arrive through a callback, and both end in the same record. Writing to disk follows
 * only after that text came back empty.
 */
#include "system/core/files/SYS_XmlSchema.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/files/SYS_FileRoutines.h"

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <memory>

namespace {

// libxml2 2.12 made the reported error const.
#if LIBXML_VERSION >= 21200
using TLibxmlChyba = const xmlError*;
#else
using TLibxmlChyba = xmlError*;
#endif

// The free function is a template argument, so the deleter has no state and each libxml2 object is
// released on every way out, exceptions included.
template <class T, void (*fnFree)(T*)>
struct TFree {
  void operator()(T* p) const { fnFree(p); }
};
using TSchemaParser = std::unique_ptr<xmlSchemaParserCtxt, TFree<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt>>;
using TSchema = std::unique_ptr<xmlSchema, TFree<xmlSchema, xmlSchemaFree>>;
using TValidator = std::unique_ptr<xmlSchemaValidCtxt, TFree<xmlSchemaValidCtxt, xmlSchemaFreeValidCtxt>>;
using TParser = std::unique_ptr<xmlParserCtxt, TFree<xmlParserCtxt, xmlFreeParserCtxt>>;
using TDoc = std::unique_ptr<xmlDoc, TFree<xmlDoc, xmlFreeDoc>>;

// The first fault libxml2 reports; later ones follow from it and are not kept.
struct TPrvaChyba {
  bool bJe = false;
  int nRiadok = 0;
  int nStlpec = 0;
  QString sText;

  void Zapis(const xmlError* e) {
    if (bJe || !e)
      return;
    bJe = true;
    nRiadok = e->line;
    // For parser errors libxml2 keeps the column in int2.
    nStlpec = e->int2;
    // libxml2 ends its messages with a line feed, which would break the sentence.
    sText = QString::fromUtf8(e->message).trimmed();
  }
  // libxml2 takes a plain function pointer, so the record travels as the user-data pointer given
  // at registration.
  static void Zachyt(void* pChyba, TLibxmlChyba e) { static_cast<TPrvaChyba*>(pChyba)->Zapis(e); }
};

// The parsed document; a fault of the XML itself is put into chyba. libxml2 prints
// nothing of it.
TDoc NacitajDokument(const QByteArray& aXml, TPrvaChyba& chyba) {
  TParser parser(xmlNewParserCtxt());
  if (!parser)
    throw EKolmar(QStringLiteral("Nedostatok pamäte na kontrolu XML dokumentu !"));
  // XML_PARSE_NONET keeps the parser from fetching anything over the network.
  TDoc doc(xmlCtxtReadMemory(parser.get(), aXml.constData(), static_cast<int>(aXml.size()), nullptr, nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!doc)
    chyba.Zapis(xmlCtxtGetLastError(parser.get()));
  return doc;
}

// The schema with the document it was read from, which it refers to while it lives.
struct TNacitanaSchema {
  // The order of these two members matters: they are destroyed in reverse, so the schema goes
  // before the document it points into.
  TDoc doc;
  TSchema schema;
};

TNacitanaSchema NacitajSchemu(const QByteArray& aXsd) {
  TPrvaChyba chyba;
  TNacitanaSchema s;
  s.doc = NacitajDokument(aXsd, chyba);
  if (s.doc) {
    TSchemaParser parser(xmlSchemaNewDocParserCtxt(s.doc.get()));
    if (!parser)
      throw EKolmar(QStringLiteral("Nedostatok pamäte na kontrolu XML dokumentu !"));
    xmlSchemaSetParserStructuredErrors(parser.get(), &TPrvaChyba::Zachyt, &chyba);
    s.schema.reset(xmlSchemaParse(parser.get()));
  }
  // Reached both when the XSD is not well-formed XML and when it is XML but no usable schema;
  // chyba holds the fault of whichever step failed.
  if (!s.schema)
    throw EKolmar(FailText(QStringLiteral("Schéma XSD sa nedá načítať (riadok %1) !").arg(chyba.nRiadok), chyba.sText));
  return s;
}

} // namespace

QString XmlSchemaError(const QByteArray& aXml, const QByteArray& aXsd, const QString& sZdroj) {
  xmlInitParser();
  const TNacitanaSchema schema = NacitajSchemu(aXsd);
  TPrvaChyba chyba;
  const TDoc doc = NacitajDokument(aXml, chyba);
  if (!doc)
    return FailText(QStringLiteral("%1 nie je platný XML dokument (riadok %2, stĺpec %3) !")
                        .arg(sZdroj, QString::number(chyba.nRiadok), QString::number(chyba.nStlpec)),
                    chyba.sText);
  TValidator validator(xmlSchemaNewValidCtxt(schema.schema.get()));
  if (!validator)
    throw EKolmar(QStringLiteral("Nedostatok pamäte na kontrolu XML dokumentu !"));
  xmlSchemaSetValidStructuredErrors(validator.get(), &TPrvaChyba::Zachyt, &chyba);
  // Zero means valid; a positive code is an invalid document and -1 an internal failure, and both
  // end in the text below.
  if (xmlSchemaValidateDoc(validator.get(), doc.get()) == 0)
    return {};
  return FailText(QStringLiteral("%1 nezodpovedá schéme XSD (riadok %2) !").arg(sZdroj).arg(chyba.nRiadok), chyba.sText);
}

void WriteValidXmlFile(QString& sPath, const QByteArray& aXml, const QByteArray& aXsd) {
  const QString sChyba = XmlSchemaError(aXml, aXsd, QStringLiteral("Súbor \"%1\"").arg(sPath));
  if (!sChyba.isEmpty())
    throw EKolmar(sChyba);
  WriteRawFile(sPath, aXml);
}
