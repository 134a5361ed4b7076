#pragma once
#include <QString>

// Text conversions shared by the statutory exports.

// Removes "<" and ">", then escapes "&", the apostrophe and the double quote (in
// this order, so that no entity made here is escaped twice).
QString XmlEscape(const QString& sText);
// A field of a delimited text file: quoted, its quotes doubled, only when it holds
// the separator, a double quote or a line end.
QString CsvValue(const QString& sText, QChar cSeparator);
// Escapes a value of an FDF field, written between parentheses: parentheses get a
// backslash, the listed letters and signs the octal code the official forms expect.
QString StrToFDF(const QString& sText);
// A value between an FDF field's parentheses read back: its backslashed signs and
// the octal codes of StrToFDF as the characters they stand for, an octal code
// outside that list as the Latin-1 character of its byte.
QString FDFToStr(const QString& sValue);
// Folds to US-ASCII: letters with diacritics become their base letters, every other
// character outside ASCII becomes "?".
QString StrToAscii(const QString& sText);
// Folds a client's name to a database name: signs removed, Central European letters
// to plain ones, blanks to "_", then lower case.
QString StrToAsciiLower(const QString& sText);
// The client database's short name used in export file names: the connected
// database's name before its last "_", letters A to Z in lower case.
QString GetNazovDatabazy();
