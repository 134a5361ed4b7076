/*
 * Guards the fields of one payment: a setter hands its new value to a check and stores it only if
 * the check returns. The text setters share the template Set, which takes the field, the value and
 * a lambda with that field's rule and limit. Failed checks leave by TPayBySquareError.
 */
#include "system/core/bysquare/TPayment.h"

#include "system/core/bysquare/TPayBySquareError.h"

namespace {

void MaxLength(qsizetype nBytes, int nMax) {
  if (nBytes > nMax)
    throw TPayBySquareError("Max length is " + std::to_string(nMax) + " bytes");
}

void NoTab(const QString& s) {
  if (s.contains(u'\t'))
    throw TPayBySquareError("String cannot contain TAB byte");
}

void Digits(const QString& s, int nMax) {
  // Latin-1 has one byte per UTF-16 unit, so this counts the characters. An empty text passes both
  // checks, which lets a symbol be cleared.
  MaxLength(s.toLatin1().size(), nMax);
  for (const QChar c : s)
    if (c < u'0' || c > u'9')
      throw TPayBySquareError("Digit expected");
}

// Stores sValue after fCheck passed; an unchanged value is not checked.
template <class F>
void Set(QString& sField, const QString& sValue, F fCheck) {
  if (sValue == sField)
    return;
  // Must come before the assignment: a throw here leaves the old value in place.
  fCheck(sValue);
  sField = sValue;
}

} // namespace

void BySquareCheck::Text(const QString& s, int nMax) {
  // Counts code points, so a character that takes two UTF-16 units is still one.
  if (s.toUcs4().size() > nMax)
    throw TPayBySquareError("Max length is " + std::to_string(nMax) + " characters");
  NoTab(s);
}

void BySquareCheck::Bytes(const QString& s, int nMax) {
  MaxLength(s.toLatin1().size(), nMax);
  NoTab(s);
}

void TPayment::SetPaymentOptions(TPaymentOptions n) {
  if (n == nPaymentOptions)
    return;
  // Only the three low bits are known options: 8 & 7 is 0 and stops here, while 2 or 3 passes and
  // is refused below as unsupported.
  if ((n & 7) == 0)
    throw TPayBySquareError("Incorrect payment options");
  if (n != poPaymentOrder)
    throw TPayBySquareError("Unsupported payment options");
  nPaymentOptions = n;
}

void TPayment::SetCurrencyCode(const QString& s) {
  Set(sCurrencyCode, s, [](const QString& v) {
    // An empty text fails here too, so the currency cannot be cleared; "eur" has the right length
    // and fails at the letters.
    if (v.toLatin1().size() != 3)
      throw TPayBySquareError("Length has to be 3 bytes");
    for (const QChar c : v)
      if (c < u'A' || c > u'Z')
        throw TPayBySquareError("Upper case character expected");
  });
}

void TPayment::SetVariableSymbol(const QString& s) {
  Set(sVariableSymbol, s, [](const QString& v) { Digits(v, 10); });
}

// Kept as text, so leading zeros survive: "0308" stays four digits.
void TPayment::SetConstantSymbol(const QString& s) {
  Set(sConstantSymbol, s, [](const QString& v) { Digits(v, 4); });
}

void TPayment::SetSpecificSymbol(const QString& s) {
  Set(sSpecificSymbol, s, [](const QString& v) { Digits(v, 10); });
}

void TPayment::SetOriginatorsReference(const QString& s) {
  Set(sOriginatorsReference, s, [](const QString& v) { BySquareCheck::Text(v, 35); });
}

void TPayment::SetPaymentNote(const QString& s) {
  Set(sPaymentNote, s, [](const QString& v) { BySquareCheck::Text(v, 140); });
}

void TPayment::SetBankAccountCount(int n) {
  if (n == nBankAccountCount)
    return;
  throw TPayBySquareError("Multiple bank accounts are not supported");
}

// Only length and TAB are checked; blanks count towards the 34 bytes.
void TPayment::SetIBAN(const QString& s) {
  Set(sIBAN, s, [](const QString& v) { BySquareCheck::Bytes(v, 34); });
}

// The whole value lies between "A" and "Z" in byte order: a BIC may carry digits
// after its first letter, but not begin with one.
void TPayment::SetBIC(const QString& s) {
  Set(sBIC, s, [](const QString& v) {
    BySquareCheck::Bytes(v, 11);
    const QByteArray a = v.toLatin1();
    // An empty BIC skips the comparison, as it sorts before "A" and could then never be cleared.
    // "1AB" sorts below "A" and "abc" above "Z", so both are refused.
    if (!a.isEmpty() && (a < QByteArrayView("A") || a > QByteArrayView("Z")))
      throw TPayBySquareError("Upper case character expected");
  });
}

void TPayment::SetBeneficiaryName(const QString& s) {
  Set(sBeneficiaryName, s, [](const QString& v) { BySquareCheck::Text(v, 70); });
}

void TPayment::SetBeneficiaryAddress1(const QString& s) {
  Set(sBeneficiaryAddress1, s, [](const QString& v) { BySquareCheck::Text(v, 70); });
}

void TPayment::SetBeneficiaryAddress2(const QString& s) {
  Set(sBeneficiaryAddress2, s, [](const QString& v) { BySquareCheck::Text(v, 70); });
}
