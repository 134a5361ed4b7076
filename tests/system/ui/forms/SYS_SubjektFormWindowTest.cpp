/*
 * Shows the partner form and works it through buttons, menu items, shortcuts and keys, then checks
 * the window, the stored row and the questions asked. The mode label and the buttons are derived
 * from the state of Hlavicka, so most tests change that state and read the window afterwards.
 * Answers to questions are set up with prompter.Expect before the action that asks, and handlers
 * for modal windows with OnModalWindow before the call that opens one, as that call returns only
 * after the window closes. The navigation test also links the form to an overview and its grid,
 * which supply the order of records and receive saved changes.
 */
#include "system/ui/forms/PartnerClient.h"
#include "support/SampleOverviews.h"
#include "support/ModalWindow.h"
#include "support/Klavesnica.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/dialogs/SYS_ShowSQLForm.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// A partner form that never copies the e-mail address into a new record.
class TTaggedPartnerForm : public TSMP_PartnerForm {
public:
  // The tag is set after a load as well as after a reset, so it is in place on both sides of a
  // copy, whichever way the header was opened.
  bool FAfterRetrieve() override { return Untag(); }
  bool FAfterReset() override { return Untag(); }

private:
  bool Untag() {
    // A tag of -1 keeps the field out of the copy; the copy test compares this class with the
    // plain partner form.
    Hlavicka.FieldByName(QStringLiteral("email")).Tag = -1;
    return true;
  }
};
// Registered by name so that the trieda_form column of a class record can select it.
KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TTaggedPartnerForm);

// One digit per button, 1 when enabled. "11000000" means that only new and copy are offered, and
// the last four digits are the navigation buttons.
QString Buttons(const TSYS_SubjektForm& f) {
  QString s;
  for (const QToolButton* p : {f.btnNew, f.btnNewCopy, f.btnPost, f.btnCancel, f.btnFirst, f.btnPrev, f.btnNext, f.btnLast})
    s += p->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
  return s;
}

// The folder's stored layout in column order, with top before left. Without a row the query yields
// nothing and the text is empty, which is how the tests recognise that no layout was stored.
QString LayoutRow(TPartnerClient& c) {
  return c.Owner(QStringLiteral("SELECT concat_ws(',', w_top, w_left, w_width, w_height, w_tabpanel_height, "
                                "w_polozkapanel_height, w_scrollboxr_height, g_top, g_left, g_width, g_height) "
                                "FROM ksz.zlozky_konfig WHERE cislo_zlozky = 9001"))
      .toString();
}

} // namespace

