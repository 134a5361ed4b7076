#pragma once
#include "system/core/bysquare/TBySquare.h"
#include "system/core/bysquare/TPayment.h"

#include <QString>
#include <memory>
#include <vector>

// A PAY by square payment order: the invoice number and one payment to one bank
// account, as the text a banking app scans. Every change made through the document
// drops the text it holds, so Data() builds it anew; a payment changed through a
// reference kept from before the last Data() is not seen.
class TPayBySquare : public TBySquare {
public:
  TPayBySquare(); // one payment order in EUR to one bank account

  const QString& InvoiceID() const { return sInvoiceID; }
  void SetInvoiceID(const QString& s); // up to 10 bytes in UTF-8
  int PaymentCount() const { return int(aPayments.size()); }
  void SetPaymentCount(int n); // only 1 is supported
  // The payment to fill or read, 0-based.
  TPayment& GetPayment(int nIndex);

protected:
  QByteArray EncodeData() override;
  void DecodeData(const QByteArray& aText) override;

private:
  QString sInvoiceID;
  std::vector<std::unique_ptr<TPayment>> aPayments;
};
