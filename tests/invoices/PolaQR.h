#pragma once
#include <QString>
#include <QStringList>

// The fields of a PAY by square text read without the program's own decoder:
// base32hex, the 4-byte header with the block's size, liblzma's raw LZMA1 decoder
// (dictionary 128 KiB, lc 3, lp 0, pb 2), the CRC-32 before the tab-separated fields.
// A text that does not decode gives one field naming where it failed.
QStringList PolaQR(const QString& sText);