TEST(SYS_SubjektFormWindow, ModeLabelButtonsAndTabStripFollowTheHeaderState) {
  TPartnerClient c;
  THookedPartnerForm form;
  ASSERT_TRUE(form.FRetrieve(c.Cislo(QStringLiteral("P00001"))));
  form.show();
  EXPECT_TRUE(form.bVizualny);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Vzoroví partneri"));

  // The steps build on one another: each starts in the state the one before left, and the last
  // leaves the form in Insert.
  const struct {
    const char* sName;
    std::function<void()> fAction;
    const char* sLabel;
    QColor color;
    const char* sButtons; // new, copy, save, cancel, first, prev, next, last
    const char* sRezim;
  } aSteps[] = {
      {"browse", [] {}, "Doklad - režim: Prezeranie", Qt::blue, "11000000", "B"},
      {"edit", [&] { form.Hlavicka.Edit(); }, "Doklad - režim: Oprava", Qt::red, "00110000", "E"},
      {"cancelled", [&] { form.FCancel(false); }, "Doklad - režim: Prezeranie", Qt::blue, "11000000", "B"},
      {"new", [&] { form.btnNew->click(); }, "Doklad - režim: Nový", Qt::red, "00110000", "I"},
  };
  for (const auto& s : aSteps) {
    SCOPED_TRACE(s.sName);
    s.fAction();
    EXPECT_EQ(form.lblStav->text(), QString::fromUtf8(s.sLabel));
    EXPECT_EQ(form.lblStav->palette().color(QPalette::WindowText), s.color);
    EXPECT_EQ(Buttons(form), QString::fromLatin1(s.sButtons));
    // The last recorded mode is compared. value() gives an empty entry if nothing was recorded, so
    // the check fails instead of reading outside the list.
    EXPECT_EQ(form.aRezim.value(form.aRezim.size() - 1), QString::fromLatin1(s.sRezim));
  }
  // Only the edit step asked FCanEdit; starting a new record did not.
  EXPECT_EQ(form.nCanEdit, 1);
  EXPECT_EQ(form.sMode, QStringLiteral("I"));

  // The window's parts: the status bar carries the label and the tab strip side by side.
  form.Hlavicka.Cancel();
  ASSERT_TRUE(form.FRetrieve(c.Cislo(QStringLiteral("P00002"))));
  form.Hlavicka.Edit();
  // Lets the pending layout work finish, since the checks below compare positions and widths.
  QApplication::processEvents();
  EXPECT_EQ(form.lblStav->parentWidget(), form.MainStatusBar);
  EXPECT_EQ(form.MainTabSet->parentWidget(), form.MainStatusBar);
  EXPECT_TRUE(form.lblStav->isVisible());
  EXPECT_TRUE(form.MainTabSet->isVisible());
  EXPECT_EQ(form.MainTabSet->count(), 1);
  EXPECT_EQ(form.MainTabSet->tabText(0), QStringLiteral("Formulár"));
  EXPECT_LT(form.lblStav->geometry().right(), form.MainTabSet->geometry().left());
  // The label must be at least as wide as its text needs, so that a long mode name is not cut off
  // by the tab strip.
  EXPECT_GE(form.lblStav->width(), form.lblStav->sizeHint().width());
  EXPECT_EQ(form.MainPageControl->tabText(0), QStringLiteral("Základné údaje"));
  EXPECT_FALSE(form.TabPanel->isVisible());
  EXPECT_FALSE(form.mniMFunkcie->isEnabled());
  EXPECT_FALSE(form.mniMZostavy->isEnabled());
  EXPECT_TRUE(form.grab().save(QStringLiteral("/tmp/h1-subjektform.png")));
  form.FCancel(false);
  form.hide();
}

// A menu item passes the click on to its button, and a disabled button ignores it. The steps run
// on one form in sequence, from Browse through a save to a new record that is cancelled.
TEST(SYS_SubjektFormWindow, MenuItemsClickTheirButtonOnlyWhenItIsEnabled) {
  TPartnerClient c;
  const int nCS = c.Cislo(QStringLiteral("P00001"));
  THookedPartnerForm form;
  ASSERT_TRUE(form.FRetrieve(nCS));
  form.show();
  const struct {
    const char* sName;
    QAction* pItem;
    bool bEdit;
    TDataSetState nAfter;
    bool bVisible;
  } aSteps[] = {
      {"Zruš in browse does nothing", form.mniZrus, false, TDataSetState::Browse, true},
      {"Ulož in browse does nothing", form.mniUloz, false, TDataSetState::Browse, true},
      {"Ulož in edit saves", form.mniUloz, true, TDataSetState::Browse, true},
      {"Nový in browse starts a record", form.mniNovy, false, TDataSetState::Insert, true},
      {"Kópia in insert does nothing", form.mniKopia, false, TDataSetState::Insert, true},
      {"Zruš in insert asks, cancels and closes", form.mniZrus, false, TDataSetState::Browse, false},
  };
  // Only the last step asks, so one answer is enough for the whole sequence; the count of
  // questions is checked at the end.
  c.session.prompter.Expect(QStringLiteral("Skutočne chcete zrušiť zmeny ?"), TAnswer::Yes);
  for (const auto& s : aSteps) {
    SCOPED_TRACE(s.sName);
    if (s.bEdit) {
      form.Hlavicka.Edit();
      SetField(form.Hlavicka, "obec", QStringLiteral("Modra"));
    }
    // The state alone would not show that Zruš also closes the window, so visibility is compared
    // after each step as well.
    s.pItem->trigger();
    EXPECT_EQ(form.Hlavicka.State(), s.nAfter);
    EXPECT_EQ(form.isVisible(), s.bVisible);
  }
  EXPECT_TRUE(c.Stored(nCS).contains(QStringLiteral("|Modra|")));
  EXPECT_EQ(c.session.prompter.aQuestions.size(), 1);
  EXPECT_EQ(form.mniUloz->shortcut(), QKeySequence(Qt::ALT | Qt::Key_U));
}

