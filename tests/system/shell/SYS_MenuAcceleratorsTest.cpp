#include "support/OverviewWindow.h"
#include "support/SMP_DokladForm.h"
#include "support/SMP_PartnerForm.h"
#include "support/SampleModule.h"
#include "system/shell/SYS_PrehladForm.h"
#include "system/ui/forms/SYS_RiadkyForm.h"
#include "system/ui/functions/MenuBar.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The accelerator of a caption: Alt and the letter after its "&"; none without one.
QKeySequence Accelerator(const QString& sCaption) { return QKeySequence::mnemonic(sCaption); }

// The clashes among the items of one menu and, recursively, of its submenus: two
// items with the same accelerator ("menu: caption = caption"). A menu bar's
// accelerators are also keys of the whole window, so for the bar aShortcuts (the
// window's item shortcuts) count as taken ("menu: caption = shortcut").
QStringList Clashes(const QString& sMenu, const QList<QAction*>& aItems, const QList<QAction*>& aShortcuts = {}) {
  QStringList aClashes;
  QList<QAction*> aSeen;
  for (QAction* a : aItems) {
    if (a->isSeparator())
      continue;
    const QKeySequence key = Accelerator(a->text());
    if (!key.isEmpty()) {
      for (const QAction* b : aSeen)
        if (Accelerator(b->text()) == key)
          aClashes << sMenu + QStringLiteral(": ") + b->text() + QStringLiteral(" = ") + a->text();
      for (const QAction* b : aShortcuts)
        if (b->shortcuts().contains(key))
          aClashes << sMenu + QStringLiteral(": ") + a->text() + QStringLiteral(" = ") + b->text() + QLatin1Char(' ') +
                          key.toString();
      aSeen << a;
    }
    if (a->menu())
      aClashes << Clashes(sMenu + QLatin1Char('/') + a->text(), a->menu()->actions());
  }
  return aClashes;
}

// A window's menu bar: its items against each other and the window's shortcuts.
QStringList BarClashes(const QString& sWindow, const QList<QAction*>& aBar, const QWidget& window) {
  return Clashes(sWindow, aBar, window.findChildren<QAction*>());
}

QMenu* Submenu(const QWidget& w, const char* sName) { return w.findChild<QMenu*>(QString::fromLatin1(sName)); }
QAction* Item(const QWidget& w, const char* sName) { return w.findChild<QAction*>(QString::fromLatin1(sName)); }

// The main window with the sample module's partner folder open, its documents
// installed and functions offered in the partner form.
struct TMenuWindows {
  TOverviewWindow t{2};
  TMenuWindows() {
    SampleModule::InstallDoklad(t.owner);
    t.owner.Exec(QStringLiteral("UPDATE ksz.funkcie SET formular = 'A' WHERE cislo_funkcie IN (9001, 9003)"));
    t.form->show();
    t.Open(SampleModule::nZlozka);
  }
};

} // namespace

