/*
 * Pins the scrambled form, in which a UTF-16 unit becomes four hex digits, and checks that
 * Unscramble with the same key restores the text.
 */
#include "system/core/config/SYS_Scramble.h"

#include <gtest/gtest.h>

TEST(Scramble, RoundTripsAndReadsGroupsOfFour) {
  const QString aTexts[] = {QString(), QStringLiteral("a"), QStringLiteral("Žltý kôň úpel ďábelské ódy"),
                            QStringLiteral("€ → ∑ 中文 \U0001F600 longer than the key itself")};
  for (const QString& s : aTexts) {
    const QString sScrambled = Scramble(sScrambleKey, s);
    // Sizes count UTF-16 units: U+1F600 takes two, so it adds eight digits.
    EXPECT_EQ(sScrambled.size(), s.size() * 4);
    EXPECT_EQ(Unscramble(sScrambleKey, sScrambled), s);
    if (!s.isEmpty()) {
      EXPECT_NE(sScrambled, Scramble(QString(), s)); // the key changes every unit
    }
  }
  // An empty key leaves the plain codes: A is 0041, € is 20AC.
  EXPECT_EQ(Scramble(QString(), QStringLiteral("A€")), QStringLiteral("004120AC"));
  EXPECT_EQ(Unscramble(QString(), QStringLiteral("0041")), QStringLiteral("A"));
  // A trailing incomplete group is ignored; a group that is not hex counts as 32.
  EXPECT_EQ(Unscramble(QString(), QStringLiteral("0041004")), QStringLiteral("A"));
  EXPECT_EQ(Unscramble(QString(), QStringLiteral("004")), QString());
  EXPECT_EQ(Unscramble(QString(), QStringLiteral("zz410041")), QStringLiteral(" A"));
}