TEST(SYS_SubjektFormWindow, CtrlShiftSShowsTheRecordInformation) {
  TPartnerClient c;
  const int nCS = c.Cislo(QStringLiteral("P00004"));
  THookedPartnerForm form;
  ASSERT_TRUE(form.FRetrieve(nCS));
  form.show();
  // The action is looked up by its shortcut among the window's own actions, which also proves that
  // the key combination is attached to the form.
  QAction* pInfo = nullptr;
  for (QAction* a : form.actions())
    if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S))
      pInfo = a;
  ASSERT_NE(pInfo, nullptr);
  QString sSql, sRefer;
  // Has to be set up before the trigger, which returns only when the dialog has closed. The
  // handler copies the texts out first and then closes the dialog.
  OnModalWindow([&](QWidget* pWindow) {
    auto* pShow = qobject_cast<TSYS_ShowSQLForm*>(pWindow);
    ASSERT_NE(pShow, nullptr);
    sSql = pShow->Memo->toPlainText();
    sRefer = pShow->edtRefer->text();
    pShow->close();
  });
  pInfo->trigger();
  // The parameter must have been replaced by its value: the shown statement contains the record's
  // number and no longer the placeholder :cislo_subjektu.
  EXPECT_TRUE(sSql.contains(QStringLiteral("cislo_subjektu = %1").arg(nCS))) << sSql.toStdString();
  EXPECT_FALSE(sSql.contains(QStringLiteral(":cislo_subjektu")));
  EXPECT_EQ(sRefer, QStringLiteral("P00004"));
  form.hide();
}

TEST(SYS_SubjektFormWindow, RefusedEditIsCancelledWithTheFormsMessage) {
  TPartnerClient c;
  THookedPartnerForm form;
  form.bCanEdit = false;
  form.sCanEditMessage = QStringLiteral("Partner je zablokovaný !");
  ASSERT_TRUE(form.FRetrieve(c.Cislo(QStringLiteral("P00001"))));
  form.show();
  // A refused edit leaves the call by an exception, so code after Edit() does not run on a header
  // that is still in Browse.
  EXPECT_THROW(form.Hlavicka.Edit(), EAbort);
  EXPECT_EQ(form.Hlavicka.State(), TDataSetState::Browse);
  EXPECT_EQ(c.LastMessage(), QStringLiteral("Partner je zablokovaný !"));
  EXPECT_EQ(form.lblStav->text(), QStringLiteral("Doklad - režim: Prezeranie"));
  form.hide();
}

