#include "support/OverviewWindow.h"
#include "support/SMP_KonfigForm.h"
#include "support/SampleModule.h"
#include "support/ModalWindow.h"
#include "system/core/runtime/SYS_Global.h"

#include <QLineEdit>
#include <QMdiArea>
#include <gtest/gtest.h>

namespace {

int Nedavne(TSYS_Connection& c, int nZlozka) {
  return c.Value(QStringLiteral("SELECT count(*) FROM ksz.nedavne WHERE cislo_zlozky = :z"), {{QStringLiteral("z"), nZlozka}})
      .toInt();
}

// A folder of a card class opens the card of the working year modally, and no
// folder window.
TEST(SYS_RunKonfig, CardFolderOpensTheWorkingYearsCard) {
  TOverviewWindow t(1);
  SampleModule::InstallKonfig(t.owner, {2025, 2026});
  QString sShown;
  OnModalWindow([&sShown](QWidget* pModal) {
    if (auto* pCard = qobject_cast<TSMP_KonfigForm*>(pModal))
      sShown = pCard->findChild<QLineEdit*>(QStringLiteral("poznamka"))->text();
    pModal->close();
  });
  EXPECT_TRUE(t.form->RunClass(SampleModule::nZlozkaKonfig));
  EXPECT_EQ(sShown, QStringLiteral("Rok 2026"));
  EXPECT_TRUE(t.Windows().isEmpty());
  EXPECT_EQ(Nedavne(t.owner, SampleModule::nZlozkaKonfig), 1);
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());
}

// A card may change the accounting month of the working year (the accounting
// module's company card and month setting do): the session takes it once the card
// closes, whichever card it was.
TEST(SYS_RunKonfig, ClosedCardRefreshesTheAccountingMonth) {
  TOverviewWindow t(1);
  SampleModule::InstallKonfig(t.owner, {2026});
  SYS_Global->sUctMes = QStringLiteral("0");
  OnModalWindow([&t](QWidget* pModal) {
    t.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET uctovny_mesiac = '4' WHERE rok = 2026"));
    pModal->close();
  });
  EXPECT_TRUE(t.form->RunClass(SampleModule::nZlozkaKonfig));
  EXPECT_EQ(SYS_Global->sUctMes, QStringLiteral("4"));
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());
}

// Without the working year's row the card says so and is not shown; an unknown
// card class is reported with the folder.
TEST(SYS_RunKonfig, MissingYearOrClassOpensNothing) {
  TOverviewWindow t(1);
  SampleModule::InstallKonfig(t.owner, {2025});
  t.owner.ExecScript(QStringLiteral(
      "INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_form) VALUES (9006, 'Neznáma', 'K', 'TSMP_Neznama');"
      "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, admin, neponukat) VALUES (9006, 'Neznáma', 9006, 'A', 'N')"));
  EXPECT_TRUE(t.form->RunClass(SampleModule::nZlozkaKonfig));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  ASSERT_EQ(t.prompter.aMessages.size(), 1);
  EXPECT_TRUE(t.prompter.aMessages[0].sText.startsWith(QStringLiteral("Chyba pri načítaní záznamu pre rok 2026 !")));

  t.prompter.aMessages.clear();
  EXPECT_FALSE(t.form->RunClass(9006));
  ASSERT_EQ(t.prompter.aMessages.size(), 1);
  EXPECT_EQ(t.prompter.aMessages[0].sText,
            QStringLiteral("Chyba pri otvorení zložky 9006 !\r\rChybové hlásenie:\rObjekt nie je implementovaný !"));
  EXPECT_EQ(Nedavne(t.owner, 9006), 1);
}

} // namespace
