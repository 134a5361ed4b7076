#include "system/core/text/SYS_Kodovanie.h"

#include "support/QStringPrint.h"

#include <gtest/gtest.h>

// Windows-1250 keeps the Central European letters; what it lacks is "?" in the plain
// conversion, while the folding one writes the base letter of a letter with
// diacritics and "?" only for what has none (a letter without a base letter, a
// sign, a character beyond 16 bits).
TEST(SYS_Kodovanie, FoldingKeepsTheCodePageAndFoldsWhatItLacks) {
  const QString sText = QStringLiteral("Kováčová Łódź ő Åsa Peña Ø € ✓ 😀 x");
  EXPECT_EQ(DoKodovania(sText, "CP1250"), QByteArray("Kov\xE1\xE8ov\xE1 \xA3\xF3"
                                                     "d\x9F \xF5 ?sa Pe?a ? \x80 ? ? x"));
  EXPECT_EQ(DoKodovaniaSoSkladanim(sText, "CP1250"), QByteArray("Kov\xE1\xE8ov\xE1 \xA3\xF3"
                                                                "d\x9F \xF5 Asa Pena ? \x80 ? ? x"));
}
