#include "invoices/UCT_EpohZaznam.h"

#include "invoices/EpohClient.h"
#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"
#include "system/core/bysquare/TPayBySquare.h"

#include <gtest/gtest.h>
#include <lzma.h>
#include <zlib.h>

namespace {

// The fields of a PAY by square text read without the program's own decoder:
// base32hex, the 4-byte header with the block's size, liblzma's raw LZMA1 decoder
// (dictionary 128 KiB, lc 3, lp 0, pb 2), the CRC-32 before the tab-separated fields.
QStringList PolaQR(const QString& sText) {
  static const QByteArray sAbeceda = QByteArrayLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUV");
  QByteArray aBajty;
  quint32 nBity = 0;
  int nPocet = 0;
  for (const QChar c : sText) {
    const int n = int(sAbeceda.indexOf(char(c.unicode())));
    if (n < 0)
      return {QStringLiteral("znak mimo base32hex")};
    nBity = (nBity << 5) | quint32(n);
    nPocet += 5;
    if (nPocet >= 8) {
      nPocet -= 8;
      aBajty.append(char((nBity >> nPocet) & 0xFF));
    }
  }
  if (aBajty.size() < 5)
    return {QStringLiteral("krátke")};
  const int nVelkost = quint8(aBajty[2]) | (quint8(aBajty[3]) << 8);
  lzma_options_lzma volby{};
  lzma_lzma_preset(&volby, 0);
  volby.dict_size = 128 * 1024;
  volby.lc = 3;
  volby.lp = 0;
  volby.pb = 2;
  const lzma_filter filtre[] = {{LZMA_FILTER_LZMA1, &volby}, {LZMA_VLI_UNKNOWN, nullptr}};
  lzma_stream strm = LZMA_STREAM_INIT;
  if (lzma_raw_decoder(&strm, filtre) != LZMA_OK)
    return {QStringLiteral("dekodér")};
  QByteArray aBlok(nVelkost, '\0');
  strm.next_in = reinterpret_cast<const uint8_t*>(aBajty.constData()) + 4;
  strm.avail_in = size_t(aBajty.size() - 4);
  strm.next_out = reinterpret_cast<uint8_t*>(aBlok.data());
  strm.avail_out = size_t(nVelkost);
  while (strm.avail_out > 0) {
    const lzma_ret r = lzma_code(&strm, LZMA_RUN);
    if (r != LZMA_OK || (strm.avail_in == 0 && strm.avail_out > 0))
      break;
  }
  const bool bCele = strm.avail_out == 0;
  lzma_end(&strm);
  if (!bCele)
    return {QStringLiteral("neúplné")};
  const quint32 nCrc = quint8(aBlok[0]) | (quint8(aBlok[1]) << 8) | (quint8(aBlok[2]) << 16) | (quint32(quint8(aBlok[3])) << 24);
  const QByteArray aPayload = aBlok.mid(4);
  if (nCrc != quint32(crc32(0, reinterpret_cast<const Bytef*>(aPayload.constData()), uInt(aPayload.size()))))
    return {QStringLiteral("CRC")};
  QStringList a;
  for (const QByteArray& f : aPayload.split('\t'))
    a << QString::fromUtf8(f);
  return a;
}

// "strana|zaklad|dph|cerpanie" of the invoice's VAT records.
const QString sZaznamyDPH = QStringLiteral(
    "SELECT string_agg(concat_ws('|', prv_riadok, strana, zaklad::numeric(19,2), dph::numeric(19,2), cerpanie), ';' "
    "ORDER BY prv_riadok) FROM ksz.suma_dph WHERE prv_doklad = :d");
// "fakt_suma suma_dph suma neuhr_suma opravny" of the invoice.
const QString sSumy = QStringLiteral(
    "SELECT concat_ws(' ', h.fakt_suma::numeric(19,2), (SELECT coalesce(sum(dph), 0)::numeric(19,2) FROM ksz.suma_dph d "
    "WHERE d.prv_doklad = h.cislo_subjektu AND d.cerpanie = 'N'), h.suma::numeric(19,2), h.neuhr_suma::numeric(19,2), "
    "h.opravny) FROM ksz.pohladavky_hlavicka h WHERE h.cislo_subjektu = :d");

} // namespace

