/*
 * Exercises the functions menu, the reports menu, the print button and the row of user buttons of
 * a partner record form against a seeded catalogue. The tests share one order: open a client,
 * write the catalogue rows, build the form, retrieve a partner, show it, then trigger actions as a
 * user would. Function runs are checked through rows in ksz.smp_beh, report runs through a
 * launcher replaced by a recording one. Expected questions and modal window handlers are set up
 * before the trigger that needs them, because the answer is consumed while the trigger is still
 * running.
 */
#include "system/ui/forms/FormTabsClient.h"
#include "support/ModalWindow.h"
#include "system/ui/functions/SYS_NastavUzivMenuForm.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

// Keeps the menu's own order and the raw text, so mnemonic ampersands and the "(P)" mark are part
// of what the tests compare.
QStringList Captions(const QMenu* pMenu) {
  QStringList a;
  for (const QAction* p : pMenu->actions())
    a << p->text();
  return a;
}

// Needs the exact caption, "&" and "(P)" included, and gives nullptr when nothing matches. Callers
// use the result at once, so a renamed item has to be renamed in the tests too.
QAction* Item(const QMenu* pMenu, const QString& sCaption) {
  for (QAction* p : pMenu->actions())
    if (p->text() == sCaption)
      return p;
  return nullptr;
}

// Sorted by x because findChildren does not promise left-to-right order; index 0 is then the
// leftmost button. Only direct children of the panel count.
QList<QToolButton*> UserButtons(const TSYS_SubjektForm& form) {
  QList<QToolButton*> a = form.UzivPanel->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
  std::sort(a.begin(), a.end(), [](const QToolButton* x, const QToolButton* y) { return x->x() < y->x(); });
  return a;
}

QStringList Hints(const QList<QToolButton*>& a) {
  QStringList s;
  for (const QToolButton* b : a)
    s << b->toolTip();
  return s;
}

// The runs of the report launcher: "class|folder|report|marked|current".
struct TLauncherLog {
  // Member initialisers run before the constructor body, so this holds the previous launcher by
  // the time the body replaces it.
  TSYS_ZostavaLauncher fOld = SYS_ZostavaLauncher();
  QStringList aRuns;
  TLauncherLog() {
    // The lambda captures this, so the log has to stay at its address and outlive every launch.
    // The destructor puts the old launcher back before aRuns is destroyed.
    SYS_ZostavaLauncher() = [this](int nTrieda, int nZlozka, int nZostava, const QList<int>& aSubjekty, int nAkt) {
      QStringList aMarked;
      for (int n : aSubjekty)
        aMarked << QString::number(n);
      // For record 57 started from a form, report 9852 gives "9001|9001|9852|57|57"; several
      // marked records would be joined with commas in the fourth part.
      aRuns << QStringLiteral("%1|%2|%3|%4|%5").arg(nTrieda).arg(nZlozka).arg(nZostava).arg(aMarked.join(',')).arg(nAkt);
    };
  }
  ~TLauncherLog() { SYS_ZostavaLauncher() = fOld; }
};

// Functions 9001 and 9004 offered in the record form (9001 with a shortcut), 9003
// as a line function; reports 9851 and 9853 are default ones.
void SeedCatalogue(TPartnerClient& c) {
  // The names are chosen so that order by name differs from order by number: Adresár (9852) comes
  // before Karta partnera (9851). A test that expects name order would therefore notice sorting by
  // number.
  c.session.AsOwner(QStringLiteral(
      "UPDATE ksz.funkcie SET formular = 'A' WHERE cislo_funkcie IN (9001, 9003, 9004);"
      "UPDATE ksz.funkcie SET shortcut = 'Ctrl+F5' WHERE cislo_funkcie = 9001;"
      "UPDATE ksz.funkcie SET polozkova = 'A', nazov = 'Kontrola &riadkov' WHERE cislo_funkcie = 9003;"
      "INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, predvoleny) VALUES "
      "(9851, 9001, 'Karta partnera', 'A'), (9852, 9001, 'Adresár', NULL), (9853, 9001, 'Zmluva', 'A')"));
}

} // namespace

