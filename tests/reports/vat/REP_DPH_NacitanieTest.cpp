/*
 * Checks how rows of the VAT procedure become lines of the return, without a database or a dialog.
 * Nacitaj takes the rows and the table of one form, 2021 or 2025, and gives amounts keyed by edit
 * name such as "R19"; the table decides which codes count, which column is read, and which lines
 * are summed or change sign. Rozdiel then compares two such computations for a supplementary
 * return, and Suma turns an amount into the text for the XML. The row builders put large decoy
 * amounts into columns that should not be read.
 */
#include "reports/vat/REP_DPH_Nacitanie.h"
#include "reports/vat/REP_DPH_Priznanie2021.h"
#include "reports/vat/REP_DPH_Priznanie2025.h"
#include "reports/vat/REP_DPH_PriznanieXml.h"
#include "support/QStringPrint.h"
#include "support/SourceDir.h"
#include "system/core/SYS_XmlRiadky.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

// A row of the procedure with the same amount in its three columns, so that a step
// that reads the wrong column still finds an amount, in the other columns marked.
TREP_DPH_RiadokVypoctu Riadok(int nRiadok, const char* sSuma) {
  // For "5" the columns hold 5, 1005 and 2005, so a table entry that reads the second or third
  // column is off by 1000 or 2000.
  return {nRiadok, C(sSuma), C(sSuma) + Currency(1000), C(sSuma) + Currency(2000)};
}
// The expected amount stands in the third column only, as the deduction and correction codes need;
// 1000 and 2000 are decoys.
TREP_DPH_RiadokVypoctu Upr(int nRiadok, const char* sSuma) {
  return {nRiadok, Currency(1000), Currency(2000), C(sSuma)};
}
// One row fills two lines, the base from the first column and the tax from the second: code 1 with
// 100 and 10 gives R01 = 100 and R02 = 10.
TREP_DPH_RiadokVypoctu ZakladDph(int nRiadok, const char* sZaklad, const char* sDph) {
  return {nRiadok, C(sZaklad), C(sDph), Currency(3000)};
}

struct TPripad {
  // Becomes part of the generated test name, so it must be unique and made of letters and digits.
  const char* sNazov;
  bool b2025;
  QList<TREP_DPH_RiadokVypoctu> aVysledok;
  QList<std::pair<const char*, const char*>> aOcakavane; // edit, amount ("0" for none)
};

class NacitanieTest : public ::testing::TestWithParam<TPripad> {};

TEST_P(NacitanieTest, LinesOfTheProcedureRows) {
  const TPripad& p = GetParam();
  const TREP_DPH_Riadky r = TREP_DPH_Nacitanie::Nacitaj(
      p.aVysledok, p.b2025 ? TREP_DPH_Priznanie2025::Tabulka() : TREP_DPH_Priznanie2021::Tabulka());
  // Only the listed lines are compared, so an unexpected extra line goes unnoticed unless a case
  // names it with "0".
  for (const auto& [sEdit, sSuma] : p.aOcakavane)
    EXPECT_EQ(r.value(S(sEdit)), C(sSuma)) << sEdit;
}

