#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "system/core/bysquare/SYS_BySquareCoding.h"
#include "system/core/bysquare/TPayBySquare.h"
#include "system/core/bysquare/TPayBySquareError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The text of the PAY by square error that f raises; "other: ..." for any other
// exception, "" when nothing is raised.
std::string Raised(const std::function<void()>& f) {
  try {
    f();
  } catch (const TPayBySquareError& e) {
    return e.what();
  } catch (const std::exception& e) {
    return std::string("other: ") + e.what();
  }
  return {};
}

// The answers of the second implementation of the container, in Python (base64,
// zlib, lzma), to the requests ["decode", text], ["encode", [fields]] and
// ["compress", hex], in one run: starting Python is what takes time.
QJsonArray Reference(const QList<QJsonArray>& aRequests) {
  QJsonArray aAll;
  for (const QJsonArray& r : aRequests)
    aAll.append(r);
  const QString sOut = RunTool(
      QStringLiteral("python3"), {SourceDir() + QStringLiteral("/tests/system/core/bysquare/paybysquare_reference.py"),
                                  QString::fromUtf8(QJsonDocument(aAll).toJson(QJsonDocument::Compact))});
  const QJsonArray a = QJsonDocument::fromJson(sOut.toUtf8()).array();
  EXPECT_EQ(a.size(), aRequests.size()) << sOut.toStdString();
  return a;
}

QJsonArray Decode(const QByteArray& sText) { return {QStringLiteral("decode"), QString::fromLatin1(sText)}; }
QJsonArray Encode(const QStringList& aFields) { return {QStringLiteral("encode"), QJsonArray::fromStringList(aFields)}; }

QStringList DecodedFields(const QJsonValue& v) {
  EXPECT_FALSE(v.toObject().contains(QStringLiteral("error"))) << v.toObject().value(QStringLiteral("error")).toString().toStdString();
  QStringList a;
  for (const QJsonValue f : v.toObject().value(QStringLiteral("fields")).toArray())
    a << f.toString();
  return a;
}

// A payment order with every field filled, and its payload fields.
void Fill(TPayBySquare& d) {
  d.SetInvoiceID(S("FV2025/17"));
  TPayment& p = d.GetPayment(0);
  p.Amount = Currency(QStringLiteral("1234.5"));
  p.SetCurrencyCode(S("EUR"));
  p.PaymentDueDate = QDate(2025, 3, 5);
  p.SetVariableSymbol(S("2025000017"));
  p.SetConstantSymbol(S("0308"));
  p.SetSpecificSymbol(S("77"));
  p.SetOriginatorsReference(S("Ref/čž"));
  p.SetPaymentNote(S("Faktúra za služby"));
  p.SetIBAN(S("SK3112000000198742637541"));
  p.SetBIC(S("SUBASKBX"));
  p.SetBeneficiaryName(S("Vzorová firma s.r.o."));
  p.SetBeneficiaryAddress1(S("Hlavná 1"));
  p.SetBeneficiaryAddress2(S("811 01 Bratislava"));
}

const QStringList aFilled{S("FV2025/17"), S("1"), S("1"), S("1234.5"), S("EUR"), S("20250305"), S("2025000017"),
                          S("0308"), S("77"), S("Ref/čž"), S("Faktúra za služby"), S("1"),
                          S("SK3112000000198742637541"), S("SUBASKBX"), S("0"), S("0"), S("Vzorová firma s.r.o."),
                          S("Hlavná 1"), S("811 01 Bratislava")};

// The same as a decoded document gives them (the amount with its four decimals).
QStringList FilledRead() {
  QStringList a = aFilled;
  a[3] = S("1234.5000");
  return a;
}

QStringList Fields(const QByteArray& aPayload) {
  QStringList a;
  for (const QByteArray& f : aPayload.split('\t'))
    a << QString::fromUtf8(f);
  return a;
}

// The fields of a decoded document, in payload order.
QStringList Fields(TPayBySquare& d) {
  TPayment& p = d.GetPayment(0);
  return {d.InvoiceID(), QString::number(d.PaymentCount()), QString::number(p.PaymentOptions()),
          p.Amount.ToNumeric(), p.CurrencyCode(), p.PaymentDueDate.toString(u"yyyyMMdd"), p.VariableSymbol(),
          p.ConstantSymbol(), p.SpecificSymbol(), p.OriginatorsReference(), p.PaymentNote(),
          QString::number(p.BankAccountCount()), p.IBAN(), p.BIC(), S("0"), S("0"), p.BeneficiaryName(),
          p.BeneficiaryAddress1(), p.BeneficiaryAddress2()};
}

