#include "system/ui/dialogs/SYS_TeplomerForm.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

qint64 MsOf(const std::function<void()>& f) {
  QElapsedTimer t;
  t.start();
  f();
  return t.elapsed();
}

} // namespace

TEST(SYS_TeplomerForm, EndProgressWaitsOnlyWhenShown) {
  TSYS_TeplomerForm form;
  form.SetMax(500);
  const qint64 nHidden = MsOf([&] { form.EndProgress(); });
  EXPECT_FALSE(form.isVisible());
  EXPECT_LT(nHidden, 100);
  EXPECT_EQ(form.PB->maximum(), 100);

  form.BeginProgress();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.PB->value(), 1);
  EXPECT_EQ(form.lblTitle->text(), QString());
  const qint64 nShown = MsOf([&] { form.EndProgress(); });
  EXPECT_GE(nShown, 300);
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