// Closing a form with unsaved edits asks one question. Yes closes only if the save succeeds, No
// discards, and Cancel leaves both the window and the edit as they are.
TEST(SYS_SubjektFormWindow, CloseQuestionSavesDiscardsOrKeepsTheFormOpen) {
  const struct {
    const char* sName;
    bool bEdit;
    TAnswer nAnswer;
    bool bSaveFails;
    bool bClosed;
    bool bStored;
  } aCases[] = {
      {"browse closes without a question", false, TAnswer::Cancel, false, true, false},
      {"Yes saves and closes", true, TAnswer::Yes, false, true, true},
      {"Yes with a failing save stays open", true, TAnswer::Yes, true, false, false},
      {"No discards without a second question", true, TAnswer::No, false, true, false},
      {"Cancel keeps the form open", true, TAnswer::Cancel, false, false, false},
  };
  TPartnerClient c;
  const int nCS = c.Cislo(QStringLiteral("P00002"));
  for (const auto& k : aCases) {
    SCOPED_TRACE(k.sName);
    const QString sBefore = c.Stored(nCS);
    THookedPartnerForm form;
    // The failing save is made by the hook that runs before the header is written, so the edit
    // survives and the form is still in Edit afterwards.
    form.bBeforeUpdate = !k.bSaveFails;
    ASSERT_TRUE(form.FRetrieve(nCS));
    form.show();
    if (k.bEdit) {
      form.Hlavicka.Edit();
      // Six letters of the case name give each case its own town, such as "Obec Yes sa" and "Obec
      // No dis". A save that should not have happened would therefore change the stored row and be
      // noticed.
      SetField(form.Hlavicka, "obec", QStringLiteral("Obec ") + QString::fromUtf8(k.sName).left(6));
      c.session.prompter.Expect(QStringLiteral("Chcete uložiť zmeny?"), k.nAnswer);
    }
    // Empties the record of questions already asked, so the count below covers this close alone.
    c.session.prompter.aQuestions.clear();
    EXPECT_EQ(form.close(), k.bClosed);
    EXPECT_EQ(form.isVisible(), !k.bClosed);
    EXPECT_EQ(c.session.prompter.aQuestions.size(), k.bEdit ? 1 : 0);
    EXPECT_EQ(c.Stored(nCS) != sBefore, k.bStored);
    EXPECT_EQ(form.Hlavicka.State(), k.bClosed ? TDataSetState::Browse : TDataSetState::Edit);
    // Leaves the cases that stayed open in a clean end state: without dropping the edit first, the
    // second close would ask again, with no answer prepared.
    form.FCancel(false);
    form.close();
  }
}

TEST(SYS_SubjektFormWindow, WindowLayoutOfTheFolderIsReadAtFirstShowAndStoredAtClose) {
  // sRow lists top before left, while QRect takes x first: "40,30,950,560" is the place {30, 40,
  // 950, 560}. A row with -1 for the form's place is treated like no row, so the form is centred.
  // A stored panel height of 0 is not used as it stands; the panel gets 280, and the close stores
  // that.
  const struct {
    const char* sName;
    const char* sRow; // the folder's row before, or nullptr
    bool bReadOnly;
    bool bCentred;
    QRect stored;     // the form's place when not centred
    int nTabPanel;    // TabPanel's height, -1: half of the first page
    const char* sAfter; // the row after the close; "*" where the form's own values stand
  } aCases[] = {
      {"no row", nullptr, false, true, {}, -1, "*,-1,-1,-1,-1,-1,-1"},
      {"row of the search window", "-1,-1,-1,-1,-1,-1,-1,100,10,500,300", false, true, {}, -1, "*,-1,-1,100,10,500,300"},
      {"stored panel height 0", "40,30,950,560,0,-1,-1,-1,-1,-1,-1", false, false, {30, 40, 950, 560}, 280,
       "40,30,950,560,280,-1,-1,-1,-1,-1,-1"},
      {"stored panel height", "60,20,930,520,120,200,-1,-1,-1,-1,-1", false, false, {20, 60, 930, 520}, 120,
       "60,20,930,520,120,200,-1,-1,-1,-1,-1"},
      {"read-only session stores nothing", nullptr, true, true, {}, -1, ""},
  };
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  for (const auto& k : aCases) {
    SCOPED_TRACE(k.sName);
    // A new client for each case, so that a layout stored by the case before is not found by the
    // next one.
    TPartnerClient c;
    if (k.sRow)
      c.session.AsOwner(QStringLiteral("INSERT INTO ksz.zlozky_konfig VALUES (9001, %1)").arg(QString::fromLatin1(k.sRow)));
    // Declared before the form and so destroyed after it: the session is still read-only when the
    // layout would be stored at close.
    std::unique_ptr<TReadOnly> pReadOnly(k.bReadOnly ? new TReadOnly : nullptr);
    THookedPartnerForm form;
    ASSERT_TRUE(form.FRetrieve(c.Cislo(QStringLiteral("P00001"))));
    form.show();
    if (k.bCentred) {
      EXPECT_EQ(form.size(), QSize(914, 501));
      // The centre may be one pixel off, because the halves are integer divisions and odd sizes
      // are rounded down.
      EXPECT_LE(std::abs(form.x() + form.width() / 2 - screen.width() / 2), 1);
      EXPECT_LE(std::abs(form.y() + form.height() / 2 - screen.height() / 2), 1);
      EXPECT_LE(std::abs(form.TabPanel->height() - form.tsMain->height() / 2), 1);
    } else {
      EXPECT_EQ(QRect(form.pos(), form.size()), k.stored);
      EXPECT_EQ(form.TabPanel->height(), k.nTabPanel);
    }
    // Read before the close, in the column order of the row: y and x first, then the size and the
    // panel height.
    const QString sOwn = QStringLiteral("%1,%2,%3,%4,%5")
                             .arg(form.y())
                             .arg(form.x())
                             .arg(form.width())
                             .arg(form.height())
                             .arg(form.TabPanel->height());
    EXPECT_TRUE(form.close());
    // The star stands for the five values of the form. "*,-1,-1,100,10,500,300" thus becomes a
    // full row of eleven, in which the four values of the search window have survived the store.
    EXPECT_EQ(LayoutRow(c), QString::fromLatin1(k.sAfter).replace(QLatin1Char('*'), sOwn));
  }
}

