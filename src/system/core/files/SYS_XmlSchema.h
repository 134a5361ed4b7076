#pragma once
#include <QByteArray>
#include <QString>

// Statutory and bank XML checked against its published XSD schema before it leaves
// the program (libxml2's validator; the schema travels with the program).

// Empty when the document aXml is well formed and valid against the schema aXsd;
// else the first fault as a Slovak sentence about sZdroj (the subject: "Súbor
// \"...\"" for a file) with its line, libxml2's own (English) text as the detail.
QString XmlSchemaError(const QByteArray& aXml, const QByteArray& aXsd, const QString& sZdroj);
// Writes aXml to sPath as WriteRawFile does, only when the schema finds it valid;
// else raises EKolmar with the fault and leaves whatever lay at sPath as it was.
void WriteValidXmlFile(QString& sPath, const QByteArray& aXml, const QByteArray& aXsd);
