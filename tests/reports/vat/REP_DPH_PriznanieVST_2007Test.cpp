/*
 * Checks how a VAT return dialog turns taxes, deductions, an advance in R26 and a set-off in R31
 * into the amount to pay in R32. Amounts go in under their line names and the results are read
 * back the same way, so no slot or formula is touched directly. Each test builds its own dialog,
 * but the steps inside a test build on the amounts left by the step before. The last test covers
 * focus, open lines and tab order.
 */
#include "reports/vat/REP_DPH_PriznanieVST_2007.h"
#include "reports/vat/RiadkovyDialog.h"

#include <QDir>
#include <QPushButton>

namespace {

using namespace riadkovy;

// With deductions, R27 is 1000 - 100 - 50 - 25 - 25 = 800. R28 stays 0 without an advance, and R32
// then takes R27. In an excess the advance is added: 300 + 100 gives 400 in R30, while 300 - 400
// is held at 0. The taxes are powers of two, so a line left out or counted twice changes the sum
// 127.
TEST(PriznanieVST2007Test, Totals) {
  struct {
    const char* sPripad;
    std::initializer_list<std::pair<const char*, const char*>> aVstup, aVysledok;
  } aPripady[] = {
      {"NoAdvance",
       {{"R02", "1000"}, {"R18", "100"}, {"R19", "50"}, {"R24", "25"}, {"R25", "25"}},
       {{"R17", "1000"}, {"R27", "800"}, {"R28", "0"}, {"R29", "0"}, {"R30", "0"}, {"R32", "800"}}},
      {"EveryTaxAndLine16",
       {{"R02", "1"}, {"R04", "2"}, {"R06", "4"}, {"R08", "8"}, {"R10", "16"}, {"R12", "32"}, {"R16", "64"}},
       {{"R17", "127"}, {"R27", "127"}}},
      {"AdvanceBelowTheLiability",
       {{"R02", "1000"}, {"R26", "300"}},
       {{"R27", "1000"}, {"R28", "700"}, {"R32", "700"}}},
      // An advance that covers the liability leaves nothing to pay.
      {"AdvanceCoversTheLiability",
       {{"R02", "1000"}, {"R26", "1000"}},
       {{"R27", "1000"}, {"R28", "0"}, {"R32", "0"}}},
      {"AdvanceAboveTheLiability", {{"R02", "1000"}, {"R26", "1200"}}, {{"R28", "0"}, {"R32", "0"}}},
      {"AdvanceWithExcess",
       {{"R18", "300"}, {"R26", "100"}},
       {{"R27", "0"}, {"R28", "0"}, {"R29", "300"}, {"R30", "400"}, {"R32", "0"}}},
      {"NegativeAdvanceOutweighsTheExcess", {{"R18", "300"}, {"R26", "-400"}}, {{"R29", "300"}, {"R30", "0"}}},
      {"ExcessWithoutAdvance", {{"R18", "300"}}, {{"R29", "300"}, {"R30", "0"}}},
  };
  for (const auto& p : aPripady) {
    TREP_DPH_PriznanieVST_2007 d;
    Nastav(d, p.aVstup);
    Over(d, p.aVysledok, p.sPripad);
  }
}

// The cap is R27 = 1000, not R28 = 1000 - 300 = 700. So 900 stays as entered although it exceeds
// 700, and R32 stops at 0 instead of going to -200.
TEST(PriznanieVST2007Test, SetOffCappedByTheLiabilityBeforeTheAdvance) {
  TREP_DPH_PriznanieVST_2007 d;
  Nastav(d, {{"R02", "1000"}, {"R26", "300"}});
  Napis(d, "R31", "900");
  Over(d, {{"R31", "900"}, {"R32", "0"}}, "within the liability");
  Napis(d, "R31", "500");
  Over(d, {{"R32", "200"}}, "less than the adjusted");
  Napis(d, "R31", "1500");
  Over(d, {{"R31", "1000"}, {"R32", "0"}}, "cap");
  Napis(d, "R31", "-20");
  Over(d, {{"R31", "0"}, {"R32", "700"}}, "negative");
}

TEST(PriznanieVST2007Test, OpensOnLine16AndEndsWithCancelOnEsc) {
  TREP_DPH_PriznanieVST_2007 d;
  const int nVysledok = Zobraz(d, [](TREP_DPH_PriznanieVST&) {
    // A failed ASSERT_TRUE leaves only this lambda, before the null widget would be used.
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("R16"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  EXPECT_EQ(nVysledok, QDialog::Rejected);
  QStringList aPovolene;
  for (const QString& s : d.Mena())
    if (d.Edit(s)->isEnabled())
      aPovolene << s;
  // R17, R27 to R30 and R32 are computed and must stay closed, or a typed value would compete with
  // the total.
  EXPECT_EQ(aPovolene, (QStringList{"R16", "R18", "R19", "R24", "R25", "R26", "R31", "R35", "R36"}));
  EXPECT_EQ(d.Mena().size(), 36);
  d.grab().save(QDir::tempPath() + QStringLiteral("/kolmarx-priznanie-vst-2007.png"));
  EXPECT_EQ(Tabulator(d, 11), (QStringList{"R16", "R18", "R19", "R24", "R25", "R26", "R31", "R35", "R36", "btnOk",
                                           "chkPodm"}));
}

} // namespace