TEST(SYS_SubjektFormWindow, NavigatesInTheOverviewsDisplayedOrder) {
  TPartnerClient c(6);
  std::unique_ptr<TSYS_PrehladGridForm> pPrehlad =
      TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TSMP_PartnerPrehlad"));
  pPrehlad->nZlozkaG = SampleModule::nZlozka;
  pPrehlad->nTriedaG = SampleModule::nTrieda;
  ASSERT_TRUE(pPrehlad->FRetrieve(QString(), false));
  TSYS_Grid* pGrid = pPrehlad->DevGrid;
  // The grid is sorted differently from the query beneath it, so navigation that followed the
  // query's order would land on other records than those in aShown.
  pGrid->SetSort(pGrid->FindColumn(QStringLiteral("kredit")), 0, 3); // the list itself is by name
  const QList<int> aShown = pGrid->DisplayedRecords();
  ASSERT_EQ(aShown.size(), 6);
  EXPECT_EQ(aShown.first(), c.Cislo(QStringLiteral("P00006")));

  THookedPartnerForm form;
  // The query gives the form the rows and the grid gives it the displayed order; both have to be
  // set before the load, since the buttons are judged by them.
  form.QLinkedQuery = &pPrehlad->Hlavicka;
  form.QLinkedDataController = pGrid;
  // Puts the overview on the same record that the form loads next, so that both start at position
  // 0.
  pGrid->First();
  ASSERT_TRUE(form.FRetrieve(aShown[0]));
  EXPECT_EQ(Buttons(form).right(4), QStringLiteral("0011"));
  // nPos is the index into aShown after the click. The third step clicks Next on the last record,
  // where the button is disabled, so the position stays at 5.
  const struct {
    QToolButton* pButton;
    int nPos;
    const char* sNavigation;
  } aSteps[] = {{form.btnNext, 1, "1111"}, {form.btnLast, 5, "1100"}, {form.btnNext, 5, "1100"},
                {form.btnPrev, 4, "1111"}, {form.btnFirst, 0, "0011"}};
  for (const auto& s : aSteps) {
    SCOPED_TRACE(s.nPos);
    s.pButton->click();
    EXPECT_EQ(form.nCislo_subjektu, aShown[s.nPos]);
    // The overview's current row moves along with the form, which lets the later save find the row
    // it has to refresh.
    EXPECT_EQ(GetField(pPrehlad->Hlavicka, "cislo_subjektu").toInt(), aShown[s.nPos]);
    EXPECT_EQ(Buttons(form).right(4), QString::fromLatin1(s.sNavigation));
  }

  // Saved from the form on the last row: the overview's row shows it (only in
  // memory) and all four buttons are offered until the next state change.
  form.btnLast->click();
  form.Hlavicka.Edit();
  SetField(form.Hlavicka, "obec", QStringLiteral("Skalica"));
  form.btnPostClick();
  EXPECT_EQ(Buttons(form).right(4), QStringLiteral("1111"));
  EXPECT_EQ(GetField(pPrehlad->Hlavicka, "obec"), QStringLiteral("Skalica"));
  // The copied value must not count as a change of the overview's own, or the overview would have
  // something to write for a record the form has already saved.
  EXPECT_FALSE(pPrehlad->Hlavicka.UpdatesPending());

  form.btnNewClick();
  SetField(form.Hlavicka, "nazov", QStringLiteral("Nový v zozname"));
  form.btnPostClick();
  // The saved new record is added to the six rows already loaded and becomes the current one,
  // without the overview being read again.
  EXPECT_EQ(pPrehlad->Hlavicka.RecordCount(), 7);
  EXPECT_EQ(GetField(pPrehlad->Hlavicka, "refer"), QStringLiteral("P00007"));
  EXPECT_EQ(GetField(pPrehlad->Hlavicka, "cislo_subjektu").toInt(), form.nCislo_subjektu);
  EXPECT_TRUE(pPrehlad->Hlavicka.FieldByName(QStringLiteral("kredit")).IsNull()) << "no amount typed, none shown";
  EXPECT_EQ(c.Messages(), QStringList());
}

