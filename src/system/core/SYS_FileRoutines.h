#pragma once
#include <QByteArray>
#include <QString>

// Writes the bytes to the file, an existing one replaced. Only the file name is
// folded to ASCII (never the folders) and the caller's path becomes the written
// one. The bytes go to a temporary name that is renamed at the end, so a failure
// leaves neither half a file nor a lost old one. Raises EKolmar on a failure.
void WriteRawFile(QString& sPath, const QByteArray& aData);
// Size of the file in bytes; -1 when there is no such file.
qint64 GetFileSizeByName(const QString& sPath);
// The user's temporary folder, with a trailing "/".
QString GetTempDir();
// A new unique file name in the temporary folder for a database script:
// 32 hexadecimal digits + ".sql".
QString GetTempSqlFileName();
