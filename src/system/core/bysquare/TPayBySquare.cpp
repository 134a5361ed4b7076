/*
 * Turns one payment order into the tab-separated fields of a PAY by square text and reads them
 * back. The base class calls EncodeData and DecodeData and does the compression and checksum,
 * while this code fixes the order of the fields and checks their format. The object holds a single
 * payment from construction on. Changing the invoice ID or fetching the payment drops the text
 * held, so the next Data builds a new one.
 */
#include "system/core/bysquare/TPayBySquare.h"

#include "system/core/bysquare/TPayBySquareError.h"

#include <stdexcept>

namespace {

constexpr int nPayVersion = 0; // the version of the payment-order format written and read
// Counts the fields of one payment with one bank account, up to the second address line;
// EncodeData must list exactly as many.
constexpr int nFieldCount = 19;

// As few decimals as the amount needs, "." as the mark: "12.5", "100", "0.01".
QByteArray AmountText(const Currency& nAmount) {
  QByteArray s = nAmount.ToNumeric().toLatin1(); // four decimals
  // The decimal mark stops this loop, so the zeros of the whole part survive: "100.0000" shrinks
  // to "100." and then to "100".
  while (s.endsWith('0'))
    s.chop(1);
  if (s.endsWith('.'))
    s.chop(1);
  return s;
}

// nMax limits the number of digits, not the value, and must stay at 9 or less for the result to
// fit an int. Empty text gives 0.
int ParseUnsigned(const QByteArray& a, int nMax) {
  if (a.size() > nMax)
    throw TPayBySquareError("Max length is " + std::to_string(nMax) + " bytes");
  int n = 0;
  for (const char c : a) {
    if (c < '0' || c > '9')
      throw TPayBySquareError("Decimal digit expected");
    n = 10 * n + (c - '0');
  }
  return n;
}

Currency ParseAmount(const QByteArray& a) {
  if (a.size() > 15)
    throw TPayBySquareError("Max length is 15 bytes");
  bool bMark = false;
  for (const char c : a) {
    if (c == '.') {
      if (bMark)
        throw TPayBySquareError("Multiple decimal marks");
      bMark = true;
    } else if (c < '0' || c > '9') {
      throw TPayBySquareError("Digit expected");
    }
  }
  // Digits around one mark, either side possibly empty; beyond four decimals rounded.
  QByteArray s = '0' + a;
  // With the zero put in front, ".5" becomes "0.5", "12." becomes "012.0" and empty text becomes
  // "0", so Parse gets digits on both sides of a mark. A sign has already been refused above.
  if (s.endsWith('.'))
    s += '0';
  return *Currency::Parse(QLatin1StringView(s));
}

QDate ParseDate(const QByteArray& a) {
  // No due date is a valid case; EncodeData writes an invalid date as an empty field too.
  if (a.isEmpty())
    return {};
  if (a.size() != 8)
    throw TPayBySquareError("Length has to be 8 bytes");
  for (const char c : a)
    if (c < '0' || c > '9')
      throw TPayBySquareError("Digit expected");
  const int nYear = a.left(4).toInt(), nMonth = a.mid(4, 2).toInt(), nDay = a.mid(6, 2).toInt();
  if (nMonth < 1 || nMonth > 12)
    throw TPayBySquareError("Incorrect month");
  // Checks the range only: "20250230" passes here and is refused by the calendar below.
  if (nDay < 1 || nDay > 31)
    throw TPayBySquareError("Incorrect day");
  const QDate d(nYear, nMonth, nDay);
  if (!d.isValid()) // a day its month lacks: the calendar's own refusal, not a format check
    throw std::invalid_argument("Invalid argument to date encode");
  return d;
}

} // namespace

TPayBySquare::TPayBySquare() { aPayments.push_back(std::make_unique<TPayment>()); }

void TPayBySquare::SetInvoiceID(const QString& s) {
  // Setting the same value keeps the text held. A new one is checked before it is stored, so a
  // refused value leaves the old ID in place.
  if (s == sInvoiceID)
    return;
  BySquareCheck::Text(s, 10);
  sInvoiceID = s;
  Changed();
}

