#include "system/core/runtime/SYS_Error.h"
#include "system/core/files/SYS_XmlSchema.h"

#include "support/QStringPrint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A schema of the test's own: a payment with a BIC of the ISO pattern and an amount.
const QByteArray aXsd = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:test:platba"
           xmlns="urn:test:platba" elementFormDefault="qualified">
  <xs:element name="Platba">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="BIC">
          <xs:simpleType>
            <xs:restriction base="xs:string">
              <xs:pattern value="[A-Z]{6,6}[A-Z2-9][A-NP-Z0-9]([A-Z0-9]{3,3}){0,1}"/>
            </xs:restriction>
          </xs:simpleType>
        </xs:element>
        <xs:element name="Suma" type="xs:decimal"/>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

QByteArray Platba(const char* sBic) {
  return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Platba xmlns=\"urn:test:platba\">\r\n  <BIC>") +
         sBic + "</BIC>\r\n  <Suma>12.50</Suma>\r\n</Platba>\r\n";
}

QByteArray Obsah(const QString& sCesta) {
  QFile f(sCesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// A valid document gives no text; a document the schema refuses and one that is no
// XML at all give a Slovak sentence with the line of the first fault and libxml2's
// detail after it.
TEST(SYS_XmlSchema, NamesTheFirstFaultWithItsLine) {
  const QString sZdroj = QStringLiteral("Súbor \"a.xml\"");
  EXPECT_EQ(XmlSchemaError(Platba("GIBASKBX"), aXsd, sZdroj), QString());
  EXPECT_EQ(XmlSchemaError(Platba("GIBASKBXXXX"), aXsd, sZdroj), QString());

  const QString sZlyBic = XmlSchemaError(Platba("gibaskbx"), aXsd, sZdroj);
  EXPECT_TRUE(sZlyBic.startsWith(
      QStringLiteral("Súbor \"a.xml\" nezodpovedá schéme XSD (riadok 3) !\r\rChybové hlásenie:\rElement '{urn:test:platba}BIC'")))
      << sZlyBic.toStdString();
  EXPECT_TRUE(sZlyBic.contains(QStringLiteral("'gibaskbx'"))) << sZlyBic.toStdString();

  QByteArray aBezSumy = Platba("GIBASKBX");
  aBezSumy.replace("  <Suma>12.50</Suma>\r\n", "");
  const QString sBezSumy = XmlSchemaError(aBezSumy, aXsd, sZdroj);
  EXPECT_TRUE(sBezSumy.startsWith(QStringLiteral("Súbor \"a.xml\" nezodpovedá schéme XSD (riadok 2) !")))
      << sBezSumy.toStdString();
  EXPECT_TRUE(sBezSumy.contains(QStringLiteral("Suma"))) << sBezSumy.toStdString();

  QByteArray aNieXml = Platba("GIBASKBX");
  aNieXml.replace("</Platba>", "</Plat>");
  EXPECT_TRUE(XmlSchemaError(aNieXml, aXsd, sZdroj)
                  .startsWith(QStringLiteral("Súbor \"a.xml\" nie je platný XML dokument (riadok 5, stĺpec")))
      << XmlSchemaError(aNieXml, aXsd, sZdroj).toStdString();
}

// Only a valid document reaches its place: a refused one raises and leaves the file
// written before as it was, with no temporary file beside it.
TEST(SYS_XmlSchema, WritesOnlyAValidDocument) {
  QTemporaryDir dir;
  const QString sCesta = dir.filePath(QStringLiteral("platba.xml"));
  QString sZapis = sCesta;
  WriteValidXmlFile(sZapis, Platba("GIBASKBX"), aXsd);
  EXPECT_EQ(sZapis, sCesta);
  EXPECT_EQ(Obsah(sCesta), Platba("GIBASKBX"));

  try {
    WriteValidXmlFile(sZapis, Platba("GIBA"), aXsd);
    ADD_FAILURE() << "a refused document was written";
  } catch (const EKolmar& e) {
    EXPECT_TRUE(e.Text().startsWith(QStringLiteral("Súbor \"%1\" nezodpovedá schéme XSD (riadok 3) !").arg(sCesta)))
        << e.Text().toStdString();
  }
  EXPECT_EQ(Obsah(sCesta), Platba("GIBASKBX"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("platba.xml")});
}

// A schema that cannot be read is the program's own fault and raises, never passes.
TEST(SYS_XmlSchema, ABrokenSchemaRaises) {
  const QByteArray aZle[] = {QByteArray("<xs:schema"), QByteArray(aXsd).replace("xs:decimal", "xs:desatinne")};
  for (const QByteArray& aSchema : aZle)
    EXPECT_THROW(XmlSchemaError(Platba("GIBASKBX"), aSchema, QStringLiteral("Súbor")), EKolmar) << aSchema.toStdString();
}