// A text of our own with a header and block given byte by byte.
QByteArray Text(const QByteArray& aHeader2, int nSize, const QByteArray& aBlock) {
  QByteArray a = aHeader2;
  a += char(nSize & 0xFF);
  a += char(nSize >> 8);
  return Base32HexEncode(a + LzmaCompress(aBlock));
}

QByteArray Block(const QByteArray& aPayload) {
  const quint32 n = Crc32(aPayload);
  QByteArray a;
  for (int k = 0; k < 4; ++k)
    a += char((n >> (8 * k)) & 0xFF);
  return a + aPayload;
}

} // namespace

// Nothing set: 19 fields with the defaults of one payment order in EUR to one
// account; every payment-order text begins with the 15 zero bits of its header.
TEST(TPayBySquare, EmptyDocument) {
  TPayBySquare d;
  const QByteArray sText = d.Data();
  EXPECT_TRUE(sText.startsWith("000")) << sText.constData();
  EXPECT_EQ(d.ClientData(), QByteArray("\t1\t1\t0\tEUR\t\t\t\t\t\t\t1\t\t\t0\t0\t\t\t"));
  EXPECT_EQ(d.BinaryData().left(4), QByteArray("\x00\x00\x1f\x00", 4)) << "the block: 27 payload bytes and the CRC";
  EXPECT_EQ(Base32HexEncode(d.BinaryData()), sText);
  EXPECT_EQ(DecodedFields(Reference({Decode(sText)})[0]), Fields(d.ClientData()));
}

// Our text read by the Python implementation and by ours gives the fields back; the
// stream has no end marker; reading it and writing it again gives the same text.
TEST(TPayBySquare, FilledDocumentReadByBothDecoders) {
  TPayBySquare d;
  Fill(d);
  const QByteArray sText = d.Data();
  EXPECT_EQ(Fields(d.ClientData()), aFilled);

  const QJsonValue r = Reference({Decode(sText)})[0];
  EXPECT_EQ(DecodedFields(r), aFilled);
  EXPECT_FALSE(r.toObject().value(QStringLiteral("endMarker")).toBool(true));

  TPayBySquare read;
  read.SetData(sText);
  EXPECT_EQ(read.Data(), sText) << "the text read is the one held";
  EXPECT_EQ(Fields(read), FilledRead());
  EXPECT_EQ(read.BySquareType(), 0);
  EXPECT_EQ(read.Version(), 0);
  read.GetPayment(0); // drops the text held
  EXPECT_EQ(read.Data(), sText) << "the same fields encode to the same text";
}

// A text of the Python encoder, whose stream ends with an end marker, reads the same.
TEST(TPayBySquare, ReadsTextOfAnotherEncoder) {
  TPayBySquare d;
  d.SetData(Reference({Encode(aFilled)})[0].toString().toLatin1());
  EXPECT_EQ(Fields(d), FilledRead());
}

TEST(TPayBySquare, AmountAndDateTexts) {
  const std::pair<const char*, const char*> aAmounts[] = {
      {"1234.5", "1234.5"}, {"100", "100"}, {"0.01", "0.01"}, {"0", "0"}, {"12.3456", "12.3456"}, {"-5.2", "-5.2"}};
  for (const auto& [sAmount, sText] : aAmounts) {
    TPayBySquare d;
    d.GetPayment(0).Amount = Currency(QString::fromLatin1(sAmount));
    d.Data();
    EXPECT_EQ(d.ClientData().split('\t')[3], QByteArray(sText));
  }
  TPayBySquare d;
  d.GetPayment(0).PaymentDueDate = QDate(2025, 3, 5);
  d.Data();
  EXPECT_EQ(d.ClientData().split('\t')[5], QByteArray("20250305"));
}