TEST(SYS_SubjektFormWindow, CopyAsNewByTheFormsRules) {
  TPartnerClient c;
  const int nCS = c.Cislo(QStringLiteral("P00002"));
  // Gives the source an e-mail address, as otherwise the two form classes compared below could not
  // differ in their copies.
  c.session.AsOwner(QStringLiteral("UPDATE ksz.smp_partner SET email = 'obchod@partner2.sk' WHERE cislo_subjektu = %1").arg(nCS));
  const QString sSource = c.Stored(nCS);

  // A form keeping the base answer refuses, and nothing is written.
  {
    const QString sCounts = c.Counts();
    THookedPartnerForm form;
    // Makes the hooked form keep the refusal of its base class instead of allowing the copy.
    form.bAcceptBase = true;
    ASSERT_TRUE(form.FRetrieve(nCS));
    form.btnNewCopyClick();
    EXPECT_EQ(c.LastMessage(), QStringLiteral("Kopírovanie záznamu bolo neúspešné, chybové hlásenie: \r\r"
                                              "Kopírovanie záznamu nie je povolené !"));
    EXPECT_EQ(c.Counts(), sCounts);
    // After the refusal the form is still on the source record.
    EXPECT_EQ(form.nCislo_subjektu, nCS);
  }

  const struct {
    const char* sFormClass;
    const char* sRefer;
    bool bEmail;
  } aCases[] = {{"TSMP_PartnerForm", "P00006", true}, {"TTaggedPartnerForm", "P00007", false}};
  for (const auto& k : aCases) {
    SCOPED_TRACE(k.sFormClass);
    // The open form is a THookedPartnerForm in both cases. What changes is the class named in the
    // database, and the e-mail is copied or not according to that name.
    c.session.AsOwner(QStringLiteral("UPDATE ksz.triedy SET trieda_form = '%1' WHERE cislo_triedy = 9001")
                          .arg(QString::fromLatin1(k.sFormClass)));
    c.session.prompter.aMessages.clear();
    THookedPartnerForm form;
    ASSERT_TRUE(form.FRetrieve(nCS));
    form.btnNewCopyClick();
    EXPECT_EQ(c.Messages(), QStringList());
    // After the copy the open form holds the new record, so its number must differ from the
    // source. The codes run on from case to case: the first copy takes P00006 and the second
    // P00007.
    const int nNew = form.nCislo_subjektu;
    ASSERT_NE(nNew, nCS);
    EXPECT_EQ(c.Cislo(QString::fromLatin1(k.sRefer)), nNew);
    EXPECT_EQ(GetField(form.Hlavicka, "refer"), QString::fromLatin1(k.sRefer));
    // Everything but the code, the version and (for the tagged form) the e-mail.
    QString sExpected = sSource.section(QLatin1Char('|'), 1, -2);
    // The separator is removed together with the address, because an empty e-mail leaves no place
    // of its own in the stored text.
    if (!k.bEmail)
      sExpected.remove(QStringLiteral("|obchod@partner2.sk"));
    EXPECT_EQ(c.Stored(nNew).section(QLatin1Char('|'), 1, -2), sExpected);
    // These two columns are compared by a query of their own, source against copy.
    EXPECT_EQ(c.Owner(QStringLiteral("SELECT concat_ws('|', ico, datum_zmluvy) FROM ksz.smp_partner WHERE cislo_subjektu = %1").arg(nNew)),
              c.Owner(QStringLiteral("SELECT concat_ws('|', ico, datum_zmluvy) FROM ksz.smp_partner WHERE cislo_subjektu = %1").arg(nCS)));
  }
}

