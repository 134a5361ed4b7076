/*
 * Checks a VAT return dialog from the amounts put into its lines to the result the caller gets on
 * closing. Taxes add up to R17, deductions and signed corrections turn that into either a
 * liability in R32 or an excess in R33, and the set-off R34 lowers the liability to R35. The table
 * test uses a new dialog for each case; the set-off test keeps one dialog, so its order of steps
 * matters. The remaining tests drive the keyboard and pin down the lines and the window size.
 */
#include "reports/vat/REP_DPH_PriznanieVST_2021.h"
#include "reports/vat/RiadkovyDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>

namespace {

using namespace riadkovy;

// Corrections are added with their own sign: 5000 - 1200 + (-300) = 3500, and 100 + 10 - 4 + 20 -
// 6 = 120. Deductions of 60 + 50 + 15 + 5 against a tax of 100 leave -30, shown as 30 in R33. A
// balance of exactly zero must leave both R32 and R33 empty of any amount.
TEST(PriznanieVST2021Test, Totals) {
  struct {
    const char* sPripad;
    std::initializer_list<std::pair<const char*, const char*>> aVstup, aVysledok;
  } aPripady[] = {
      {"LiabilityWithNegativeCorrection",
       {{"R04", "5000"}, {"R19", "1200"}, {"R29", "-300"}},
       {{"R17", "5000"}, {"R32", "3500"}, {"R33", "0"}, {"R35", "3500"}}},
      {"EveryTaxAndLine16",
       {{"R02", "1"}, {"R04", "2"}, {"R06", "4"}, {"R08", "8"}, {"R10", "16"}, {"R12", "32"}, {"R16", "64"}},
       {{"R17", "127"}, {"R32", "127"}}},
      {"BasesTakeNoPart",
       {{"R01", "100"}, {"R03", "100"}, {"R13", "100"}, {"R24", "1000"}, {"R26", "1000"}, {"R20", "50"}},
       {{"R17", "0"}, {"R32", "0"}, {"R33", "0"}}},
      {"DifferencesAndCorrectionsWithTheirSigns",
       {{"R02", "100"}, {"R25", "10"}, {"R27", "-4"}, {"R28", "20"}, {"R29", "-6"}},
       {{"R32", "120"}}},
      {"DeductionsGiveExcess",
       {{"R04", "100"}, {"R18", "60"}, {"R19", "50"}, {"R30", "15"}, {"R31", "5"}},
       {{"R32", "0"}, {"R33", "30"}, {"R35", "0"}}},
      {"ZeroBalance", {{"R04", "100"}, {"R19", "100"}}, {{"R32", "0"}, {"R33", "0"}, {"R35", "0"}}},
  };
  for (const auto& p : aPripady) {
    TREP_DPH_PriznanieVST_2021 d;
    Nastav(d, p.aVstup);
    Over(d, p.aVysledok, p.sPripad);
  }
}

TEST(PriznanieVST2021Test, SetOffStaysBetweenZeroAndTheLiability) {
  TREP_DPH_PriznanieVST_2021 d;
  Nastav(d, {{"R04", "5000"}, {"R19", "1200"}, {"R29", "-300"}});
  Napis(d, "R34", "4000");
  Over(d, {{"R34", "3500"}, {"R35", "0"}}, "above the liability");
  // The decimal comma is accepted in entered text, while the expected amounts are written with a
  // point.
  Napis(d, "R34", "1000,5");
  Over(d, {{"R34", "1000.5"}, {"R35", "2499.5"}}, "within");
  Napis(d, "R34", "-50");
  Over(d, {{"R34", "0"}, {"R35", "3500"}}, "negative");
  // This 700 is valid against 3500 and is there to be taken down by the next step, where 3500 -
  // 5000 gives an excess of 1500.
  Napis(d, "R34", "700");
  // A balance turning into an excess deduction takes the set-off down with it.
  Napis(d, "R31", "5000");
  Over(d, {{"R32", "0"}, {"R33", "1500"}, {"R34", "0"}, {"R35", "0"}}, "excess");
}

TEST(PriznanieVST2021Test, OpensOnLine16AndEndsWithCancelOnEsc) {
  TREP_DPH_PriznanieVST_2021 d;
  const int nVysledok = Zobraz(d, [](TREP_DPH_PriznanieVST& dlg) {
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("R16"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Esc closes the dialog at once, while the key press is still being handled.
    EXPECT_FALSE(dlg.isVisible());
  });
  // Rejecting does not undo the entered amounts, so a caller has to go by the result and not by
  // the lines.
  EXPECT_EQ(nVysledok, QDialog::Rejected);
  // The total ran on every keystroke: what the user typed is counted.
  EXPECT_EQ(d.Hodnota(QStringLiteral("R17")), C("12"));
}

// The digit goes to whatever line has the focus on opening. From R16 the 5 passes through R17 and
// R32 to R35 with no deduction in the way.
TEST(PriznanieVST2021Test, EnterInALineAccepts) {
  TREP_DPH_PriznanieVST_2021 d;
  const int nVysledok = Zobraz(d, [](TREP_DPH_PriznanieVST&) {
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  EXPECT_EQ(nVysledok, QDialog::Accepted);
  EXPECT_EQ(d.Hodnota(QStringLiteral("R35")), C("5"));
}

TEST(PriznanieVST2021Test, LinesInTheirOrderAndKinds) {
  TREP_DPH_PriznanieVST_2021 d;
  QStringList aMena;
  // The number is padded to two digits, R01 to R37; the comparison covers the order as well as the
  // names.
  for (int n = 1; n <= 37; ++n)
    aMena << QStringLiteral("R%1").arg(n, 2, 10, QLatin1Char('0'));
  EXPECT_EQ(d.Mena(), aMena);
  QStringList aPovolene;
  for (const QString& s : d.Mena())
    if (d.Edit(s)->isEnabled())
      aPovolene << s;
  EXPECT_EQ(aPovolene, (QStringList{"R16", "R18", "R19", "R30", "R31", "R34", "R36", "R37"}));
  // The eleventh stop shows that the focus wraps from the mark back to the first open line.
  EXPECT_EQ(Tabulator(d, 11), (QStringList{"R16", "R18", "R19", "R30", "R31", "R34", "R36", "R37", "btnOk",
                                           "chkPodm", "R16"}));
  EXPECT_EQ(d.size(), QSize(705, 576));
  d.grab().save(QDir::tempPath() + QStringLiteral("/kolmarx-priznanie-vst-2021.png"));
}

} // namespace