// The functions menu lists the class's record-form functions by name; a function
// runs for the shown record after the question about it, and the form shows what
// it changed.
TEST(SYS_FormFunkcie, FunctionRunsForTheShownRecord) {
  TFormTabsClient c;
  SeedCatalogue(c);
  const int nCS = c.Cislo(QStringLiteral("P00002"));
  THookedPartnerForm form;
  ASSERT_TRUE(form.FRetrieve(nCS));
  form.show();
  EXPECT_TRUE(form.mniMFunkcie->isEnabled());
  ASSERT_EQ(Captions(form.mniMFunkcie), (QStringList{QStringLiteral("Kontrola &riadkov"),
                                                     QStringLiteral("Prepočet kreditu"),
                                                     QStringLiteral("Uzávierka partnerov")}));
  // The same action is triggered again after the first run, so running a function must not destroy
  // the menu's actions.
  QAction* pPrepocet = Item(form.mniMFunkcie, QStringLiteral("Prepočet kreditu"));
  EXPECT_EQ(pPrepocet->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F5));
  // Read before the run, as the base for the expected rise of 100.
  const Currency nKredit = form.Hlavicka.FieldByName(QStringLiteral("kredit")).AsCurrency();

  c.session.prompter.Expect(QStringLiteral("Skutočne chcete spustiť funkciu \"Prepočet kreditu\" pre aktuálny záznam ?"),
                            TAnswer::Yes);
  pPrepocet->trigger();
  EXPECT_EQ(c.session.prompter.aQuestions.size(), 1);
  EXPECT_EQ(c.LastMessage(), QStringLiteral("Funkcia bola úspešne dokončená !"));
  // string_agg covers the whole table, so equality with one number proves both a single run and
  // the right record.
  EXPECT_EQ(c.Owner(QStringLiteral("SELECT string_agg(cislo_subjektu::text, ',') FROM ksz.smp_beh")).toString(),
            QString::number(nCS));
  // The credit travels as text and is parsed into Currency, which keeps the comparison free of
  // floating point.
  const std::optional<Currency> nStored = Currency::Parse(
      c.Owner(QStringLiteral("SELECT kredit::text FROM ksz.smp_partner WHERE cislo_subjektu = :cs"),
              {{QStringLiteral("cs"), nCS}})
          .toString());
  ASSERT_TRUE(nStored.has_value());
  EXPECT_EQ(*nStored, nKredit + Currency(100));
  EXPECT_EQ(form.Hlavicka.FieldByName(QStringLiteral("kredit")).AsCurrency(), *nStored) << "the form shows the new credit";

  // Answered No: nothing runs.
  c.session.prompter.Expect(QStringLiteral("pre aktuálny záznam ?"), TAnswer::No);
  pPrepocet->trigger();
  // The one row is left from the accepted run above.
  EXPECT_EQ(c.Owner(QStringLiteral("SELECT count(*) FROM ksz.smp_beh")).toInt(), 1);
  form.hide();
}

// What refuses a function before it runs: an edited record, and a line function
// in a form without lines.
TEST(SYS_FormFunkcie, RefusedFunctionsRunNothing) {
  TFormTabsClient c;
  SeedCatalogue(c);
  THookedPartnerForm form;
  ASSERT_TRUE(form.FRetrieve(c.Cislo(QStringLiteral("P00001"))));
  form.show();
  const struct {
    const char* sName;
    const char* sItem;
    bool bEdit;
    const char* sMessage;
  } aCases[] = {
      {"edited", "Prepočet kreditu", true, "Záznam treba najprv uložiť !"},
      {"line function", "Kontrola &riadkov", false,
       "Chyba pri vykonaní funkcie !\r\rChybové hlásenie:\r"
       "Nie je povolené spúšťať položkovú funkciu nad záznamom, ktorý nemá riadky !"},
  };
  for (const auto& t : aCases) {
    SCOPED_TRACE(t.sName);
    // Both cases use one form and one prompter, so the messages are emptied here and the edit is
    // cancelled at the end of the pass. Without that the second case would meet the first one's
    // message and edited state.
    c.session.prompter.aMessages.clear();
    if (t.bEdit)
      form.Hlavicka.Edit();
    Item(form.mniMFunkcie, QString::fromUtf8(t.sItem))->trigger();
    EXPECT_EQ(c.Messages(), QStringList{QString::fromUtf8(t.sMessage)});
    EXPECT_TRUE(c.session.prompter.aQuestions.isEmpty());
    EXPECT_EQ(c.Owner(QStringLiteral("SELECT count(*) FROM ksz.smp_beh")).toInt(), 0);
    form.FCancel(false);
  }
  form.hide();
}

