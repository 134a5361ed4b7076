/*
 * Takes a payment code's text through three stages: characters to bytes, bytes to a decompressed
 * block, and block to checksum and fields. The first stage that fails ends the run with a
 * single-element list, so a caller should check the number of fields before indexing into them.
 */
#include "invoices/PolaQR.h"

#include <QByteArray>
#include <lzma.h>
#include <zlib.h>

QStringList PolaQR(const QString& sText) {
  static const QByteArray sAbeceda = QByteArrayLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUV");
  QByteArray aBajty;
  quint32 nBity = 0;
  int nPocet = 0;
  for (const QChar c : sText) {
    const int n = int(sAbeceda.indexOf(char(c.unicode())));
    if (n < 0)
      return {QStringLiteral("znak mimo base32hex")};
    // Two characters make 10 bits: the upper 8 leave as a byte and 2 wait for the next character.
    // Bits left over at the end are dropped.
    nBity = (nBity << 5) | quint32(n);
    nPocet += 5;
    if (nPocet >= 8) {
      nPocet -= 8;
      aBajty.append(char((nBity >> nPocet) & 0xFF));
    }
  }
  if (aBajty.size() < 5)
    return {QStringLiteral("krátke")};
  // Low byte first: 0x2C 0x01 gives 300. The size includes the four CRC bytes.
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
  // Success is a full block, whatever code the decoder returned last.
  const bool bCele = strm.avail_out == 0;
  lzma_end(&strm);
  if (!bCele)
    return {QStringLiteral("neúplné")};
  // The fourth byte is widened to unsigned first, because shifted by 24 as an int it could reach
  // the sign bit.
  const quint32 nCrc = quint8(aBlok[0]) | (quint8(aBlok[1]) << 8) | (quint8(aBlok[2]) << 16) | (quint32(quint8(aBlok[3])) << 24);
  const QByteArray aPayload = aBlok.mid(4);
  if (nCrc != quint32(crc32(0, reinterpret_cast<const Bytef*>(aPayload.constData()), uInt(aPayload.size()))))
    return {QStringLiteral("CRC")};
  QStringList a;
  for (const QByteArray& f : aPayload.split('\t'))
    a << QString::fromUtf8(f);
  return a;
}
