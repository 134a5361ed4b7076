#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// Text in the code pages of the files other programs write ("CP1250", "ISO-8859-2"),
// through the C library's converters: Qt knows them only when it is built with ICU.

// aData read as text of code page sKodovanie; none when a byte is no character of
// it. Raises EKolmar when the C library has no converter for it.
std::optional<QString> ZKodovania(const QByteArray& aData, const char* sKodovanie);
// sText in code page sKodovanie; a character the code page lacks becomes "?".
// Raises EKolmar when the C library has no converter for it.
QByteArray DoKodovania(const QString& sText, const char* sKodovanie);
// The same, but a character the code page lacks is first folded to US-ASCII as
// StrToAscii folds it ("ő" of Hungarian is "o" in a code page without it); only
// what has no ASCII letter either becomes "?".
QByteArray DoKodovaniaSoSkladanim(const QString& sText, const char* sKodovanie);