// Main lines include their sub-lines, while each sub-line keeps its own amount: in 2021 R19 = 40 +
// 7 + 3 = 50 and R18 = 100 + 30 + 5 = 135. In 2025 the 923x rows join in: R19 = 200 + 20 + 2 +
// 0.20 = 222.20, R9181 = 10 + 1 + 0.50 + 0.10 = 11.60 and R18 = 100 + 30 + 4 + 5 = 139. A sum is
// made even when its main row is absent, as R13 = 12 + 30 shows. Codes 28 and 29 change sign, and
// a repeated code counts once, with its first row.
INSTANTIATE_TEST_SUITE_P(
    Tabulky, NacitanieTest,
    ::testing::Values(
        TPripad{"Deductions2021AddUp", false,
                {Upr(19, "40.00"), Upr(21, "7.00"), Upr(23, "3.00"), Upr(18, "100"), Upr(20, "30"), Upr(22, "5")},
                {{"R19", "50.00"}, {"R21", "7.00"}, {"R23", "3.00"}, {"R18", "135"}, {"R20", "30"}, {"R22", "5"}}},
        TPripad{"ExemptBases2021AddUp", false,
                {Riadok(13, "5"), Riadok(14, "6"), Riadok(15, "7")},
                {{"R13", "18.00"}, {"R14", "6"}, {"R15", "7"}}},
        TPripad{"ExemptWithoutItsMainRow", false,
                {Riadok(15, "30"), Riadok(14, "12")},
                {{"R13", "42"}, {"R14", "12"}, {"R15", "30"}}},
        TPripad{"CorrectionsReversed2021", false,
                {Upr(29, "12.00"), Upr(28, "-40")},
                {{"R29", "-12.00"}, {"R28", "40"}}},
        TPripad{"BaseAndTax2021", false,
                {ZakladDph(1, "100", "10"), ZakladDph(3, "200", "46"), ZakladDph(11, "7", "1.61"),
                 ZakladDph(24, "-50", "-11.5"), ZakladDph(26, "-3", "-0.69")},
                {{"R01", "100"}, {"R02", "10"}, {"R03", "200"}, {"R04", "46"}, {"R11", "7"}, {"R12", "1.61"},
                 {"R24", "-50"}, {"R25", "-11.5"}, {"R26", "-3"}, {"R27", "-0.69"}}},
        // Sub-line codes and the 2025 rows 9231 to 9233 belong to the 2025 form only.
        TPripad{"CodesOfOtherFormsLeftOut2021", false,
                {Upr(9233, "9"), Upr(16, "9"), Upr(17, "9"), Upr(30, "9"), ZakladDph(9011, "9", "9")},
                {{"R19", "0"}, {"R16", "0"}, {"R17", "0"}, {"R30", "0"}, {"R01", "0"}, {"R9011", "0"}}},
        TPripad{"FirstRowOfACodeCounts", false,
                {ZakladDph(1, "10", "2"), ZakladDph(1, "99", "99"), Upr(20, "4"), Upr(20, "50")},
                {{"R01", "10"}, {"R02", "2"}, {"R20", "4"}, {"R18", "4"}}},
        // Four-decimal amounts are summed exactly: 0.0049 twice is 0.0098, not 0.
        TPripad{"SumsKeepFourDecimals", false,
                {Upr(18, "0.0049"), Upr(20, "0.0049")},
                {{"R18", "0.0098"}, {"R20", "0.0049"}}},
        TPripad{"BasicRateDeductions2025AddUp", true,
                {Upr(19, "200.00"), Upr(21, "20.00"), Upr(23, "2.00"), Upr(9233, "0.20")},
                {{"R19", "222.20"}, {"R9233", "0.20"}}},
        TPripad{"SecondReducedRateDeductions2025AddUp", true,
                {Upr(9181, "10.00"), Upr(9201, "1.00"), Upr(9221, "0.50"), Upr(9232, "0.10")},
                {{"R9181", "11.60"}, {"R9201", "1.00"}, {"R9221", "0.50"}, {"R9232", "0.10"}, {"R18", "0"}}},
        TPripad{"FirstReducedRateDeductions2025AddUp", true,
                {Upr(20, "30"), Upr(9231, "4"), Upr(18, "100"), Upr(22, "5")},
                {{"R18", "139"}, {"R9231", "4"}, {"R19", "0"}}},
        TPripad{"ImportUnderOwnAssessment2025", true,
                {ZakladDph(9113, "80", "4"), ZakladDph(9114, "50", "9.5"), ZakladDph(9115, "100", "23")},
                {{"R9113", "80"}, {"R9123", "4"}, {"R9114", "50"}, {"R9124", "9.5"}, {"R9115", "100"},
                 {"R9125", "23"}, {"R11", "0"}, {"R12", "0"}}},
        TPripad{"SubLinesOfSupplies2025", true,
                {ZakladDph(9011, "1", "0.05"), ZakladDph(9051, "2", "0.1"), ZakladDph(9091, "3", "0.57"),
                 ZakladDph(9092, "4", "0.92"), ZakladDph(9111, "5", "0.95"), ZakladDph(9112, "6", "1.38")},
                {{"R9011", "1"}, {"R9021", "0.05"}, {"R9051", "2"}, {"R9061", "0.1"}, {"R9091", "3"},
                 {"R9101", "0.57"}, {"R9092", "4"}, {"R9102", "0.92"}, {"R9111", "5"}, {"R9121", "0.95"},
                 {"R9112", "6"}, {"R9122", "1.38"}}},
        TPripad{"Corrections2025", true,
                {Upr(28, "100"), Upr(29, "-2.5"), Riadok(13, "1"), Riadok(14, "2"), Riadok(15, "3")},
                {{"R28", "-100"}, {"R29", "2.5"}, {"R13", "6"}}}),
    [](const auto& info) { return std::string(info.param.sNazov); });

// Adding or dropping a code in either table must be matched here. The parameterized cases run
// under the prefix "Tabulky/", so this plain suite of the same name does not clash with their
// fixture.
TEST(NacitanieTest, TablesReadTheirNumberOfCodes) {
  EXPECT_EQ(TREP_DPH_Priznanie2021::Tabulka().size(), 19);
  EXPECT_EQ(TREP_DPH_Priznanie2025::Tabulka().size(), 34);
}

// The result is the new balance minus the old one, each balance being liability less excess
// deduction: (0 - 70) - (200 - 0) = -270, and (0 - 30.25) - (0 - 100) = 69.75. A positive result
// therefore means more to pay or less to get back.
TEST(NacitanieTest, SupplementaryDifference) {
  struct {
    const char *s32, *s33, *sOld32, *sOld33, *s36;
  } a[] = {{"500", "0", "500", "0", "0"},           // the passes agree
           {"380", "0", "500", "0", "-120"},        // own liability fell
           {"0", "70", "200", "0", "-270"},         // liability turned into excess deduction
           {"0", "30.25", "0", "100", "69.75"}};    // smaller excess deduction
  for (const auto& p : a)
    EXPECT_EQ(TREP_DPH_Nacitanie::Rozdiel(C(p.s32), C(p.s33), C(p.sOld32), C(p.sOld33)), C(p.s36)) << p.s36;
}

TEST(DphXmlSumaTest, AmountTexts) {
  struct {
    const char *sSuma, *sText;
  } a[] = {{"1234.5", "1234.50"}, {"-12.3", "-12.30"}, {"0", ""},        {"0.0049", ""},
           {"-0.0049", ""},       {"0.005", "0.01"},   {"-0.005", "-0.01"}, {"1234567.891", "1234567.89"}};
  for (const auto& p : a)
    EXPECT_EQ(TREP_DPH_PriznanieXml::Suma(C(p.sSuma)), S(p.sText)) << p.sSuma;
}

} // namespace
