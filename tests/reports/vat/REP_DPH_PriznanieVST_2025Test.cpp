#include "reports/vat/REP_DPH_PriznanieVST_2025.h"
#include "reports/vat/RiadkovyDialog.h"
#include "support/TempHome.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using namespace riadkovy;

// Each tax of the supply groups and line 16 reach the total and the liability; the
// bases, the lines "of which" and the typed difference lines do not.
TEST(PriznanieVST2025Test, WhatReachesTheTotal) {
  const char* aDane[] = {"R02",   "R9021", "R04",   "R06",   "R9061", "R08",   "R10",   "R9101", "R9102",
                         "R12",   "R9121", "R9122", "R9123", "R9124", "R9125", "R16"};
  const char* aMimo[] = {"R01",   "R9011", "R03",   "R05",   "R9051", "R07",   "R09",   "R9091", "R9092",
                         "R11",   "R9111", "R9112", "R9113", "R9114", "R9115", "R13",   "R14",   "R15",
                         "R20",   "R9201", "R21",   "R22",   "R9221", "R23",   "R9231", "R9232", "R9233",
                         "R24",   "R26",   "R36",   "R37"};
  for (const char* s : aDane) {
    TREP_DPH_PriznanieVST_2025 d;
    d.Nastav(QLatin1String(s), C("80"));
    Over(d, {{"R17", "80"}, {"R32", "80"}, {"R33", "0"}, {"R35", "80"}}, s);
  }
  for (const char* s : aMimo) {
    TREP_DPH_PriznanieVST_2025 d;
    d.Nastav(QLatin1String(s), C("80"));
    Over(d, {{"R17", "0"}, {"R32", "0"}, {"R33", "0"}, {"R35", "0"}}, s);
  }
}

TEST(PriznanieVST2025Test, Balance) {
  struct {
    const char* sPripad;
    std::initializer_list<std::pair<const char*, const char*>> aVstup, aVysledok;
  } aPripady[] = {
      {"DeductionsOfEveryRate",
       {{"R04", "1000"}, {"R18", "100"}, {"R9181", "20"}, {"R19", "300"}, {"R30", "5"}, {"R31", "5"}},
       {{"R32", "570"}, {"R35", "570"}}},
      {"DifferencesAndCorrectionsWithTheirSigns",
       {{"R04", "100"}, {"R25", "-10"}, {"R27", "3"}, {"R28", "20"}, {"R29", "-1"}},
       {{"R32", "112"}}},
      {"ExcessDeduction", {{"R9123", "40"}, {"R19", "100"}}, {{"R32", "0"}, {"R33", "60"}, {"R35", "0"}}},
  };
  for (const auto& p : aPripady) {
    TREP_DPH_PriznanieVST_2025 d;
    Nastav(d, p.aVstup);
    Over(d, p.aVysledok, p.sPripad);
  }
  TREP_DPH_PriznanieVST_2025 d;
  Nastav(d, {{"R04", "500"}});
  Napis(d, "R34", "600");
  Over(d, {{"R34", "500"}, {"R35", "0"}}, "set-off capped");
  Napis(d, "R34", "-1");
  Over(d, {{"R34", "0"}, {"R35", "500"}}, "negative set-off");
}

TEST(PriznanieVST2025Test, EnterRightAfterOpeningAccepts) {
  TREP_DPH_PriznanieVST_2025 d;
  const int nVysledok = Zobraz(d, [](TREP_DPH_PriznanieVST& dlg) {
    EXPECT_EQ(QApplication::focusWidget(), dlg.btnOk);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  EXPECT_EQ(nVysledok, QDialog::Accepted);
}

TEST(PriznanieVST2025Test, EscEndsWithCancel) {
  TREP_DPH_PriznanieVST_2025 d;
  const int nVysledok = Zobraz(d, [](TREP_DPH_PriznanieVST& dlg) {
    Napis(dlg, "R16", "7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  EXPECT_EQ(nVysledok, QDialog::Rejected);
}

TEST(PriznanieVST2025Test, TabOrderAndTheBox) {
  TREP_DPH_PriznanieVST_2025 d;
  EXPECT_EQ(d.Mena().size(), 61);
  // OK first, the open lines of the box after it, the mark right after line 32.
  EXPECT_EQ(Tabulator(d, 12), (QStringList{"btnOk", "R16", "R18", "R9181", "R19", "R30", "R31", "chkPodm", "R34",
                                           "R36", "R37", "btnOk"}));
  // The OK button stays below the box, whatever is scrolled.
  EXPECT_GE(d.btnOk->geometry().top(), d.MainScrollBox->geometry().bottom());
  EXPECT_EQ(d.MainScrollBox->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // Every amount edit lies in the box.
  for (const QString& s : d.Mena())
    EXPECT_TRUE(d.MainScrollBox->widget()->isAncestorOf(d.Edit(s))) << s.toStdString();
  // Sub-lines are labelled with their letter.
  QStringList aStitky;
  for (const QLabel* l : d.MainScrollBox->widget()->findChildren<QLabel*>())
    aStitky << l->text();
  for (const char* s : {"r. 01a", "r. 10b", "r. 12e", "r. 18a", "r. 23c", "r. 37"})
    EXPECT_TRUE(aStitky.contains(QLatin1String(s))) << s;
}

// The dialog as the user sees it, scrolled to the top and to the bottom.
TEST(PriznanieVST2025Test, Screenshots) {
  TREP_DPH_PriznanieVST_2025 d;
  Nastav(d, {{"R01", "1000"}, {"R02", "50"}, {"R9011", "200"}, {"R9021", "38"}, {"R03", "5000"}, {"R04", "1150"},
             {"R19", "600"}, {"R21", "100"}});
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  QScrollBar* pPosuv = d.MainScrollBox->verticalScrollBar();
  EXPECT_GT(pPosuv->maximum(), 0);
  const QString sDir = QDir::tempPath();
  pPosuv->setValue(pPosuv->minimum());
  EXPECT_TRUE(d.grab().save(sDir + QStringLiteral("/kolmarx-dph2025-hore.png")));
  pPosuv->setValue(pPosuv->maximum());
  EXPECT_TRUE(d.grab().save(sDir + QStringLiteral("/kolmarx-dph2025-dole.png")));
  // Scrolled down, line 37 and the OK button are both in sight.
  QWidget* p37 = d.Edit(QStringLiteral("R37"));
  const QPoint bod = p37->mapTo(&d, QPoint(0, p37->height()));
  EXPECT_LE(bod.y(), d.MainScrollBox->geometry().bottom());
  EXPECT_TRUE(d.btnOk->isVisible());
}

} // namespace
