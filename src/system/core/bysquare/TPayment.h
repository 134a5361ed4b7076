#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QString>

// The set of payment options as its byte: bit 0 payment order, bit 1 standing
// order, bit 2 direct debit.
using TPaymentOptions = quint8;
enum TPaymentOption : TPaymentOptions { poPaymentOrder = 1, poStandingOrder = 2, poDirectDebit = 4 };

// One payment of a PAY by square document. Each setter checks a value that differs
// from the stored one and raises TPayBySquareError without storing it when it fails.
// Texts of the format's single-byte fields (symbols, currency, IBAN, BIC) are measured
// in Latin-1 bytes, the others in UTF-8 bytes.
class TPayment {
public:
  TPaymentOptions PaymentOptions() const { return nPaymentOptions; }
  void SetPaymentOptions(TPaymentOptions n); // only a plain payment order
  // Amount and due date are not checked; a null date is none.
  Currency Amount;
  QDate PaymentDueDate;
  const QString& CurrencyCode() const { return sCurrencyCode; }
  void SetCurrencyCode(const QString& s); // three capitals A..Z
  const QString& VariableSymbol() const { return sVariableSymbol; }
  void SetVariableSymbol(const QString& s); // up to 10 digits
  const QString& ConstantSymbol() const { return sConstantSymbol; }
  void SetConstantSymbol(const QString& s); // up to 4 digits
  const QString& SpecificSymbol() const { return sSpecificSymbol; }
  void SetSpecificSymbol(const QString& s); // up to 10 digits
  const QString& OriginatorsReference() const { return sOriginatorsReference; }
  void SetOriginatorsReference(const QString& s); // up to 35 bytes
  const QString& PaymentNote() const { return sPaymentNote; }
  void SetPaymentNote(const QString& s); // up to 140 bytes
  int BankAccountCount() const { return nBankAccountCount; }
  void SetBankAccountCount(int n); // only 1
  const QString& IBAN() const { return sIBAN; }
  void SetIBAN(const QString& s); // up to 34 bytes
  const QString& BIC() const { return sBIC; }
  void SetBIC(const QString& s); // up to 11 bytes, from "A" to "Z" as a whole
  const QString& BeneficiaryName() const { return sBeneficiaryName; }
  void SetBeneficiaryName(const QString& s); // up to 70 bytes
  const QString& BeneficiaryAddress1() const { return sBeneficiaryAddress1; }
  void SetBeneficiaryAddress1(const QString& s);
  const QString& BeneficiaryAddress2() const { return sBeneficiaryAddress2; }
  void SetBeneficiaryAddress2(const QString& s);

private:
  TPaymentOptions nPaymentOptions = poPaymentOrder;
  QString sCurrencyCode = QStringLiteral("EUR");
  QString sVariableSymbol;
  QString sConstantSymbol;
  QString sSpecificSymbol;
  QString sOriginatorsReference;
  QString sPaymentNote;
  int nBankAccountCount = 1;
  QString sIBAN;
  QString sBIC;
  QString sBeneficiaryName;
  QString sBeneficiaryAddress1;
  QString sBeneficiaryAddress2;
};

// The checks of a text field, also used by the document for its invoice number.
namespace BySquareCheck {
// At most nMax characters (a letter with diacritics is one, though UTF-8 gives it
// two bytes: the limits of the payment standard are in characters) and no TAB.
void Text(const QString& s, int nMax);
// At most nMax bytes in Latin-1 and no TAB.
void Bytes(const QString& s, int nMax);
} // namespace BySquareCheck