// Code saves an invoice of a 20 % line of 100.00 and a line without VAT of 50.00
// through the class's record alone, without a widget: the line with the code has its
// VAT in one VAT record of output VAT, the header totals 170.00 with 20.00 of VAT,
// all of it unpaid, and the payment text, read by an independent decoder and by
// ours, carries the invoice's ten fields, the IBAN and BIC in capitals.
TEST(UCT_EpohZaznam, SavesTotalsVatRecordAndPaymentText) {
  TEpohClient t;
  const TCreatedWidgets created;
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TUCT_EpohZaznam::nTrieda);
  auto* z = dynamic_cast<TUCT_EpohZaznam*>(p.get());
  ASSERT_TRUE(z);
  ASSERT_TRUE(t.Faktura(*z, {{"100", true}, {"50", false}})) << t.s.Messages().toStdString();
  const int n = z->nCislo_subjektu;
  EXPECT_EQ(created.Count(), 0);
  EXPECT_EQ(t.Text(sSumy, n), QStringLiteral("170.00 20.00 170.00 170.00 N"));
  EXPECT_EQ(t.Text(sZaznamyDPH, n), QStringLiteral("1|VYS|100.00|20.00|N"));
  EXPECT_EQ(t.Invarianty(n), QString());
  EXPECT_EQ(z->Pole("SUMA_DPH").AsCurrency(), Currency(20));

  EXPECT_EQ(t.Text(QStringLiteral("SELECT ucet_banky FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"), n),
            QString::number(t.nBanka));
  const QString sQR = t.Text(QStringLiteral("SELECT qr_kod FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"), n);
  const QString sRefer = t.Text(QStringLiteral("SELECT rtrim(refer) FROM ksz.subjekty WHERE cislo_subjektu = :d"), n);
  const QStringList aPolia = PolaQR(sQR);
  ASSERT_GE(aPolia.size(), 17) << aPolia.join(QLatin1Char('|')).toStdString() << t.s.Messages().toStdString();
  // invoice, amount, currency, VS, KS, SS, note, IBAN, BIC, beneficiary
  EXPECT_EQ(QStringList({aPolia[0], aPolia[3], aPolia[4], aPolia[6], aPolia[7], aPolia[8], aPolia[10], aPolia[12],
                         aPolia[13], aPolia[16]}),
            QStringList({sRefer, QStringLiteral("170"), QStringLiteral("EUR"), QStringLiteral("2026060001"),
                         QStringLiteral("0308"), QString(), QStringLiteral("Predaj tovaru"),
                         QStringLiteral("SK3111000000002612345678"), QStringLiteral("TATRSKBX"),
                         QStringLiteral("Vzorova firma s.r.o.")}));
  TPayBySquare nase;
  nase.SetData(sQR.toUtf8());
  EXPECT_EQ(nase.InvoiceID(), sRefer);
  EXPECT_EQ(nase.GetPayment(0).Amount, Currency(170));
  EXPECT_EQ(nase.GetPayment(0).IBAN(), QStringLiteral("SK3111000000002612345678"));
  EXPECT_EQ(nase.GetPayment(0).BeneficiaryName(), QStringLiteral("Vzorova firma s.r.o."));
}

// No payment text is kept without own bank account 1, nor for an invoice whose total
// is below zero (a credit note is not paid by the customer); such an invoice is
// corrective.
TEST(UCT_EpohZaznam, NoPaymentTextWithoutAccountOrForANegativeTotal) {
  const struct {
    const char* sNazov;
    const char* sSuma;
    bool bBezUctu;
    const char* sSumy;
  } aCases[] = {
      {"without bank account", "100", true, "100.00 0.00 100.00 100.00 N"},
      {"negative total", "-80", false, "-80.00 0.00 -80.00 -80.00 A"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TEpohClient t;
    TUCT_EpohZaznam z;
    z.Vytvor();
    ASSERT_TRUE(t.Faktura(z, {{c.sSuma, false}}, [&](TUCT_EpohZaznam& f) {
      if (c.bBezUctu)
        for (const char* s : {"UCET_BANKY", "UCET_BANKY_REFER", "UCET_BANKY_NAZOV"})
          f.Pole(s).Clear();
    })) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(sSumy, z.nCislo_subjektu), QString::fromLatin1(c.sSumy));
    EXPECT_EQ(t.Text(QStringLiteral("SELECT coalesce(qr_kod, 'NULL') FROM ksz.pohladavky_hlavicka "
                                    "WHERE cislo_subjektu = :d"),
                     z.nCislo_subjektu),
              QStringLiteral("NULL"));
    EXPECT_EQ(t.Invarianty(z.nCislo_subjektu), QString());
  }
}
