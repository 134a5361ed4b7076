#pragma once
#include <QFont>
#include <QList>
#include <QString>
#include <type_traits>

// Small text routines for building SQL text and values. Positions are 1-based, 0 means
// not found.

// A copy of the chosen value; both are evaluated by the caller.
template <class T>
T Iif(bool bCondition, const T& vTrue, const std::type_identity_t<T>& vFalse) {
  return bCondition ? vTrue : vFalse;
}
inline double IifFloat(bool bCondition, double nTrue, double nFalse) {
  return Iif(bCondition, nTrue, nFalse);
}

// The text trimmed of blanks and control characters, preceded (PadLeft) or followed
// (PadRight) by copies of sFill up to length n: PadLeft(" 7 ", 3, "0") is "007".
QString PadLeft(const QString& sText, int n, const QString& sFill);
QString PadRight(const QString& sText, int n, const QString& sFill);
// Position of the n-th occurrence of sSub in sText, occurrences may overlap; n <= 1 is
// the first one.
int PosN(const QString& sSub, const QString& sText, int n);
// Position of the n-th occurrence of cSep counted from the end of sText.
int RPosN(QChar cSep, const QString& sText, int n);
// The text in double quotes, as messages name a document, a file or a value.
QString Uvodzovky(const QString& sText);
// A value read from a file as a message quotes it: its first 60 characters, followed
// by "…" when it is longer (a character of two code units is never split), so that a
// damaged file cannot fill a message with one value.
QString CitatHodnoty(const QString& sHodnota);
// The last n characters (the whole text when shorter).
QString StrRight(const QString& sText, int n);
// The first character is one of A..Z (no accented capitals).
bool IsFirstUpperLetter(const QString& sText);
// The first character is one of 0..9.
bool IsFirstDigit(const QString& sText);
// The digits of the text in their order, at most nMaxLen of them.
QString GetCislice(const QString& sText, int nMaxLen);
// "(1,2,3)" for an IN list; "(0)" for no numbers.
QString IntArrayToSQLList(const QList<int>& intArray);
// Width in pixels of the text drawn in the font.
int GetTextWidth(const QFont& font, const QString& sText);
// "{1,2,3}", a number list as an array literal bound to "CAST(:x AS integer[])".
QString IntArrayToSQLArray(const QList<int>& intArray);
