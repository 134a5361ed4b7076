/*
 * Checks small text helpers: searching for the nth occurrence, padding and picking characters,
 * building a list for SQL, shortening a quoted value and measuring a text. Most cases are tables
 * of input and expected result. The last test needs a running QGuiApplication, since it measures
 * with the application's font.
 */
#include "system/core/text/SYS_TextRoutines.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

} // namespace

// Positions count from 1, and 0 means not found. The search goes on one character after the last
// hit, so "aa" is found in "aaa" at 1 and at 2. An n of 0 acts as 1, and an empty sub-text is
// never found.
TEST(SYS_TextRoutines, PosNCountsOverlappingOccurrences) {
  struct {
    const char* sSub;
    const char* sText;
    int n;
    int nPos;
  } cases[] = {
      {"a", "banana", 2, 4}, {"aa", "aaa", 2, 2}, {"a", "banana", 1, 2}, {"a", "banana", 0, 2},
      {"a", "banana", 3, 6}, {"a", "banana", 4, 0}, {"x", "banana", 2, 0}, {"", "banana", 1, 0},
      {"ana", "banana", 2, 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PosN(S(c.sSub), S(c.sText), c.n), c.nPos) << c.sSub << " in " << c.sText;

  // RPosN counts occurrences from the end but still gives the position from the start:
  // "firma_2024_a" has its underscores at 6 and 11, so n = 1 gives 11.
  struct {
    char16_t cSep;
    const char* sText;
    int n;
    int nPos;
  } rcases[] = {
      {u'_', "firma_2024_a", 1, 11}, {u'_', "firma_2024_a", 2, 6}, {u'_', "firma_2024_a", 3, 0},
      {u'/', "a/b/", 1, 4},          {u'/', "/ab", 1, 1},          {u'/', "", 1, 0},
  };
  for (const auto& c : rcases)
    EXPECT_EQ(RPosN(QChar(c.cSep), S(c.sText), c.n), c.nPos) << c.sText << " " << c.n;
}

TEST(SYS_TextRoutines, PaddingAndPicking) {
  struct {
    // Padding trims the text first and never shortens it. The pad is added once per missing
    // character, whatever its own length: "7" to 3 lacks two, so "ab" goes in twice and gives
    // abab7. An empty array becomes (0), because SQL has no empty IN list; a row with the value 0
    // would match it.
    QString sGot;
    const char* sExpected;
  } cases[] = {
      {PadLeft(S(" 7 "), 3, S("0")), "007"},
      {PadLeft(S("\t7\r\n"), 2, S("0")), "07"},
      {PadLeft(S("12345"), 3, S("0")), "12345"},
      {PadLeft(S("7"), 3, S("ab")), "abab7"},
      {PadRight(S(" ab "), 4, S("x")), "abxx"},
      {StrRight(S("firma"), 3), "rma"},
      {StrRight(S("ab"), 3), "ab"},
      {GetCislice(S("SK12 34-56/78"), 6), "123456"},
      {GetCislice(S("VS: 0012"), 10), "0012"},
      {IntArrayToSQLList({}), "(0)"},
      {IntArrayToSQLList({7}), "(7)"},
      {IntArrayToSQLList({1, 22, 3}), "(1,22,3)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.sGot, S(c.sExpected));

  EXPECT_TRUE(IsFirstUpperLetter(S("Abc")));
  // Á is upper case too, but it isn't accepted here.
  EXPECT_FALSE(IsFirstUpperLetter(S("Ábc")));
  EXPECT_FALSE(IsFirstUpperLetter(S("abc")));
  EXPECT_FALSE(IsFirstUpperLetter(QString()));
  EXPECT_TRUE(IsFirstDigit(S("7a")));
  EXPECT_FALSE(IsFirstDigit(S("a7")));
  EXPECT_FALSE(IsFirstDigit(QString()));
  EXPECT_EQ(Iif(true, S("a"), S("b")), S("a"));
  EXPECT_EQ(Iif(false, 1, 2), 2);
}

// A quoted value keeps 60 characters; a longer one is cut there and marked, never
// inside a character of two code units.
TEST(SYS_TextRoutines, CitatHodnotyCutsALongValue) {
  // The emoji takes two UTF-16 units. After 59 letters it would straddle the limit of 60 and is
  // dropped whole; after 58 it ends exactly there and stays.
  const QString s59 = QString(59, u'a'), sEmoji = S("😀");
  struct {
    QString sHodnota, sCitat;
  } cases[] = {
      {QString(), QString()},
      {s59 + u'b', s59 + u'b'},
      {s59 + S("bc"), s59 + S("b…")},
      {s59 + sEmoji + S("c"), s59 + S("…")},
      {QString(58, u'a') + sEmoji + S("c"), QString(58, u'a') + sEmoji + S("…")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CitatHodnoty(c.sHodnota), c.sCitat) << c.sHodnota.toStdString();
}

TEST(SYS_TextRoutines, GetTextWidthMeasuresInTheFont) {
  const QFont font = QGuiApplication::font();
  EXPECT_EQ(GetTextWidth(font, QString()), 0);
  // Widths are only compared with each other, as the pixel counts depend on the installed font.
  EXPECT_GT(GetTextWidth(font, S("WWWW")), GetTextWidth(font, S("W")));
}