TEST(SYS_SubjektFormWindow, DoubleClickOpenerShowsTheRecordsForm) {
  TPartnerClient c;
  const int nCS = c.Cislo(QStringLiteral("P00003"));
  // The opener is one shared function for the whole program, so the old one is kept and put back
  // for the tests that follow.
  const TSYS_OpenSubjekt fOld = SYS_OpenSubjekt();
  InstallSYS_SubjektForm();
  int nShown = 0;
  QString sRefer;
  // Runs while the opener is blocked in the modal form. It copies number and code out and closes
  // the form, which lets the call return.
  OnModalWindow([&](QWidget* pWindow) {
    auto* pForm = qobject_cast<TSYS_SubjektForm*>(pWindow);
    ASSERT_NE(pForm, nullptr);
    nShown = pForm->nCislo_subjektu;
    sRefer = GetField(pForm->Hlavicka, "refer");
    pForm->close();
  });
  SYS_OpenSubjekt()(nCS);
  SYS_OpenSubjekt() = fOld;
  EXPECT_EQ(nShown, nCS);
  EXPECT_EQ(sRefer, QStringLiteral("P00003"));
  EXPECT_FALSE(LayoutRow(c).isEmpty()); // closed like any shown form
}

// The user changes a partner's name by keys, leaving the field by Tab or by Enter,
// and saves it by Alt+U: the mode label turns to "Oprava" in red with the typing
// and back to "Prezeranie" in blue with the save, and the new name is stored.
TEST(SYS_SubjektFormWindow, ModeLabelFollowsWhatTheUserTypes) {
  // Joins the label's text and colour, for example "Doklad - režim: Oprava #ff0000", so one
  // comparison covers both.
  const auto stav = [](const TSYS_SubjektForm& f) {
    return f.lblStav->text() + QLatin1Char(' ') + f.lblStav->palette().color(QPalette::WindowText).name();
  };
  // The body receives the way of leaving the field in odchod and hands its outcome back in
  // sVysledok. Client and form are created inside it, so a run does not start from the name
  // another one has saved.
  const QString s = TKlavesnica::RovnakoTabAjEnter([&](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TPartnerClient c;
    THookedPartnerForm form;
    const int nCislo = c.Cislo(QStringLiteral("P00001"));
    ASSERT_TRUE(form.FRetrieve(nCislo));
    ASSERT_TRUE(TKlavesnica::Zobraz(form));
    auto* pNazov = form.findChild<QLineEdit*>(QStringLiteral("nazov"));
    ASSERT_NE(pNazov, nullptr);
    // Collects the label at three moments: after the show, after typing and after Alt+U. The
    // stored name is added at the end, so a label that returned to blue without a save would still
    // be noticed.
    QStringList aStavy{stav(form)};
    TKlavesnica::Napis(pNazov, QStringLiteral("Partner Nový"), odchod);
    aStavy << stav(form);
    TKlavesnica::Skratka(&form, Qt::Key_U, Qt::AltModifier);
    aStavy << stav(form);
    sVysledok = aStavy.join(QLatin1Char(';')) + QLatin1Char(';') + c.Stored(nCislo).section(QLatin1Char('|'), 1, 1);
    form.hide();
  });
  EXPECT_EQ(s, QStringLiteral("Doklad - režim: Prezeranie #0000ff;Doklad - režim: Oprava #ff0000;"
                              "Doklad - režim: Prezeranie #0000ff;Partner Nový"));
}