// The fields read from a text go through the same checks; amounts keep four decimals.
TEST(TPayBySquare, FieldsOfAnotherEncoderAreChecked) {
  struct {
    int nField; // 0-based
    const char* sValue;
    const char* sError; // "" when it reads
  } cases[] = {
      {0, "12345678901", "Max length is 10 characters"},
      {1, "12", "Max length is 1 bytes"},
      {1, "x", "Decimal digit expected"},
      {1, "0", "PaymentCount value has to be from 1 to 3"},
      {1, "2", "Multiple payments are not supported"},
      {2, "11", "Length has to be 1 bytes"},
      {2, "0", "Incorrect payment options"},
      {2, "3", "Unsupported payment options"},
      {2, "9", ""}, // only the three lowest bits count
      {3, "1.2.3", "Multiple decimal marks"},
      {3, "-5", "Digit expected"},
      {3, "1,5", "Digit expected"},
      {3, "1234567890123456", "Max length is 15 bytes"},
      {3, "1.23456", ""},
      {3, ".5", ""},
      {3, "7.", ""},
      {4, "eur", "Upper case character expected"},
      {4, "EU", "Length has to be 3 bytes"},
      {4, "ZAR", ""},
      {5, "2025035", "Length has to be 8 bytes"},
      {5, "2025O305", "Digit expected"},
      {5, "20251305", "Incorrect month"},
      {5, "20250005", "Incorrect month"},
      {5, "20250132", "Incorrect day"},
      {5, "20250100", "Incorrect day"},
      {5, "20250230", "other: Invalid argument to date encode"},
      {5, "20240229", ""},
      {6, "12345678901", "Max length is 10 bytes"},
      {6, "12a", "Digit expected"},
      {7, "12345", "Max length is 4 bytes"},
      {8, "1 2", "Digit expected"},
      {9, "123456789012345678901234567890123456", "Max length is 35 characters"},
      {11, "2", "Multiple bank accounts are not supported"},
      {11, "", "Multiple bank accounts are not supported"},
      {12, "SK31120000001987426375411234567890X", "Max length is 34 bytes"},
      {13, "1BIC", "Upper case character expected"},
      {16, "Nadmieru dlhý názov firmy, ktorý sa do poľa príjemcu nevmestí celý ani teraz", "Max length is 70 characters"},
      {16, "Dosť dlhý názov firmy, ktorý sa do poľa príjemcu vmestí celý: Žilinčan", ""}, // 70 characters, 80 bytes
  };
  const std::pair<const char*, const char*> aAmounts[] = {{"1.23456", "1.2346"}, {".5", "0.5000"}, {"7.", "7.0000"}};
  QStringList aLong = aFilled;
  aLong << S("more");
  QList<QJsonArray> aRequests{Encode(aFilled.mid(0, 18)), Encode(aLong)};
  for (const auto& c : cases) {
    QStringList aFields = aFilled;
    aFields[c.nField] = S(c.sValue);
    aRequests << Encode(aFields);
  }
  for (const auto& a : aAmounts) {
    QStringList aFields = aFilled;
    aFields[3] = S(a.first);
    aRequests << Encode(aFields);
  }
  const QJsonArray aTexts = Reference(aRequests);
  ASSERT_EQ(aTexts.size(), aRequests.size());
  auto SetData = [&](TPayBySquare& d, qsizetype n) { d.SetData(aTexts[n].toString().toLatin1()); };

  TPayBySquare d;
  EXPECT_EQ(Raised([&] { SetData(d, 0); }), "Incorrect field count");
  EXPECT_EQ(Raised([&] { SetData(d, 1); }), "") << "fields beyond the nineteenth are not read";
  qsizetype n = 2;
  for (const auto& c : cases) {
    TPayBySquare e;
    EXPECT_EQ(Raised([&] { SetData(e, n++); }), c.sError) << c.nField << " " << c.sValue;
  }
  for (const auto& a : aAmounts) {
    TPayBySquare e;
    SetData(e, n++);
    EXPECT_EQ(e.GetPayment(0).Amount.ToNumeric(), S(a.second));
  }
}

