#include "system/core/bysquare/SYS_BySquareCoding.h"

#include "system/core/bysquare/TPayBySquareError.h"

#include <array>
#include <lzma.h>
#include <memory>

namespace {

constexpr char aAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUV";

lzma_options_lzma LzmaOptions() {
  lzma_options_lzma opt;
  lzma_lzma_preset(&opt, LZMA_PRESET_DEFAULT);
  opt.dict_size = 1u << 17;
  opt.lc = 3;
  opt.lp = 0;
  opt.pb = 2;
  return opt;
}

struct TStreamEnd {
  void operator()(lzma_stream* p) const { lzma_end(p); }
};

} // namespace

QByteArray Base32HexEncode(const QByteArray& aBytes) {
  QByteArray s;
  s.reserve((aBytes.size() * 8 + 4) / 5);
  quint32 nBuffer = 0;
  int nBits = 0;
  for (const char c : aBytes) {
    nBuffer = (nBuffer << 8) | quint8(c);
    nBits += 8;
    while (nBits >= 5) {
      nBits -= 5;
      s += aAlphabet[(nBuffer >> nBits) & 31];
    }
  }
  if (nBits > 0)
    s += aAlphabet[(nBuffer << (5 - nBits)) & 31];
  return s;
}

QByteArray Base32HexDecode(const QByteArray& sText) {
  QByteArray a;
  a.reserve(sText.size() * 5 / 8);
  quint32 nBuffer = 0;
  int nBits = 0;
  for (const char c : sText) {
    int v;
    if (c >= '0' && c <= '9')
      v = c - '0';
    else if (c >= 'A' && c <= 'V')
      v = c - 'A' + 10;
    else
      throw TPayBySquareError("Incorrect value: " + std::string(1, c));
    nBuffer = (nBuffer << 5) | quint32(v);
    nBits += 5;
    if (nBits >= 8) {
      nBits -= 8;
      a += char((nBuffer >> nBits) & 0xFF);
    }
  }
  return a;
}

quint32 Crc32(const QByteArray& aBytes) {
  static const std::array<quint32, 256> aTable = [] {
    std::array<quint32, 256> t{};
    for (quint32 n = 0; n < 256; ++n) {
      quint32 c = n;
      for (int k = 0; k < 8; ++k)
        c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  quint32 nCrc = 0xFFFFFFFFu;
  for (const char c : aBytes)
    nCrc = aTable[(nCrc ^ quint8(c)) & 0xFF] ^ (nCrc >> 8);
  return ~nCrc;
}

QByteArray LzmaCompress(const QByteArray& aBytes) {
  // The extended LZMA1 filter without its end-marker flag writes no end marker: the
  // size travels in the header.
  lzma_options_lzma opt = LzmaOptions();
  opt.ext_flags = 0;
  const lzma_filter aFilters[] = {{LZMA_FILTER_LZMA1EXT, &opt}, {LZMA_VLI_UNKNOWN, nullptr}};
  // The thread's encoder, made again for each text: liblzma keeps the tables of its
  // match finder (over a megabyte) for the next one, so that the saves of a document,
  // each of which codes its payment's text, do not allocate them and fault them in
  // anew every time.
  struct TKoder {
    lzma_stream strm = LZMA_STREAM_INIT;
    ~TKoder() { lzma_end(&strm); }
  };
  thread_local TKoder koder;
  lzma_stream& strm = koder.strm;
  if (lzma_raw_encoder(&strm, aFilters) != LZMA_OK)
    throw TPayBySquareError("Cannot compress data");
  QByteArray aOut(aBytes.size() + aBytes.size() / 2 + 64, Qt::Uninitialized);
  strm.next_in = reinterpret_cast<const uint8_t*>(aBytes.constData());
  strm.avail_in = size_t(aBytes.size());
  strm.next_out = reinterpret_cast<uint8_t*>(aOut.data());
  strm.avail_out = size_t(aOut.size());
  for (;;) {
    const lzma_ret ret = lzma_code(&strm, LZMA_FINISH);
    if (ret == LZMA_STREAM_END)
      break;
    if (ret != LZMA_OK)
      throw TPayBySquareError("Cannot compress data");
    if (strm.avail_out == 0) {
      const qsizetype nDone = aOut.size();
      aOut.resize(nDone * 2);
      strm.next_out = reinterpret_cast<uint8_t*>(aOut.data()) + nDone;
      strm.avail_out = size_t(aOut.size() - nDone);
    }
  }
  aOut.resize(qsizetype(strm.total_out));
  return aOut;
}

QByteArray LzmaDecompress(const QByteArray& aPacked, int nSize) {
  // The plain LZMA1 decoder does not know the size: it stops at an end marker, and
  // without one it stops here when nSize bytes are out.
  lzma_options_lzma opt = LzmaOptions();
  const lzma_filter aFilters[] = {{LZMA_FILTER_LZMA1, &opt}, {LZMA_VLI_UNKNOWN, nullptr}};
  lzma_stream strm = LZMA_STREAM_INIT;
  if (lzma_raw_decoder(&strm, aFilters) != LZMA_OK)
    throw TPayBySquareError("Cannot decompress data");
  const std::unique_ptr<lzma_stream, TStreamEnd> guard(&strm);
  QByteArray aOut(nSize, Qt::Uninitialized);
  strm.next_in = reinterpret_cast<const uint8_t*>(aPacked.constData());
  strm.avail_in = size_t(aPacked.size());
  strm.next_out = reinterpret_cast<uint8_t*>(aOut.data());
  strm.avail_out = size_t(nSize);
  while (strm.avail_out > 0) {
    const size_t nInBefore = strm.avail_in, nOutBefore = strm.avail_out;
    const lzma_ret ret = lzma_code(&strm, LZMA_RUN);
    if (ret == LZMA_STREAM_END)
      break;
    if (ret != LZMA_OK || (strm.avail_in == nInBefore && strm.avail_out == nOutBefore))
      throw TPayBySquareError("Cannot decompress data"); // corrupt, or the input ended early
  }
  aOut.resize(qsizetype(strm.total_out));
  return aOut;
}
