/*
 * Checks a VAT return dialog in which the user may replace the computed liability R28 with an
 * adjusted one in R29 before the set-off R32 is taken off. The first test feeds fresh dialogs from
 * a table, the second changes one dialog step by step, and the third covers opening, closing and
 * tab order. R33 is the end of the chain, so most mistakes in an earlier line show up there.
 */
#include "reports/vat/REP_DPH_PriznanieVST_2010.h"
#include "reports/vat/RiadkovyDialog.h"

#include <QDir>
#include <QPushButton>

namespace {

using namespace riadkovy;

// Deductions give 1000 - 100 - 200 - 50 - 50 = 600. A negative balance moves to R30 with its sign
// turned: 100 - 300 leaves R28 at 0 and R30 at 200. The eight powers of two add up to 255 only
// when each line counts exactly once.
TEST(PriznanieVST2010Test, Totals) {
  struct {
    const char* sPripad;
    std::initializer_list<std::pair<const char*, const char*>> aVstup, aVysledok;
  } aPripady[] = {
      {"EveryTaxAndLine18",
       {{"R02", "1"}, {"R04", "2"}, {"R06", "4"}, {"R08", "8"}, {"R10", "16"}, {"R12", "32"}, {"R14", "64"},
        {"R18", "128"}},
       {{"R19", "255"}, {"R28", "255"}, {"R33", "255"}}},
      {"Deductions",
       {{"R02", "1000"}, {"R20", "100"}, {"R21", "200"}, {"R26", "50"}, {"R27", "50"}},
       {{"R28", "600"}, {"R30", "0"}, {"R33", "600"}}},
      {"Excess", {{"R02", "100"}, {"R21", "300"}}, {{"R28", "0"}, {"R30", "200"}, {"R33", "0"}}},
      {"Line31TakesNoPart", {{"R02", "100"}, {"R31", "70"}}, {{"R28", "100"}, {"R30", "0"}, {"R33", "100"}}},
      {"TriangularTradeTakesNoPart", {{"R34", "100"}, {"R35", "20"}}, {{"R19", "0"}, {"R28", "0"}}},
  };
  for (const auto& p : aPripady) {
    TREP_DPH_PriznanieVST_2010 d;
    Nastav(d, p.aVstup);
    Over(d, p.aVysledok, p.sPripad);
  }
}

// R29 does not overwrite R28, which still reads 1000; it only takes its place in R33, so 400 - 300
// leaves 100.
TEST(PriznanieVST2010Test, AdjustedLiabilityIsWhatTheSetOffIsTakenFrom) {
  TREP_DPH_PriznanieVST_2010 d;
  Nastav(d, {{"R02", "1000"}});
  Napis(d, "R29", "400");
  Over(d, {{"R28", "1000"}, {"R33", "400"}}, "adjusted");
  Napis(d, "R32", "300");
  Over(d, {{"R32", "300"}, {"R33", "100"}}, "set-off");
  // The cap stays the liability before the adjustment.
  Napis(d, "R32", "2000");
  // The set-off may thus be larger than the adjusted 400, and R33 must stop at 0 instead of
  // showing -600.
  Over(d, {{"R32", "1000"}, {"R33", "0"}}, "cap");
  Napis(d, "R32", "-5");
  Over(d, {{"R32", "0"}, {"R33", "400"}}, "negative set-off");
  // An emptied R29 means no adjustment, not a liability of nothing, so R33 goes back to R28.
  Napis(d, "R29", "");
  Over(d, {{"R33", "1000"}}, "adjustment removed");
}

TEST(PriznanieVST2010Test, OpensOnLine18AndEndsWithCancelOnEsc) {
  TREP_DPH_PriznanieVST_2010 d;
  const int nVysledok = Zobraz(d, [](TREP_DPH_PriznanieVST&) {
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("R18"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  EXPECT_EQ(nVysledok, QDialog::Rejected);
  QStringList aPovolene;
  for (const QString& s : d.Mena())
    if (d.Edit(s)->isEnabled())
      aPovolene << s;
  EXPECT_EQ(aPovolene, (QStringList{"R18", "R20", "R21", "R26", "R27", "R29", "R31", "R32", "R36", "R37"}));
  EXPECT_EQ(d.Mena().size(), 37);
  d.grab().save(QDir::tempPath() + QStringLiteral("/kolmarx-priznanie-vst-2010.png"));
  // Twelve stops are the ten open lines, the button and the mark.
  EXPECT_EQ(Tabulator(d, 12), (QStringList{"R18", "R20", "R21", "R26", "R27", "R29", "R31", "R32", "R36", "R37",
                                           "btnOk", "chkPodm"}));
}

} // namespace