// The container's checks in their order. A failed read leaves the document as it
// was and holds no text, so the next Data() builds the text of its own fields.
TEST(TPayBySquare, DamagedTexts) {
  TPayBySquare good;
  Fill(good);
  const QByteArray sGood = good.Data();
  const QByteArray aPayload = good.ClientData();
  const QByteArray aBlock = Block(aPayload);
  const int nSize = int(aBlock.size());
  const QByteArray aHeader("\x00\x00", 2);

  QByteArray aWrongCrc = aBlock;
  aWrongCrc[0] = char(aWrongCrc[0] ^ 1);
  QByteArray sLower = sGood;
  sLower[5] = 'a';
  // A stream that ends with its end marker after three bytes.
  const QByteArray aEarlyEnd =
      QByteArray::fromHex(Reference({QJsonArray{QStringLiteral("compress"), QStringLiteral("616263")}})[0].toString().toLatin1());

  struct {
    QByteArray sText;
    const char* sError;
  } cases[] = {
      {sLower, "Incorrect value: a"},
      {"0000000", "Incorrect data"}, // 4 bytes
      {Text(QByteArray("\x01\x00", 2), nSize, aBlock), "Incorrect BySquare type"},
      {Text(QByteArray("\x10\x00", 2), nSize, aBlock), "Incorrect version"},
      {Text(QByteArray("\x00\x01", 2), nSize, aBlock), "Incorrect document type"},
      {Text(QByteArray("\x00\x10", 2), nSize, aBlock), "Incorrect data"},
      {Text(aHeader, 4, aBlock), "Incorrect decompressed size"},
      {Text(aHeader, 0, aBlock), "Incorrect decompressed size"},
      {Base32HexEncode(aHeader + QByteArray("\x18\x00", 2) + QByteArray(12, '\xff')), "Cannot decompress data"},
      {Text(aHeader, nSize + 1, aBlock), "Cannot decompress data"}, // the stream ends before the size
      {Text(aHeader, nSize - 1, aBlock), "Incorrect CRC"},         // a size short of the block
      {Base32HexEncode(aHeader + QByteArray("\x18\x00", 2) + aEarlyEnd), "Incorrect output data"},
      {Text(aHeader, nSize, aWrongCrc), "Incorrect CRC"},
      {Text(aHeader, nSize + 2, Block(aPayload + "\tx")), ""},
  };
  for (const auto& c : cases) {
    TPayBySquare d;
    Fill(d);
    EXPECT_EQ(Raised([&] { d.SetData(c.sText); }), c.sError) << c.sText.constData();
    if (*c.sError == 0)
      continue;
    EXPECT_TRUE(d.ClientData().isEmpty());
    EXPECT_TRUE(d.BinaryData().isEmpty());
    EXPECT_EQ(d.InvoiceID(), S("FV2025/17"));
    EXPECT_EQ(d.Data(), sGood);
  }
}

TEST(TPayBySquare, SetterChecks) {
  // A Slovak note of 140 characters, 153 bytes in UTF-8.
  const QString s140 = QString::fromUtf8("Úhrada faktúry č. 2026/0147 za stavebný materiál: tehly, malta, "
                                          "škridla a drevo; dodané do Žiliny, ďakujeme za včasnú úhradu v lehote, vďaka");
  const QString s141 = s140 + u'ô';
  struct {
    std::function<void(TPayBySquare&)> f;
    const char* sError;
  } cases[] = {
      {[](TPayBySquare& d) { d.GetPayment(0).SetCurrencyCode(S("eur")); }, "Upper case character expected"},
      {[](TPayBySquare& d) { d.GetPayment(0).SetCurrencyCode(S("EU")); }, "Length has to be 3 bytes"},
      {[](TPayBySquare& d) { d.GetPayment(0).SetCurrencyCode(S("ZAR")); }, ""},
      {[&](TPayBySquare& d) { d.GetPayment(0).SetPaymentNote(s140); }, ""},
      {[&](TPayBySquare& d) { d.GetPayment(0).SetPaymentNote(s141); }, "Max length is 140 characters"},
      {[](TPayBySquare& d) { d.GetPayment(0).SetPaymentNote(S("a\tb")); }, "String cannot contain TAB byte"},
      {[](TPayBySquare& d) { d.GetPayment(0).SetBIC(S("TATRSKBX")); }, ""},
      {[](TPayBySquare& d) { d.GetPayment(0).SetBIC(S("SUBA1SK2XXX")); }, ""},
      {[](TPayBySquare& d) { d.GetPayment(0).SetBIC(S("1SUBASKBX")); }, "Upper case character expected"},
      {[](TPayBySquare& d) { d.GetPayment(0).SetBIC(S("subaskbx")); }, "Upper case character expected"},
      {[](TPayBySquare& d) { d.GetPayment(0).SetBIC(S("ZA")); }, "Upper case character expected"},
      {[](TPayBySquare& d) { d.GetPayment(0).SetBIC(S("TATRSKBXXXXX")); }, "Max length is 11 bytes"},
      {[](TPayBySquare& d) { d.GetPayment(0).SetIBAN(S("SK31\t200")); }, "String cannot contain TAB byte"},
      {[](TPayBySquare& d) { d.GetPayment(0).SetVariableSymbol(S("12345678901")); }, "Max length is 10 bytes"},
      {[](TPayBySquare& d) { d.GetPayment(0).SetConstantSymbol(S("03a8")); }, "Digit expected"},
      {[](TPayBySquare& d) { d.GetPayment(0).SetSpecificSymbol(S("-1")); }, "Digit expected"},
      {[](TPayBySquare& d) { d.GetPayment(0).SetBeneficiaryAddress2(QString(71, u'x')); }, "Max length is 70 characters"},
      {[](TPayBySquare& d) { d.GetPayment(0).SetBeneficiaryAddress1(QString(70, u'ž')); }, ""},
      {[](TPayBySquare& d) { d.GetPayment(0).SetBankAccountCount(2); }, "Multiple bank accounts are not supported"},
      {[](TPayBySquare& d) { d.GetPayment(0).SetPaymentOptions(0); }, "Incorrect payment options"},
      {[](TPayBySquare& d) { d.GetPayment(0).SetPaymentOptions(poPaymentOrder | poDirectDebit); },
       "Unsupported payment options"},
      {[](TPayBySquare& d) { d.SetInvoiceID(S("FV-2025/čž")); }, ""},
      {[](TPayBySquare& d) { d.SetInvoiceID(S("FV-2025/čžš")); }, "Max length is 10 characters"},
      {[](TPayBySquare& d) { d.SetInvoiceID(S("FV\t1")); }, "String cannot contain TAB byte"},
      {[](TPayBySquare& d) { d.SetPaymentCount(1); }, ""},
      {[](TPayBySquare& d) { d.SetPaymentCount(0); }, "PaymentCount value has to be from 1 to 3"},
      {[](TPayBySquare& d) { d.SetPaymentCount(4); }, "PaymentCount value has to be from 1 to 3"},
      {[](TPayBySquare& d) { d.SetPaymentCount(2); }, "Multiple payments are not supported"},
      {[](TPayBySquare& d) { d.GetPayment(1); }, "Incorrect payment index"},
      {[](TPayBySquare& d) { d.GetPayment(-1); }, "Incorrect payment index"},
  };
  for (const auto& c : cases) {
    TPayBySquare d;
    Fill(d);
    EXPECT_EQ(Raised([&] { c.f(d); }), c.sError);
    if (*c.sError == 0)
      continue;
    d.Data();
    EXPECT_EQ(Fields(d.ClientData()), aFilled) << "a refused value is not stored: " << c.sError;
  }
}