// Each item of the record form, the document form and the folder window carries
// its accelerator: the Part's letter, or a later one of its caption where that
// letter was taken in the same menu.
TEST(SYS_MenuAccelerators, ItemsCarryTheirAccelerators) {
  TMenuWindows m;
  ASSERT_EQ(m.t.Windows().size(), 1);
  TSYS_PrehladForm& w = *m.t.Window();
  TSMP_PartnerForm p;
  p.nCislo_triedy = SampleModule::nTrieda;
  ASSERT_TRUE(p.FReset(SampleModule::nZlozka));
  TSMP_DokladForm d;
  d.nCislo_triedy = SampleModule::nTriedaDoklad;
  ASSERT_TRUE(d.FReset(SampleModule::nZlozkaDoklad));
  const struct {
    const char* sItem;
    QString sText;
    const char* sCaption;
    int nKey; // 0: none
  } aCases[] = {
      // record form
      {"mniZaznam", p.mniZaznam->title(), "Zázna&m", Qt::Key_M},
      {"mniNovy", p.mniNovy->text(), "&Nový", Qt::Key_N},
      {"mniKopia", p.mniKopia->text(), "&Kópia", Qt::Key_K},
      {"mniTlac", p.mniTlac->text(), "&Tlač", Qt::Key_T},
      {"mniUloz", p.mniUloz->text(), "&Ulož", Qt::Key_U},
      {"mniZrus", p.mniZrus->text(), "&Zruš", Qt::Key_Z},
      {"mniPrvy", p.mniPrvy->text(), "&Prvý", Qt::Key_P},
      {"mniPredosly", p.mniPredosly->text(), "P&redošlý", Qt::Key_R},
      {"mniDalsi", p.mniDalsi->text(), "Ď&alší", Qt::Key_A},
      {"mniPosledny", p.mniPosledny->text(), "P&osledný", Qt::Key_O},
      {"mniMFunkcie", p.mniMFunkcie->title(), "&Funkcie", Qt::Key_F},
      {"mniMZostavy", p.mniMZostavy->title(), "Zost&avy", Qt::Key_A},
      {"mniKonfig", p.mniKonfig->title(), "Konf&igurácia", Qt::Key_I},
      {"mniZalozky", p.mniZalozky->text(), "&Nastavenie záložiek", Qt::Key_N},
      {"mniFormUzivMenu", p.mniFormUzivMenu->text(), "&Užívateľské menu", Qt::Key_U},
      {"mniPrilohy", p.mniPrilohy->title(), "&Prílohy", Qt::Key_P},
      {"mniSpravaDok", p.mniSpravaDok->text(), "&Správa dokumentov", Qt::Key_S},
      {"mniPripojeneDok", p.mniPripojeneDok->title(), "Pripojené dokumenty (0)", 0},
      // document form
      {"Riadok1", d.Riadok1->title(), "&Riadok", Qt::Key_R},
      {"mniPripojeneDok of a document", d.mniPripojeneDok->title(), "Pripojené dokumenty (0)", 0},
      // folder window
      {"mniMZaznam", Submenu(w, "mniMZaznam")->title(), "&Záznam", Qt::Key_Z},
      {"mniMNew", Item(w, "mniMNew")->text(), "&Nový", Qt::Key_N},
      {"mniMEdit", Item(w, "mniMEdit")->text(), "&Oprav", Qt::Key_O},
      {"mniMKopia", Item(w, "mniMKopia")->text(), "&Kópia", Qt::Key_K},
      {"mniMDelete", Item(w, "mniMDelete")->text(), "&Vymaž", Qt::Key_V},
      {"mniMTlac", Item(w, "mniMTlac")->text(), "&Tlač", Qt::Key_T},
      {"mniMPrvy", Item(w, "mniMPrvy")->text(), "Prvý", 0},
      {"mniMObnov", Item(w, "mniMObnov")->text(), "O&bnov okno", Qt::Key_B},
      {"mniMFunkcie", w.mniMFunkcie->title(), "&Funkcie", Qt::Key_F},
      {"mniMZostavy", w.mniMZostavy->title(), "Zost&avy", Qt::Key_A},
      {"mniSluzby", Submenu(w, "mniSluzby")->title(), "&Služby", Qt::Key_S},
      {"mniOznac", Item(w, "mniOznac")->text(), "Označ všetky &riadky", Qt::Key_R},
      {"mniSumaRiadkov", Item(w, "mniSumaRiadkov")->text(), "&Zapínať/vypínať sumarizačný riadok", Qt::Key_Z},
      {"mniUzivMenu", Item(w, "mniUzivMenu")->text(), "&Užívateľské menu", Qt::Key_U},
      {"mniMPomoc", Submenu(w, "mniMPomoc")->title(), "&Pomoc", Qt::Key_P},
      // the overview's own popup menu
      {"mniObnov", w.GetFormGrid()->mniObnov->text(), "O&bnov okno", Qt::Key_B},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sItem);
    EXPECT_EQ(c.sText, QString::fromUtf8(c.sCaption));
    EXPECT_EQ(Accelerator(c.sText), c.nKey ? QKeySequence(Qt::ALT | c.nKey) : QKeySequence());
  }
  // The bar of the folder window shows the captions with their accelerators.
  QStringList aBar;
  for (const QToolButton* b : w.MenuBar->Buttons())
    aBar << b->text();
  EXPECT_EQ(aBar, (QStringList{QStringLiteral("&Záznam"), QStringLiteral("&Funkcie"), QStringLiteral("Zost&avy"),
                               QStringLiteral("&Služby"), QStringLiteral("&Pomoc")}));
}

// Over the menus as the windows build them (the catalogue's functions included):
// no two items of one menu share an accelerator, and no accelerator of a menu bar
// is the shortcut of an item of its window. The check itself finds both kinds.
TEST(SYS_MenuAccelerators, NoTwoItemsOfAMenuShareAnAccelerator) {
  {
    QWidget window;
    QMenu bar(&window);
    QMenu* z = bar.addMenu(QStringLiteral("&Záznam"));
    z->addAction(QStringLiteral("&Prvý"));
    z->addAction(QStringLiteral("&Posledný"));
    z->addAction(QStringLiteral("&Zruš"))->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Z));
    EXPECT_EQ(BarClashes(QStringLiteral("skúška"), bar.actions(), window),
              (QStringList{QStringLiteral("skúška: &Záznam = &Zruš Alt+Z"),
                           QStringLiteral("skúška/&Záznam: &Prvý = &Posledný")}));
  }

  TMenuWindows m;
  ASSERT_EQ(m.t.Windows().size(), 1);
  TSYS_PrehladForm& w = *m.t.Window();
  ASSERT_FALSE(w.mniMFunkcie->actions().isEmpty());
  EXPECT_EQ(BarClashes(QStringLiteral("prehľad"), w.ChildMenu->actions(), w), QStringList());
  EXPECT_EQ(Clashes(QStringLiteral("miestne menu prehľadu"), w.GetFormGrid()->MainPopup->actions()), QStringList());

  TSMP_PartnerForm p;
  p.nCislo_triedy = SampleModule::nTrieda;
  ASSERT_TRUE(p.FReset(SampleModule::nZlozka));
  p.show();
  ASSERT_EQ(p.mniMFunkcie->actions().size(), 2);
  EXPECT_EQ(BarClashes(QStringLiteral("formulár"), p.FormMenu->actions(), p), QStringList());
  p.hide();

  TSMP_DokladForm d;
  d.nCislo_triedy = SampleModule::nTriedaDoklad;
  ASSERT_TRUE(d.FReset(SampleModule::nZlozkaDoklad));
  d.show();
  EXPECT_EQ(BarClashes(QStringLiteral("doklad"), d.FormMenu->actions(), d), QStringList());
  d.hide();

  TSYS_RiadkyForm r;
  EXPECT_EQ(BarClashes(QStringLiteral("riadky"), r.MainMenu1->actions(), r), QStringList());
}
