#pragma once
#include <QByteArray>

// The coding layers of a PAY by square text. Failures raise TPayBySquareError.

// base32hex of RFC 4648 (0-9, A-V), most significant bit first, without "=" padding;
// the last group is filled with zero bits.
QByteArray Base32HexEncode(const QByteArray& aBytes);
// The inverse; upper-case letters only; bits left over at the end are dropped.
QByteArray Base32HexDecode(const QByteArray& sText);
// The reflected CRC-32 of IEEE 802.3 and zlib; 0 for no bytes.
quint32 Crc32(const QByteArray& aBytes);
// Raw LZMA (dictionary 128 KiB, lc 3, lp 0, pb 2): the bare range-coded stream, with
// neither properties header, size nor end marker.
QByteArray LzmaCompress(const QByteArray& aBytes);
// Decodes nSize bytes of such a stream, with or without an end marker; a stream whose
// end marker comes earlier gives what it holds. Raises "Cannot decompress data".
QByteArray LzmaDecompress(const QByteArray& aPacked, int nSize);