// Every change through the document drops the text held; a payment changed through
// a reference kept from before is not seen until the document hands it out again.
TEST(TPayBySquare, TextFollowsTheDocument) {
  TPayBySquare d;
  Fill(d);
  TPayment& p = d.GetPayment(0);
  const QByteArray sFirst = d.Data();
  p.SetPaymentNote(S("Iný text"));
  EXPECT_EQ(d.Data(), sFirst);
  d.GetPayment(0);
  const QByteArray sSecond = d.Data();
  EXPECT_NE(sSecond, sFirst);
  d.SetInvoiceID(S("FV2025/17"));
  EXPECT_EQ(d.Data(), sSecond) << "the same invoice number is no change";
  d.SetInvoiceID(S("FV2025/18"));
  const QJsonArray a = Reference({Decode(sSecond), Decode(d.Data())});
  ASSERT_EQ(a.size(), 2);
  EXPECT_EQ(DecodedFields(a[0]).value(10), S("Iný text"));
  EXPECT_EQ(DecodedFields(a[1]).value(0), S("FV2025/18"));
}

// The standard limits the note to 140 characters: a Slovak one of 140 (153 bytes
// in UTF-8) encodes, the second implementation reads it back whole, and this one
// decodes it too; one more character is refused.
TEST(TPayBySquare, NoteOfHundredFortyCharacters) {
  const QString sNote = S("Úhrada faktúry č. 2026/0147 za stavebný materiál: tehly, malta, škridla a drevo; dodané do "
                          "Žiliny, ďakujeme za včasnú úhradu v lehote, vďaka");
  ASSERT_EQ(sNote.size(), 140);
  TPayBySquare d;
  Fill(d);
  d.GetPayment(0).SetPaymentNote(sNote);
  const QByteArray sText = d.Data();
  ASSERT_FALSE(sText.isEmpty());
  const QJsonArray a = Reference({Decode(sText)});
  ASSERT_EQ(a.size(), 1);
  EXPECT_EQ(DecodedFields(a[0]).value(10), sNote);
  TPayBySquare back;
  back.SetData(sText);
  EXPECT_EQ(back.GetPayment(0).PaymentNote(), sNote);
  EXPECT_EQ(Raised([&] { d.GetPayment(0).SetPaymentNote(sNote + u'ô'); }), "Max length is 140 characters");
  EXPECT_EQ(d.GetPayment(0).PaymentNote(), sNote);
}
