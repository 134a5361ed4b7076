/*
 * Checks that progress calls made on SYS_Global reach a progress bar only when it is the fourth
 * panel of a status bar. Each test builds a bar from a string of panel letters, wraps it in a
 * TSYS_StatusProgress and registers that for the test's scope.
 */
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/dialogs/SYS_StatusProgress.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

// A status bar with the given panels left to right; the progress panels come from
// NewPanel.
struct TStatus {
  QStatusBar bar;
  // Holds the progress bars only, so in "LLLP" index 0 is the fourth panel; the status bar owns
  // them.
  QList<QProgressBar*> aProgress;
  explicit TStatus(const QString& sPanels) {
    for (QChar c : sPanels) {
      if (c == QLatin1Char('P')) {
        aProgress << TSYS_StatusProgress::NewPanel();
        bar.addWidget(aProgress.last());
      } else {
        bar.addWidget(new QLabel(QStringLiteral("panel")));
      }
    }
    bar.show();
  }
};

// Declared after the progress object, it is destroyed first, so SYS_Global drops the pointer
// before the object dies.
struct TProgressGuard {
  explicit TProgressGuard(TSYS_ProgressPanel* p) { SYS_Global->SetProgress(p); }
  ~TProgressGuard() { SYS_Global->SetProgress(nullptr); }
};

} // namespace

TEST(SYS_StatusProgress, DrivesTheFourthPanel) {
  TStatus status(QStringLiteral("LLLP"));
  QProgressBar* pPanel = status.aProgress[0];
  EXPECT_EQ(pPanel->palette().color(QPalette::Highlight), QColor(255, 169, 83));
  TSYS_StatusProgress progress(&status.bar);
  TProgressGuard guard(&progress);

  SYS_Global->BeginProgress(40);
  EXPECT_EQ(pPanel->maximum(), 40);
  EXPECT_EQ(pPanel->value(), 0);
  EXPECT_TRUE(pPanel->isTextVisible());
  SYS_Global->SetPosition(10);
  EXPECT_EQ(pPanel->value(), 10);
  SYS_Global->EndProgress();
  EXPECT_EQ(pPanel->value(), 0);
  EXPECT_EQ(pPanel->maximum(), 100);
  EXPECT_FALSE(pPanel->isTextVisible());
}

// A progress bar that is not the fourth panel, or a bar with fewer panels, is
// left alone.
TEST(SYS_StatusProgress, IgnoresABarWithoutTheProgressPanel) {
  for (const char* sPanels : {"LLPL", "LLL", "PPP", ""}) {
    TStatus status(QString::fromLatin1(sPanels));
    TSYS_StatusProgress progress(&status.bar);
    TProgressGuard guard(&progress);
    SYS_Global->BeginProgress(40);
    SYS_Global->SetPosition(10);
    // For "LLL" and "" the loop has no bar to check; these cases only show that the calls cope
    // without one.
    for (const QProgressBar* pPanel : status.aProgress) {
      EXPECT_EQ(pPanel->maximum(), 100) << sPanels;
      EXPECT_EQ(pPanel->value(), 0) << sPanels;
      EXPECT_FALSE(pPanel->isTextVisible()) << sPanels;
    }
  }
}