// The reports menu marks the default reports; the print button runs the first of
// them for the shown record and carries the last one's name; a class without a
// default report is told to use the menu.
TEST(SYS_FormFunkcie, ReportsMenuAndPrintButton) {
  TFormTabsClient c;
  SeedCatalogue(c);
  // Declared before the form, so it is destroyed after it and the recording launcher is in place
  // for the form's whole life.
  TLauncherLog log;
  const int nCS = c.Cislo(QStringLiteral("P00003"));
  THookedPartnerForm form;
  ASSERT_TRUE(form.FRetrieve(nCS));
  form.show();
  EXPECT_TRUE(form.mniMZostavy->isEnabled());
  EXPECT_EQ(Captions(form.mniMZostavy), (QStringList{QStringLiteral("Adresár"), QStringLiteral("Karta partnera (P)"),
                                                     QStringLiteral("Zmluva (P)")}));
  // The hint names the last default by name, Zmluva (9853), while a click below runs the first,
  // Karta partnera (9851).
  EXPECT_EQ(form.btnPrint->toolTip(), QStringLiteral("Zmluva"));
  EXPECT_TRUE(form.btnPrint->isEnabled());
  // The first arg fills the report number, the second fills both remaining places with the record,
  // as marked and as current.
  const QString sRun = QStringLiteral("9001|9001|%1|%2|%2");
  Item(form.mniMZostavy, QStringLiteral("Adresár"))->trigger();
  form.btnPrint->click();
  form.mniTlac->trigger();
  EXPECT_EQ(log.aRuns, (QStringList{sRun.arg(9852).arg(nCS), sRun.arg(9851).arg(nCS), sRun.arg(9851).arg(nCS)}));
  EXPECT_EQ(c.Messages(), QStringList());

  // The form stays open and is not retrieved again, so the click has to notice the changed
  // defaults by itself.
  c.session.owner.Exec(QStringLiteral("UPDATE ksz.zostavy SET predvoleny = NULL"));
  form.btnPrint->click();
  EXPECT_EQ(c.Messages(), QStringList{QStringLiteral(
                              "Chyba pri spustení zostavy !\r\rChybové hlásenie:\rOkno nemá nastavenú predvolenú "
                              "tlačovú zostavu, používajte prosím menu \"Zostavy\" !")});
  EXPECT_EQ(log.aRuns.size(), 3);
  form.hide();
}

