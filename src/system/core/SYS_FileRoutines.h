#pragma once
#include <QByteArray>
#include <QString>

class QXmlStreamReader;

// Writes the bytes to the file, an existing one replaced. Only the file name is
// folded to ASCII (never the folders) and the caller's path becomes the written
// one. The bytes go to a temporary name that is renamed at the end, so a failure
// leaves neither half a file nor a lost old one. Raises EKolmar on a failure.
void WriteRawFile(QString& sPath, const QByteArray& aData);
// Writes the bytes to a new file sPath only when no file of that name exists: false,
// and the existing file untouched, when there is one. The bytes go to a temporary
// name in the same folder that is renamed without replacing, so two writers never
// overwrite each other and a failure leaves no half a file. Raises EKolmar on a
// failure.
bool WriteNewFile(const QString& sPath, const QByteArray& aData);
// Size of the file in bytes; -1 when there is no such file.
qint64 GetFileSizeByName(const QString& sPath);
// The user's temporary folder, with a trailing "/".
QString GetTempDir();
// A new unique file name in the temporary folder for a database script:
// 32 hexadecimal digits + ".sql".
QString GetTempSqlFileName();
// The message of a fault of the XML that xml stopped on: sZdroj, the subject of the
// sentence ("Súbor \"...\"" for a file), "nie je platný XML dokument (riadok n,
// stĺpec m) !", and the reader's own (English) text only as the detail after it.
QString XmlErrorText(const QXmlStreamReader& xml, const QString& sZdroj);
// The same message for a fault found at line nRiadok, column nStlpec, with its detail.
QString XmlErrorText(const QString& sZdroj, qint64 nRiadok, qint64 nStlpec, const QString& sDetail);
// Raises EKolmar with XmlErrorText for the file sSubor when xml stopped on a fault
// of the XML; nothing when it did not. Every reader of an XML file ends with it.
void CheckXmlFile(const QXmlStreamReader& xml, const QString& sSubor);
