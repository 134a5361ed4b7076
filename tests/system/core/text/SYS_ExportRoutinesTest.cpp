#include "system/core/text/SYS_ExportRoutines.h"
#include "system/core/runtime/SYS_Global.h"

#include <gtest/gtest.h>

namespace {

struct TCase {
  const char* sIn;
  const char* sOut;
};

QString U(const char* s) { return QString::fromUtf8(s); }

} // namespace

TEST(SYS_ExportRoutines, XmlEscape) {
  const TCase cases[] = {
      {"a<b>&'c\"d", "ab&amp;&apos;c&quot;d"},
      {"&amp;", "&amp;amp;"},           // an entity in the text is escaped again
      {"<&>", "&amp;"},                 // brackets go before the ampersand is escaped
      {"Účet 311", "Účet 311"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(XmlEscape(U(c.sIn)), U(c.sOut)) << c.sIn;
}

// A field is quoted only for what would break its own file: the separator of
// another format is kept as it stands.
TEST(SYS_ExportRoutines, CsvValue) {
  const struct {
    const char* sIn;
    char cSeparator;
    const char* sOut;
  } cases[] = {
      {"Alfa s.r.o.", ';', "Alfa s.r.o."},
      {"a;b", ';', "\"a;b\""},
      {"a;b", '|', "a;b"},
      {"a|b", '|', "\"a|b\""},
      {"Obchod \"U Jána\"", ';', "\"Obchod \"\"U Jána\"\"\""},
      {"riadok\r\nďalší", '|', "\"riadok\r\nďalší\""},
      {"", ';', ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CsvValue(U(c.sIn), QLatin1Char(c.cSeparator)), U(c.sOut)) << c.sIn;
}

TEST(SYS_ExportRoutines, StrToFDF) {
  const TCase cases[] = {
      {"Čiara (5 %)", "\\225iara \\(5 %\\)"},
      {"C:\\FDF\\a", "C:\\FDF\\a"}, // a backslash is copied unchanged
      {"€ 10,50", "\\240 10,50"},
      {"ľšťžýáíéúäňôŕĺď", "\\251\\235\\243\\236\\375\\341\\355\\351\\372\\344\\254\\364\\261\\242\\232"},
      {"ĽŠŤŽÝÁÍÉÚÄŇÔŔĹĎ", "\\245\\227\\222\\231\\335\\301\\315\\311\\332\\304\\252\\324\\203\\241\\230"},
      {"„x“ – Ű°", "\\214x\\215 \\205 \\201\\260"},
      {"ł", "ł"}, // not in the list: unchanged
  };
  for (const TCase& c : cases)
    EXPECT_EQ(StrToFDF(U(c.sIn)), U(c.sOut)) << c.sIn;
}

// What StrToFDF writes reads back as it was typed; a backslash before a sign that
// needs none is dropped, as a PDF reader drops it, and an octal code outside the
// list stands for its Latin-1 byte.
TEST(SYS_ExportRoutines, FDFToStrReadsBackWhatStrToFDFWrote) {
  for (const char* s : {"Čiara (5 %)", "€ 10,50", "ľšťžýáíéúäňôŕĺď", "ĽŠŤŽÝÁÍÉÚÄŇÔŔĹĎ", "„x“ – Ű°", "a ((b)) c"})
    EXPECT_EQ(FDFToStr(StrToFDF(U(s))), U(s)) << s;
  const TCase cases[] = {{"C:\\FDF\\a", "C:FDFa"}, {"C:\\\\x", "C:\\x"}, {"\\101\\102", "AB"},
                         {"a\\nb", "a\nb"}, {"koniec\\", "koniec\\"}};
  for (const TCase& c : cases)
    EXPECT_EQ(FDFToStr(U(c.sIn)), U(c.sOut)) << c.sIn;
}

TEST(SYS_ExportRoutines, StrToAscii) {
  const TCase cases[] = {
      {"Účtovníctvo Šaľa", "Uctovnictvo Sala"},
      {"ĽŠČŤŽÝÁÍÉÚÄŇÔŔĹĎ ľščťžýáíéúäňôŕĺď", "LSCTZYAIEUANORLD lsctzyaieuanorld"},
      {"ǖŐű", "uOu"},          // several marks, double acute
      {"€ 5 – ß", "? 5 ? ?"},   // signs and letters without a base letter
      {"Ł", "?"},
      {"a😀b", "a?b"},          // one "?" for a character outside the BMP
      {"plain ASCII ~", "plain ASCII ~"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(StrToAscii(U(c.sIn)), U(c.sOut)) << c.sIn;
}

TEST(SYS_ExportRoutines, StrToAsciiLower) {
  const TCase cases[] = {
      {"Účtovníctvo Šaľa (2024)", "uctovnictvo_sala_2024"},
      {"ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ", "aacdeillnoorstuyz"},
      {"áäčďéíĺľňóôŕšťúýž", "aacdeillnoorstuyz"},
      {"ĚěËëÖöŐőŘřÜüŮůŰű", "eeeeoooorruuuuuu"},
      {"a(‹›‰€ß¦§«»µ×÷–—‘’‚“”„¨´°)b", "ab"},
      {"Łódź", "łodź"}, // letters outside the table stay, in lower case
      {"ABC Def", "abc_def"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(StrToAsciiLower(U(c.sIn)), U(c.sOut)) << c.sIn;
}

TEST(SYS_ExportRoutines, GetNazovDatabazy) {
  const TCase cases[] = {
      {"Firma_2024_Data", "firma_2024"},
      {"KLIENT", "klient"},
      {"Účtovná_x", "Účtovná"}, // only A to Z are lowered
      {"", ""},
  };
  const QString sOld = SYS_Global->sDatabaza;
  for (const TCase& c : cases) {
    SYS_Global->sDatabaza = U(c.sIn);
    EXPECT_EQ(GetNazovDatabazy(), U(c.sOut)) << c.sIn;
  }
  SYS_Global->sDatabaza = sOld;
}
