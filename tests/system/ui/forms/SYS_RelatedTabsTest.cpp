/*
 * Drives a partner form with extra tabs against a test database and checks which documents a tab
 * lists, when that list exists and what is reported. A test builds the client, chooses the tabs
 * before constructing the form, retrieves a partner and then switches MainTabSet. Index 0 is the
 * form itself; opening another tab fills frmGrid and shows TabPanel, and going back to 0 takes
 * both away again. A tab that cannot be loaded shows up as a null frmGrid plus a message in the
 * client, so the tests look at both.
 */
#include "system/ui/forms/FormTabsClient.h"
#include "support/SampleOverviews.h"
#include "support/ModalWindow.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/dialogs/SYS_ShowSQLForm.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QToolButton>

namespace {

// Compares captions exactly and gives the first match, or -1 when no tab has the caption. With the
// tabs 9201 and 9202 chosen, "Doklady partnera" gives 1 and "Doklady v položkách" gives 2.
int TabIndex(const TSYS_SubjektForm& form, const QString& sCaption) {
  for (int i = 0; i < form.MainTabSet->count(); ++i)
    if (form.MainTabSet->tabText(i) == sCaption)
      return i;
  return -1;
}

// Collects the captions from left to right, so one comparison covers their number, text and order.
QStringList Tabs(const TSYS_SubjektForm& form) {
  QStringList a;
  for (int i = 0; i < form.MainTabSet->count(); ++i)
    a << form.MainTabSet->tabText(i);
  return a;
}

// Finds the action by its shortcut, not its text, among those attached to the widget itself;
// actions of child widgets are not searched. The form and the grid can therefore be asked
// separately.
QAction* RecordInfo(QWidget& w) {
  for (QAction* a : w.actions())
    if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S))
      return a;
  return nullptr;
}

} // namespace

TEST(SYS_RelatedTabs, FolderWithoutChosenTabsShowsOnlyTheForm) {
  TFormTabsClient c;
  THookedPartnerForm form;
  ASSERT_TRUE(form.FRetrieve(c.Cislo(QStringLiteral("P00001"))));
  form.show();
  EXPECT_EQ(Tabs(form), QStringList{QStringLiteral("Formulár")});
  EXPECT_EQ(form.frmGrid, nullptr);
  EXPECT_FALSE(form.TabPanel->isVisible());
  form.hide();
}

// A tab lists the documents of the referring class whose column, in the header or
// in a line, holds the shown partner; documents in a folder of another class never.
TEST(SYS_RelatedTabs, TabListsTheRecordsReferringToTheShownOne) {
  TFormTabsClient c;
  c.ChooseTabs({9201, 9202});
  THookedPartnerForm form;
  ASSERT_TRUE(form.FRetrieve(c.Cislo(QStringLiteral("P00001"))));
  form.show();
  ASSERT_EQ(Tabs(form), (QStringList{QStringLiteral("Formulár"), QStringLiteral("Doklady partnera"),
                                     QStringLiteral("Doklady v položkách")}));
  // Header and line relations must not be mixed up: D00001 has P00001 in its header and P00003 in
  // a line, so each tab lists it under a different partner.
  const struct {
    const char* sPartner;
    const char* sTab;
    QStringList aRefers;
  } aCases[] = {
      {"P00001", "Doklady partnera", {QStringLiteral("D00001"), QStringLiteral("D00003")}},
      {"P00002", "Doklady partnera", {QStringLiteral("D00002")}},
      {"P00003", "Doklady partnera", {}},
      {"P00001", "Doklady v položkách", {QStringLiteral("D00002")}},
      {"P00003", "Doklady v položkách", {QStringLiteral("D00001")}},
      {"P00002", "Doklady v položkách", {}},
  };
  for (const auto& t : aCases) {
    SCOPED_TRACE(std::string(t.sPartner) + " " + t.sTab);
    // The first three cases use the same tab. Going back to the form first makes each case open
    // its tab anew, with the new partner already retrieved.
    form.MainTabSet->setCurrentIndex(0);
    ASSERT_TRUE(form.FRetrieve(c.Cislo(QString::fromLatin1(t.sPartner))));
    form.MainTabSet->setCurrentIndex(TabIndex(form, QString::fromUtf8(t.sTab)));
    // A partner without documents still gets a list, an empty one; the checks below dereference
    // it.
    ASSERT_NE(form.frmGrid, nullptr) << c.LastMessage().toStdString();
    EXPECT_EQ(ListedRefers(*form.frmGrid), t.aRefers);
    EXPECT_EQ(form.frmGrid->nTriedaG, TFormTabsClient::nTriedaDokladov);
    EXPECT_EQ(form.frmGrid->DevGrid->parentWidget(), form.TabPanel);
    EXPECT_TRUE(form.TabPanel->isVisible());
    EXPECT_TRUE(form.frmGrid->DevGrid->isVisible());
  }
  EXPECT_EQ(c.Messages(), QStringList());

  // Back on the form: the list goes and its grid with it.
  QPointer<TSYS_Grid> pGrid = form.frmGrid->DevGrid;
  form.MainTabSet->setCurrentIndex(0);
  EXPECT_EQ(form.frmGrid, nullptr);
  EXPECT_TRUE(pGrid.isNull());
  EXPECT_FALSE(form.TabPanel->isVisible());
  form.hide();
}

