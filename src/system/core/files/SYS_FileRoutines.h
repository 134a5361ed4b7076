#pragma once
#include <QByteArray>
#include <QString>

class QXmlStreamReader;

// The Slovak cause of a failed file operation whose system error number is nErrno
// ("prístup bol odmietnutý" and the like); sIne when the number says nothing.
QString FileErrorCause(int nErrno, const QString& sIne);
// Writes the bytes to sPath, an existing file replaced, under a temporary name in
// the same folder that is renamed when every byte is written, so a failure leaves
// neither half a file nor a lost old one. Raises EKolmar naming the file and the
// cause in Slovak.
void WriteFileWhole(const QString& sPath, const QByteArray& aData);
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
// What is wrong with the XML that xml stopped on, in Slovak ("koncová značka
// nezodpovedá začiatočnej", "súbor je prázdny", ...); the reader's own English
// text never shows.
QString XmlFaultText(const QXmlStreamReader& xml);
// The message of a fault of the XML that xml stopped on: "Chyba ", where it lies
// (sKde: "v súbore", "v odpovedi systému VIES"), " na riadku n, stĺpec m: " and
// XmlFaultText.
QString XmlErrorText(const QXmlStreamReader& xml, const QString& sKde);
// Raises EKolmar when xml stopped on a fault of the XML of the file sSubor: the
// XmlErrorText "v súbore", then the file named on a line of its own; nothing when
// it did not. Every reader of an XML file ends with it.
void CheckXmlFile(const QXmlStreamReader& xml, const QString& sSubor);
// Renames the file sFrom to sTo in one step, a file sTo replaced (never a moment
// without one); both in one file system. False when the rename failed.
bool RenameReplacing(const QString& sFrom, const QString& sTo);
