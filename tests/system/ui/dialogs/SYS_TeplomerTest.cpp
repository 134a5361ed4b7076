#include "system/ui/dialogs/SYS_Teplomer.h"

#include "system/ui/dialogs/SYS_TeplomerForm.h"

#include <QLabel>
#include <QProgressBar>
#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The program's one progress window for the time of a test.
struct TOknoProgramu {
  TSYS_TeplomerForm form;
  TOknoProgramu() { SYS_TeplomerForm = &form; }
  ~TOknoProgramu() { SYS_TeplomerForm = nullptr; }
};

} // namespace

// The caption survives the beginning (which empties the title line), a step or a
// later phase's caption deep in the run moves the shared window without the object,
// and the window closes when the work raises as when it ends.
TEST(SYS_Teplomer, CaptionStepsAndCloseOnFailure) {
  TOknoProgramu okno;
  try {
    const TSYS_Teplomer teplomer(QStringLiteral("Úprava denníka ..."));
    EXPECT_TRUE(okno.form.isVisible());
    EXPECT_EQ(okno.form.lblTitle->text(), QStringLiteral("Úprava denníka ..."));
    EXPECT_EQ(okno.form.PB->value(), 1);
    EXPECT_EQ(okno.form.PB->maximum(), 100);
    TSYS_Teplomer::Pozicia(40);
    EXPECT_EQ(okno.form.PB->value(), 40);
    TSYS_Teplomer::Popis(QStringLiteral("Úprava denníka - fáza 2 ..."));
    EXPECT_EQ(okno.form.lblTitle->text(), QStringLiteral("Úprava denníka - fáza 2 ..."));
    EXPECT_EQ(okno.form.PB->value(), 40);
    throw std::runtime_error("chyba");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(okno.form.isVisible());
  EXPECT_EQ(okno.form.PB->value(), 100);

  // A nested run's end hides the shared window; the outer run's next step shows it again.
  {
    const TSYS_Teplomer vonkajsi(QStringLiteral("Uzávierka ..."));
    { const TSYS_Teplomer vnutorny(QStringLiteral("Náklady a výnosy -> 710 ...")); }
    EXPECT_FALSE(okno.form.isVisible());
    vonkajsi.Pozicia(60);
    EXPECT_TRUE(okno.form.isVisible());
    EXPECT_EQ(okno.form.PB->value(), 60);
  }
  EXPECT_FALSE(okno.form.isVisible());
}


// Whoever follows the phases hears the captions a run begins with and sets, and an
// empty one when its window closes, also with no window on the screen; once he
// stops following he hears nothing more.
TEST(SYS_Teplomer, TheFollowerHearsEveryPhase) {
  QStringList a;
  TSYS_Teplomer::Sleduj([&a](const QString& s) { a << s; });
  {
    const TSYS_Teplomer vonkajsi(QStringLiteral("Uzávierka ..."));
    TSYS_Teplomer::Popis(QStringLiteral("fáza 2"));
    { const TSYS_Teplomer vnutorny(QStringLiteral("Priemery ...")); }
    TSYS_Teplomer::Pozicia(50);
  }
  TSYS_Teplomer::Sleduj({});
  TSYS_Teplomer::Popis(QStringLiteral("fáza 3"));
  EXPECT_EQ(a, (QStringList{QStringLiteral("Uzávierka ..."), QStringLiteral("fáza 2"), QStringLiteral("Priemery ..."),
                            QString(), QString()}));
}