void TPayBySquare::SetPaymentCount(int n) {
  // Only the count already held is accepted. With one payment, 0 or 4 raises the range message,
  // and 2 or 3 the one about multiple payments.
  if (n == PaymentCount())
    return;
  if (n < 1 || n > 3)
    throw TPayBySquareError("PaymentCount value has to be from 1 to 3");
  throw TPayBySquareError("Multiple payments are not supported");
}

TPayment& TPayBySquare::GetPayment(int nIndex) {
  if (nIndex < 0 || nIndex >= PaymentCount())
    throw TPayBySquareError("Incorrect payment index");
  // The text is dropped at this call, not when the payment is changed, so fetch the payment again
  // for a change made after a later Data.
  Changed(); // the caller may change the payment
  return *aPayments[size_t(nIndex)];
}

QByteArray TPayBySquare::EncodeData() {
  const TPayment& p = *aPayments.front();
  // The position is the only thing that identifies a field, so an empty value must still take its
  // place; DecodeData reads by the same indexes, from 0 for the invoice ID to 18 for the second
  // address line.
  const QByteArrayList aFields{
      sInvoiceID.toUtf8(),
      QByteArrayLiteral("1"), // one payment
      QByteArrayLiteral("1"), // a payment order
      AmountText(p.Amount),
      p.CurrencyCode().toLatin1(),
      p.PaymentDueDate.isValid() ? p.PaymentDueDate.toString(u"yyyyMMdd").toLatin1() : QByteArray(),
      p.VariableSymbol().toLatin1(),
      p.ConstantSymbol().toLatin1(),
      p.SpecificSymbol().toLatin1(),
      p.OriginatorsReference().toUtf8(),
      p.PaymentNote().toUtf8(),
      QByteArrayLiteral("1"), // one bank account
      p.IBAN().toLatin1(),
      p.BIC().toLatin1(),
      QByteArrayLiteral("0"), // no standing-order extension
      QByteArrayLiteral("0"), // no direct-debit extension
      p.BeneficiaryName().toUtf8(),
      p.BeneficiaryAddress1().toUtf8(),
      p.BeneficiaryAddress2().toUtf8(),
  };
  return Encode(aFields.join('\t'), nPayVersion);
}

void TPayBySquare::DecodeData(const QByteArray& aText) {
  const TFields f = Decode(aText, nPayVersion);
  // Fields beyond the nineteenth are accepted and ignored.
  if (f.size() < nFieldCount)
    throw TPayBySquareError("Incorrect field count");
  // The fields are set one by one, so a raise further down leaves the earlier ones already
  // changed.
  SetInvoiceID(QString::fromUtf8(f[0]));
  SetPaymentCount(ParseUnsigned(f[1], 1));
  TPayment& p = GetPayment(0);
  if (f[2].size() != 1)
    throw TPayBySquareError("Length has to be 1 bytes");
  // The low three bits of the digit's character code are its value: "1" is 0x31 and gives 1.
  p.SetPaymentOptions(TPaymentOptions(quint8(f[2][0]) & 7));
  p.Amount = ParseAmount(f[3]);
  p.SetCurrencyCode(QString::fromLatin1(f[4]));
  p.PaymentDueDate = ParseDate(f[5]);
  p.SetVariableSymbol(QString::fromLatin1(f[6]));
  p.SetConstantSymbol(QString::fromLatin1(f[7]));
  p.SetSpecificSymbol(QString::fromLatin1(f[8]));
  p.SetOriginatorsReference(QString::fromUtf8(f[9]));
  p.SetPaymentNote(QString::fromUtf8(f[10]));
  p.SetBankAccountCount(ParseUnsigned(f[11], 1));
  p.SetIBAN(QString::fromLatin1(f[12]));
  p.SetBIC(QString::fromLatin1(f[13]));
  // Fields 15 and 16 say there are no standing-order and direct-debit extensions.
  p.SetBeneficiaryName(QString::fromUtf8(f[16]));
  p.SetBeneficiaryAddress1(QString::fromUtf8(f[17]));
  p.SetBeneficiaryAddress2(QString::fromUtf8(f[18]));
}
