#pragma once
#include <QString>
#include <QStringList>

// A statement with named parameters turned into PostgreSQL's numbered ones:
// ":name" (any letter case) becomes "$n", the same name the same number. Quoted
// texts, quoted identifiers, dollar-quoted bodies, comments and "::" casts are left
// alone.
struct TSqlText {
  QString sSql;        // with $1, $2, ...
  QStringList aNames;  // lower-case name of $1, $2, ...
  static TSqlText Parse(const QString& sStatement);
};

// Whether a table or column name read from the catalogue is a plain lower-case name
// (optionally schema.name) and so may go into SQL text; every other value is bound.
bool IsSafeIdentifier(const QString& sName);
// Raises EKolmar when the name is not safe; returns it otherwise.
QString CheckedIdentifier(const QString& sName);
// A typed text for LIKE: "%", "_" and "\" match themselves.
QString EscapeLike(const QString& sText);
// A database or role name as a quoted identifier ("a""b").
QString QuoteIdentifier(const QString& sName);
// A text as a string literal of an exported script: between apostrophes, every
// apostrophe doubled; NULL for a null text. A control character (a line break, a
// tab ...) could break the script's batches, so it raises EKolmar naming the text.
QString ScriptLiteral(const QString& sText);
// Values as the text of one array parameter (CAST(:p AS text[]), integer[] ...):
// every element between double quotes, its quotes and backslashes escaped, so that
// the server's array input gives back exactly these values, whatever a code holds (a
// comma, a brace, a space, a quote, the word NULL); never split, never NULL.
QString ArrayLiteral(const QStringList& aValues);
