#include "system/core/bysquare/SYS_BySquareCoding.h"
#include "system/core/bysquare/TPayBySquareError.h"

#include <gtest/gtest.h>

// The base32hex vectors of RFC 4648 without their "=" padding, both ways; bits left
// over at the end of a text are dropped.
TEST(SYS_BySquareCoding, Base32Hex) {
  const std::pair<const char*, const char*> aVectors[] = {
      {"", ""},         {"f", "CO"},          {"fo", "CPNG"},         {"foo", "CPNMU"},
      {"foob", "CPNMUOG"}, {"fooba", "CPNMUOJ1"}, {"foobar", "CPNMUOJ1E8"},
  };
  for (const auto& [sBytes, sText] : aVectors) {
    EXPECT_EQ(Base32HexEncode(QByteArray(sBytes)), QByteArray(sText)) << sBytes;
    EXPECT_EQ(Base32HexDecode(QByteArray(sText)), QByteArray(sBytes)) << sText;
  }
  EXPECT_EQ(Base32HexEncode(QByteArray("\x00\xff\x80", 3)), QByteArray("03VO0"));
  EXPECT_EQ(Base32HexDecode("V"), QByteArray());
  EXPECT_EQ(Base32HexDecode("CPNMV"), QByteArray("foo"));

  // Upper case only, and nothing beyond "V".
  const std::pair<const char*, const char*> aBad[] = {
      {"CPNMUOJ1e8", "Incorrect value: e"}, {"CPNW", "Incorrect value: W"},
      {"CP=G", "Incorrect value: ="},       {"CP G", "Incorrect value:  "}};
  for (const auto& [sText, sError] : aBad) {
    try {
      Base32HexDecode(sText);
      ADD_FAILURE() << sText;
    } catch (const TPayBySquareError& e) {
      EXPECT_STREQ(e.what(), sError);
    }
  }
}

TEST(SYS_BySquareCoding, Crc32) {
  EXPECT_EQ(Crc32(QByteArray()), 0u);
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
}

// Our stream carries no end marker and decodes to the bytes; a truncated or damaged
// stream is refused.
TEST(SYS_BySquareCoding, LzmaRoundTrip) {
  QByteArray a;
  for (int k = 0; k < 3000; ++k)
    a += char(k % 7 == 0 ? k & 0xFF : 'a' + k % 5);
  const QByteArray aPacked = LzmaCompress(a);
  EXPECT_LT(aPacked.size(), a.size());
  EXPECT_EQ(LzmaDecompress(aPacked, int(a.size())), a);
  EXPECT_EQ(LzmaDecompress(aPacked, 100), a.left(100));
  for (const QByteArray& aBad : {aPacked.left(aPacked.size() / 2), QByteArray(20, '\xff')}) {
    try {
      LzmaDecompress(aBad, int(a.size()));
      ADD_FAILURE() << aBad.size();
    } catch (const TPayBySquareError& e) {
      EXPECT_STREQ(e.what(), "Cannot decompress data");
    }
  }
}
