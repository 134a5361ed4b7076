#include "system/ui/dialogs/SYS_TeplomerForm.h"

#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

// Hidden, the end lets no event through: nothing is waited for. Shown, the full bar
// stays in sight while the end waits in an event loop of its own: a timer that
// keeps firing sees, inside that loop, the window still shown with the full bar.
TEST(SYS_TeplomerForm, EndProgressWaitsOnlyWhenShown) {
  TSYS_TeplomerForm form;
  form.SetMax(500);
  QObject context; // the timers end with the test
  bool bEventLetThrough = false;
  QTimer::singleShot(0, &context, [&] { bEventLetThrough = true; });
  form.EndProgress();
  EXPECT_FALSE(bEventLetThrough) << "the hidden window waited";
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.PB->maximum(), 100);

  form.BeginProgress();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.PB->value(), 1);
  EXPECT_EQ(form.lblTitle->text(), QString());
  const int nLevel = QThread::currentThread()->loopLevel();
  bool bHeldInSight = false;
  QTimer watcher(&context);
  QObject::connect(&watcher, &QTimer::timeout, &context, [&] {
    if (QThread::currentThread()->loopLevel() > nLevel && form.isVisible() && form.PB->value() == 100)
      bHeldInSight = true;
  });
  watcher.start(10);
  form.EndProgress();
  watcher.stop();
  EXPECT_TRUE(bHeldInSight) << "the full bar was not held in sight";
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.PB->value(), 100);
}

// A caller may set a step without BeginProgress; the window shows itself, and a
// nested user's EndProgress hides it until the next step shows it again.
TEST(SYS_TeplomerForm, StepsShowTheHiddenWindow) {
  TSYS_TeplomerForm form;
  EXPECT_EQ(form.Label1->text(), QStringLiteral("Čakajte prosím, prebieha spracovanie..."));
  EXPECT_EQ(form.size(), QSize(534, 100));
  EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);

  form.SetPosition(50);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.PB->value() * 2, form.PB->maximum());

  form.EndProgress();
  form.SetCaption(QStringLiteral("Účtovanie dokladov"));
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.lblTitle->text(), QStringLiteral("Účtovanie dokladov"));

  form.SetMax(40);
  form.SetPosition(10);
  EXPECT_EQ(form.PB->maximum(), 40);
  EXPECT_EQ(form.PB->value(), 10);
  form.BeginProgress();
  EXPECT_EQ(form.PB->maximum(), 100);
  EXPECT_EQ(form.lblTitle->text(), QString());
  form.EndProgress();
}