// The form's user buttons: functions first, then reports, each by name, 27 pixels
// apart; chosen with "F", independent of the folder window's choice ("P").
TEST(SYS_FormFunkcie, UserButtonsOfTheForm) {
  TFormTabsClient c;
  SeedCatalogue(c);
  // 9005 is flagged for the form's buttons but has formular = 'N', so it must get none. 9003 and
  // 9853 carry only the folder window's flag and must not appear either.
  c.session.AsOwner(QStringLiteral(
      "UPDATE ksz.funkcie SET form_uziv_menu = 'A' WHERE cislo_funkcie IN (9001, 9004);"
      "UPDATE ksz.funkcie SET form_uziv_menu = 'A', formular = 'N', uziv_menu = 'A' WHERE cislo_funkcie = 9005;"
      "UPDATE ksz.funkcie SET uziv_menu = 'A' WHERE cislo_funkcie = 9003;"
      "UPDATE ksz.zostavy SET form_uziv_menu = 'A' WHERE cislo_zostavy = 9852;"
      "UPDATE ksz.zostavy SET uziv_menu = 'A' WHERE cislo_zostavy = 9853"));
  TLauncherLog log;
  const int nCS = c.Cislo(QStringLiteral("P00001"));
  THookedPartnerForm form;
  ASSERT_TRUE(form.FRetrieve(nCS));
  form.show();
  const QList<QToolButton*> aButtons = UserButtons(form);
  ASSERT_EQ(Hints(aButtons), (QStringList{QStringLiteral("Prepočet kreditu"), QStringLiteral("Uzávierka partnerov"),
                                          QStringLiteral("Adresár")}));
  // Three buttons give 6 + 81 + 5 = 92 pixels: they start at 6, 33 and 60, the last ends at 87,
  // and 5 are left as margin.
  EXPECT_EQ(form.UzivPanel->width(), 6 + 3 * 27 + 5);
  EXPECT_TRUE(form.UzivPanel->isVisible());
  for (int i = 0; i < aButtons.size(); ++i) {
    EXPECT_EQ(aButtons[i]->geometry(), QRect(6 + 27 * i, 5, 27, 27));
    EXPECT_EQ(aButtons[i]->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(aButtons[i]->icon().isNull());
  }
  EXPECT_GT(form.UzivPanel->x(), form.btnLast->geometry().right());

  aButtons[2]->click();
  EXPECT_EQ(log.aRuns, QStringList{QStringLiteral("9001|9001|9852|%1|%1").arg(nCS)});
  c.session.prompter.Expect(QStringLiteral("\"Prepočet kreditu\" pre aktuálny záznam ?"), TAnswer::Yes);
  aButtons[0]->click();
  EXPECT_EQ(c.Owner(QStringLiteral("SELECT string_agg(cislo_subjektu::text, ',') FROM ksz.smp_beh")).toString(),
            QString::number(nCS));

  // Ctrl+M: the choice of the form's buttons leaves the folder window's flags alone.
  EXPECT_EQ(form.mniFormUzivMenu->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
  bool bShown = false;
  OnModalWindow([&](QWidget* pModal) {
    auto* p = qobject_cast<TSYS_NastavUzivMenuForm*>(pModal);
    bShown = p != nullptr;
    // Another window is closed so that the trigger can return; bShown then stays false and the
    // check after it fails.
    if (!p) {
      pModal->close();
      return;
    }
    EXPECT_EQ(p->sTyp, QStringLiteral("F"));
    // Only functions are unchecked, which is why the report Adresár keeps its button.
    for (int i = 0; i < p->chkListBoxFunkcie->count(); ++i)
      p->chkListBoxFunkcie->item(i)->setCheckState(Qt::Unchecked);
    p->btnUloz->click();
  });
  form.mniFormUzivMenu->trigger();
  EXPECT_TRUE(bShown);
  // The buttons are collected anew, since saving the choice changes the set and the earlier
  // pointers may no longer be valid.
  EXPECT_EQ(Hints(UserButtons(form)), QStringList{QStringLiteral("Adresár")});
  EXPECT_EQ(form.UzivPanel->width(), 6 + 27 + 5);
  EXPECT_EQ(c.Owner(QStringLiteral("SELECT string_agg(cislo_funkcie || uziv_menu, ',' ORDER BY cislo_funkcie) "
                                   "FROM ksz.funkcie WHERE uziv_menu = 'A' AND cislo_funkcie BETWEEN 9001 AND 9005"))
                .toString(),
            QStringLiteral("9003A,9005A"));
  EXPECT_EQ(c.Owner(QStringLiteral("SELECT count(*) FROM ksz.funkcie WHERE form_uziv_menu = 'A'")).toInt(), 1)
      << "9005 is no record-form function and kept its flag";

  // Nothing chosen: no panel.
  c.session.owner.Exec(QStringLiteral("UPDATE ksz.zostavy SET form_uziv_menu = 'N'"));
  OnModalWindow([&](QWidget* pModal) {
    if (auto* p = qobject_cast<TSYS_NastavUzivMenuForm*>(pModal))
      p->btnUloz->click();
    else
      pModal->close();
  });
  form.mniFormUzivMenu->trigger();
  EXPECT_TRUE(UserButtons(form).isEmpty());
  // An empty panel drops its margins as well: the width is 0, not 6 + 5.
  EXPECT_EQ(form.UzivPanel->width(), 0);
  EXPECT_FALSE(form.UzivPanel->isVisible());
  form.hide();
}