// The open tab follows the record: each navigation step and each save load it again.
TEST(SYS_RelatedTabs, OpenTabFollowsNavigationAndSave) {
  TFormTabsClient c;
  c.ChooseTabs({9201});
  // Declared before the form, so it is destroyed after it: the form is given raw pointers to its
  // query and its grid.
  std::unique_ptr<TSYS_PrehladGridForm> pPrehlad =
      TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TSMP_PartnerPrehlad"));
  pPrehlad->nZlozkaG = SampleModule::nZlozka;
  pPrehlad->nTriedaG = SampleModule::nTrieda;
  ASSERT_TRUE(pPrehlad->FRetrieve(QString(), false));
  TSYS_Grid* pGrid = pPrehlad->DevGrid;
  // Sorting by refer settles what the next record is: aShown[0] is P00001 and one step forward
  // leads to P00002.
  pGrid->SetSort(pGrid->FindColumn(QStringLiteral("refer")), 0, 2);
  const QList<int> aShown = pGrid->DisplayedRecords();
  ASSERT_EQ(aShown.size(), 3);

  THookedPartnerForm form;
  form.QLinkedQuery = &pPrehlad->Hlavicka;
  form.QLinkedDataController = pGrid;
  // Puts the grid on the row the form retrieves next, so that both start from P00001.
  pGrid->First();
  ASSERT_TRUE(form.FRetrieve(aShown[0]));
  form.show();
  form.MainTabSet->setCurrentIndex(1);
  ASSERT_NE(form.frmGrid, nullptr);
  EXPECT_EQ(ListedRefers(*form.frmGrid), (QStringList{QStringLiteral("D00001"), QStringLiteral("D00003")}));

  form.btnNext->click();
  EXPECT_EQ(form.nCislo_subjektu, c.Cislo(QStringLiteral("P00002")));
  // No tab was switched here: the list changed from the documents of P00001 to those of P00002
  // through the navigation alone.
  ASSERT_NE(form.frmGrid, nullptr);
  EXPECT_EQ(ListedRefers(*form.frmGrid), QStringList{QStringLiteral("D00002")});
  EXPECT_EQ(form.MainTabSet->currentIndex(), 1);

  // Another user moves a document to this partner; the save shows it.
  c.session.owner.Exec(QStringLiteral("UPDATE ksz.smp_doklad SET partner = :p WHERE partner <> :p AND cislo_subjektu = "
                                      "(SELECT cislo_subjektu FROM ksz.subjekty WHERE refer = 'D00003')"),
                       {{QStringLiteral("p"), form.nCislo_subjektu}});
  // The edited field has nothing to do with documents. It gives the save a change to post, and
  // D00003 must appear because of the save.
  form.Hlavicka.Edit();
  SetField(form.Hlavicka, "obec", QStringLiteral("Senica"));
  form.btnPostClick();
  ASSERT_NE(form.frmGrid, nullptr);
  EXPECT_EQ(ListedRefers(*form.frmGrid), (QStringList{QStringLiteral("D00002"), QStringLiteral("D00003")}));
  EXPECT_EQ(c.Messages(), QStringList());

  // Closing the window takes the list away; the form stays usable.
  form.close();
  EXPECT_EQ(form.frmGrid, nullptr);
  EXPECT_EQ(form.MainTabSet->currentIndex(), 0);
}

// A relation whose column is no plain name never reaches the server, and a class
// without an overview is told; neither leaves a list.
TEST(SYS_RelatedTabs, BrokenRelationsAreReportedAndListNothing) {
  TFormTabsClient c;
  c.ChooseTabs({9204, 9205});
  THookedPartnerForm form;
  ASSERT_TRUE(form.FRetrieve(c.Cislo(QStringLiteral("P00001"))));
  form.show();
  const struct {
    const char* sTab;
    // Part of the message that follows the common heading; for the first tab it is the text given
    // as the column name.
    const char* sCause;
  } aCases[] = {{"Chybný vzťah", "partner = 0) OR (1 = 1"}, {"Bez prehľadu", "Objekt nie je implementovaný !"}};
  for (const auto& t : aCases) {
    SCOPED_TRACE(t.sTab);
    // Cleared for each case, so that the count of one message below belongs to this switch alone.
    c.session.prompter.aMessages.clear();
    form.MainTabSet->setCurrentIndex(TabIndex(form, QString::fromUtf8(t.sTab)));
    EXPECT_EQ(form.frmGrid, nullptr);
    EXPECT_FALSE(form.TabPanel->isVisible());
    ASSERT_EQ(c.Messages().size(), 1);
    EXPECT_TRUE(c.LastMessage().startsWith(QStringLiteral("Chyba pri načítaní záznamov !\r\rChybové hlásenie:\r")));
    EXPECT_TRUE(c.LastMessage().contains(QString::fromUtf8(t.sCause))) << c.LastMessage().toStdString();
    form.MainTabSet->setCurrentIndex(0);
  }
  form.hide();
}

// With a tab open, Ctrl+Shift+S belongs to the list: it shows the list's statement,
// the form's own record information waits until the tab is left.
TEST(SYS_RelatedTabs, RecordInformationOfTheOpenList) {
  TFormTabsClient c;
  c.ChooseTabs({9201});
  THookedPartnerForm form;
  ASSERT_TRUE(form.FRetrieve(c.Cislo(QStringLiteral("P00002"))));
  form.show();
  QAction* pForm = RecordInfo(form);
  ASSERT_NE(pForm, nullptr);
  EXPECT_TRUE(pForm->isEnabled());
  form.MainTabSet->setCurrentIndex(1);
  ASSERT_NE(form.frmGrid, nullptr);
  // When two enabled actions in reach share a shortcut, Qt treats it as ambiguous and triggers
  // neither, so the form's action has to be off while the list has its own.
  EXPECT_FALSE(pForm->isEnabled());
  QAction* pList = RecordInfo(*form.frmGrid->DevGrid);
  ASSERT_NE(pList, nullptr);
  QString sSql;
  // Arranged before the trigger, because a modal window holds the caller until it is closed; the
  // callback reads the statement and closes it.
  OnModalWindow([&](QWidget* pWindow) {
    auto* pShow = qobject_cast<TSYS_ShowSQLForm*>(pWindow);
    ASSERT_NE(pShow, nullptr);
    sSql = pShow->Memo->toPlainText();
    pShow->close();
  });
  pList->trigger();
  EXPECT_TRUE(sSql.contains(QStringLiteral("LEFT OUTER JOIN ksz.zlozky zlfilt ON zlfilt.cislo_zlozky = subjekty.zlozka")))
      << sSql.toStdString();
  // The statement is shown with its named parameter, not with the number of the partner put in.
  EXPECT_TRUE(sSql.contains(QStringLiteral("ksz.smp_doklad.partner = :zalozka_cs"))) << sSql.toStdString();
  form.MainTabSet->setCurrentIndex(0);
  EXPECT_TRUE(pForm->isEnabled());
  form.hide();
}

TEST(SYS_RelatedTabs, ScreenshotOfAnOpenTab) {
  TFormTabsClient c;
  c.ChooseTabs({9201, 9202});
  THookedPartnerForm form;
  ASSERT_TRUE(form.FRetrieve(c.Cislo(QStringLiteral("P00001"))));
  form.show();
  form.MainTabSet->setCurrentIndex(1);
  ASSERT_NE(form.frmGrid, nullptr);
  // Lets pending layout and paint events run, so that the height and the picture are those of the
  // finished window.
  QApplication::processEvents();
  EXPECT_GT(form.frmGrid->DevGrid->height(), 60);
  // The path is fixed, so each run replaces the picture of the previous one.
  EXPECT_TRUE(form.grab().save(QStringLiteral("/tmp/h13-related-tab.png")));
  form.hide();
}
