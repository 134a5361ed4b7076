#include "system/ui/forms/DokladClient.h"
#include "support/SampleOverviews.h"
#include "support/ModalWindow.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/dialogs/SYS_VyberRokaForm.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "support/QStringPrint.h"
#include "support/ScrollAreaCut.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QLineEdit>
#include <QTest>
#include <QMenu>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>

namespace {

// A document form that copies every line but the one with the text "Bez kópie".
class TKopiaDokladForm : public TSMP_DokladForm {
public:
  bool FAcceptPolozka(TSYS_DataSet& QP) override {
    return QP.FieldByName(QStringLiteral("text")).AsString() != QStringLiteral("Bez kópie");
  }
};

QString RowButtons(const TSYS_DokladForm& f) {
  QString s;
  for (const QToolButton* p : {f.btnNewRow, f.btnDeleteRow, f.btnFirstRow, f.btnPriorRow, f.btnNextRow, f.btnLastRow})
    s += p->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
  return s;
}

QString PanelRow(TDokladClient& t) {
  return t.Owner(QStringLiteral("SELECT concat_ws(',', w_polozkapanel_height, w_scrollboxr_height) FROM ksz.zlozky_konfig "
                                "WHERE cislo_zlozky = 9002"))
      .toString();
}

// The line grid's stored columns: "atribut:poradie:sirka:zobrazit" by position.
QString GridRows(TDokladClient& t) {
  return t.Owner(QStringLiteral("SELECT string_agg(atribut || ':' || poradie || ':' || sirka || ':' || zobrazit, ',' "
                                "ORDER BY poradie) FROM ksz.prehlad_konfig WHERE trieda = -9002 AND atribut <> '-1'"))
      .toString();
}

// The user drags the two splitters: the line part nPanel high, its editors nScrollBox.
void SetHeights(TSYS_DokladForm& f, int nPanel, int nScrollBox) {
  f.MainSplitter->setSizes({f.MainSplitter->height() - f.MainSplitter->handleWidth() - nPanel, nPanel});
  f.GridSplitter->setSizes({nScrollBox, nPanel - nScrollBox - f.GridSplitter->handleWidth()});
}

// The sample document with nRiadky rows of line editors.
class TVysokeRiadkyForm : public TSYS_DokladForm {
public:
  explicit TVysokeRiadkyForm(int nRiadky) {
    Zaznam(QStringLiteral("ksz.smp_doklad"),
           {QStringLiteral("datum"), QStringLiteral("partner"), QStringLiteral("suma"), QStringLiteral("poznamka")});
    Riadky(QStringLiteral("ksz.smp_doklad_polozka"),
           {QStringLiteral("text"), QStringLiteral("mnozstvo"), QStringLiteral("cena")});
    TSYS_FormLayout(tsMain, Hlavicka)
        .Row("Číslo dokladu:", SYS_Layout::Edit("refer"), "Dátum:", SYS_Layout::Date("datum"))
        .Row("Popis:", SYS_Layout::Edit("nazov"));
    TSYS_FormLayout riadky(ScrollBoxR->widget(), Polozka);
    for (int i = 0; i < nRiadky; ++i)
      riadky.Row("Text:", SYS_Layout::Edit("text"), "Cena:", SYS_Layout::Calc("cena"));
    RDevGrid->AddColumn(QStringLiteral("riadok"), QStringLiteral("Riadok"), 60);
    FormCreate();
  }
};

} // namespace
KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TKopiaDokladForm);

TEST(SYS_DokladFormWindow, LineButtonsAndMenuCarryTheirHintsAndShortcuts) {
  TDokladClient t;
  THookedDokladForm f;
  const struct {
    QToolButton* pButton;
    QAction* pAction;
    const char* sHint;
    const char* sText;
    QKeySequence key;
  } aCases[] = {
      {f.btnNewRow, f.mniR_Novy, "Nový riadok", "&Nový", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {f.btnDeleteRow, f.mniR_Vymaz, "Vymaž riadok", "Vymaž", QKeySequence(Qt::CTRL | Qt::Key_D)},
      {f.btnFirstRow, f.mniR_Prvy, "", "&Prvý", QKeySequence(Qt::CTRL | Qt::Key_Home)},
      {f.btnPriorRow, f.mniR_Predosly, "Predošlý riadok", "P&redošlý", QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
      {f.btnNextRow, f.mniR_Dalsi, "Ďalší riadok", "Ď&alší", QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
      {f.btnLastRow, f.mniR_Posledny, "Posledný riadok", "P&osledný", QKeySequence(Qt::CTRL | Qt::Key_End)},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sText);
    EXPECT_EQ(c.pButton->toolTip(), QString::fromUtf8(c.sHint));
    EXPECT_EQ(c.pAction->text(), QString::fromUtf8(c.sText));
    EXPECT_EQ(c.pAction->shortcut(), c.key);
    EXPECT_EQ(c.pButton->size(), QSize(27, 27));
    EXPECT_EQ(c.pButton->focusPolicy(), Qt::NoFocus);
  }
  EXPECT_EQ(f.Riadok1->title(), QStringLiteral("&Riadok"));
  // No other action of the form shares a line shortcut (Qt would run neither).
  for (const auto& c : aCases) {
    for (QAction* a : f.findChildren<QAction*>()) {
      if (a != c.pAction && !a->shortcut().isEmpty()) {
        EXPECT_NE(a->shortcut(), c.key) << a->objectName().toStdString();
      }
    }
  }
}

// Buttons follow the line state and position; the menu runs a button only while it
// is enabled: while a line is edited only the new line's, which saves the line first.
TEST(SYS_DokladFormWindow, RowButtonsFollowTheLineStateAndTheMenuFollowsTheButtons) {
  TDokladClient t;
  THookedDokladForm f;
  const int nCS = NewDoklad(f, 3);
  ASSERT_GT(nCS, 0);
  ASSERT_TRUE(f.FRetrieve(nCS));
  f.Polozka.First();
  EXPECT_EQ(RowButtons(f), QStringLiteral("110011"));
  f.Polozka.Next();
  EXPECT_EQ(RowButtons(f), QStringLiteral("111111"));
  f.mniR_Posledny->trigger();
  EXPECT_EQ(GetField(f.Polozka, "riadok"), QStringLiteral("3"));
  EXPECT_EQ(RowButtons(f), QStringLiteral("111100"));
  f.mniR_Prvy->trigger();
  EXPECT_EQ(GetField(f.Polozka, "riadok"), QStringLiteral("1"));

  f.mniR_Novy->trigger();
  EXPECT_EQ(f.Polozka.State(), TDataSetState::Insert);
  EXPECT_EQ(GetField(f.Polozka, "riadok"), QStringLiteral("4"));
  EXPECT_EQ(RowButtons(f), QStringLiteral("100000"));
  EXPECT_FALSE(f.RDevGrid->isEnabled());
  EXPECT_EQ(f.Hlavicka.State(), TDataSetState::Edit);
  EXPECT_TRUE(f.btnPost->isEnabled());
  const int nMessages = int(t.session.prompter.aMessages.size());
  f.mniR_Vymaz->trigger(); // an unexpected question would fail the test
  f.mniR_Prvy->trigger();
  EXPECT_EQ(int(t.session.prompter.aMessages.size()), nMessages);
  EXPECT_EQ(f.Polozka.State(), TDataSetState::Insert);
  EXPECT_EQ(f.Polozka.RecordCount(), 4);
  SetField(f.Polozka, "text", "D");
  f.mniR_Novy->trigger();
  EXPECT_EQ(t.Lines(nCS), QStringLiteral("1:A,2:B,3:C,4:D")) << t.session.Messages().toStdString();
  EXPECT_EQ(f.Polozka.State(), TDataSetState::Insert);
  EXPECT_EQ(GetField(f.Polozka, "riadok"), QStringLiteral("5"));

  // A descendant that switches line deleting off keeps the delete button off.
  ASSERT_TRUE(f.FCancel(false));
  f.mniR_Vymaz->setEnabled(false);
  f.Polozka.First();
  EXPECT_EQ(RowButtons(f), QStringLiteral("100011"));
}

// A new line while a line is edited saves the record with it first; a line the
// checks refuse stays edited with their message, or, refused without a word, with
// "Riadok treba najprv uložiť !"; the focus stays in the editor the user was in
// unless a check put it on the field it names (or the form on the new line's first).
TEST(SYS_DokladFormWindow, NewLineSavesTheEditedLineFirst) {
  struct TCase {
    const char* sNazov;
    std::function<void(THookedDokladForm&)> fPokaz;
    QString sSprava; // empty: saved
    const char* sFokus;
  } aCases[] = {
      {"valid", [](THookedDokladForm&) {}, QString(), "cena"},
      {"refused by the line's check", [](THookedDokladForm& f) { f.bKontrolaPolozka = false; },
       QStringLiteral("Riadok treba najprv uložiť !"), "cena"},
      {"header's field missing", [](THookedDokladForm& f) { SetField(f.Hlavicka, "nazov", ""); },
       QStringLiteral("Popis je povinný údaj !"), "nazov"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TDokladClient t;
    THookedDokladForm f;
    f.aPovinne = {{f.findChild<QWidget*>(QStringLiteral("nazov")), QStringLiteral("Popis je povinný údaj !")}};
    const int nCS = NewDoklad(f, 1);
    ASSERT_GT(nCS, 0);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.btnNewRowClick();
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert);
    SetField(f.Polozka, "text", "B");
    c.fPokaz(f);
    auto* pCena = f.findChild<QLineEdit*>(QStringLiteral("cena"));
    pCena->setFocus();
    QTest::keyClicks(pCena, QStringLiteral("12,5"));
    const int nMessages = int(t.session.prompter.aMessages.size());
    QTest::keyClick(f.windowHandle(), Qt::Key_N, Qt::ControlModifier);
    const bool bUlozeny = c.sSprava.isEmpty();
    EXPECT_EQ(t.Lines(nCS), bUlozeny ? QStringLiteral("1:A,2:B") : QStringLiteral("1:A"));
    EXPECT_EQ(GetField(f.Polozka, "riadok"), bUlozeny ? QStringLiteral("3") : QStringLiteral("2"));
    EXPECT_EQ(f.Polozka.State(), TDataSetState::Insert);
    if (bUlozeny) {
      EXPECT_EQ(int(t.session.prompter.aMessages.size()), nMessages) << t.session.Messages().toStdString();
    } else {
      ASSERT_EQ(int(t.session.prompter.aMessages.size()), nMessages + 1);
      EXPECT_EQ(t.session.prompter.aMessages.last().sText, c.sSprava);
      EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("cena")).AsCurrency(), Currency::Parse(u"12.5").value());
    }
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.sFokus));
    f.FCancel(false);
    f.hide();
  }
}

// The delete button asks first; on an empty list it asks nothing and does nothing.
TEST(SYS_DokladFormWindow, DeleteButtonAsksAndDeletesTheCurrentLine) {
  TDokladClient t;
  THookedDokladForm f;
  const int nCS = NewDoklad(f, 2);
  ASSERT_GT(nCS, 0);
  t.session.prompter.Expect(QStringLiteral("Skutočne chcete vymazať riadok ?"), TAnswer::No);
  f.btnDeleteRowClick();
  EXPECT_EQ(t.Lines(nCS), QStringLiteral("1:A,2:B"));
  f.Polozka.First();
  t.session.prompter.Expect(QStringLiteral("Skutočne chcete vymazať riadok ?"), TAnswer::Yes);
  f.btnDeleteRowClick();
  EXPECT_EQ(t.Lines(nCS), QStringLiteral("2:B"));
  t.session.prompter.Expect(QStringLiteral("Skutočne chcete vymazať riadok ?"), TAnswer::Yes);
  f.btnDeleteRowClick();
  EXPECT_EQ(t.Lines(nCS), QString());
  EXPECT_TRUE(f.Polozka.IsEmpty());
  f.btnDeleteRowClick();
  EXPECT_EQ(t.session.prompter.aQuestions.size(), 3);
}

// Panel heights per folder and the line grid's columns per class (negative class)
// are stored at close and applied at the next first show.
TEST(SYS_DokladFormWindow, LinePartLayoutIsStoredAtCloseAndAppliedAtFirstShow) {
  TDokladClient t;
  int nCS = 0;
  {
    THookedDokladForm f;
    nCS = NewDoklad(f, 3);
    ASSERT_GT(nCS, 0);
    f.show();
    EXPECT_TRUE(f.bInitD);
    SetHeights(f, 230, 90);
    f.RDevGrid->SetColumnWidth(f.RDevGrid->FindColumn(QStringLiteral("mnozstvo")), 3);
    f.RDevGrid->MoveColumn(f.RDevGrid->FindColumn(QStringLiteral("cena")), 0);
    f.RDevGrid->SetColumnVisible(f.RDevGrid->FindColumn(QStringLiteral("spolu")), false);
    ASSERT_TRUE(f.close());
  }
  EXPECT_EQ(PanelRow(t), QStringLiteral("230,90"));
  EXPECT_EQ(GridRows(t), QStringLiteral("cena:0:90:A,riadok:1:60:A,text:2:260:A,mnozstvo:3:5:A,spolu:4:100:N"));
  // A stored position beyond the last column is skipped.
  t.session.AsOwner(QStringLiteral("UPDATE ksz.prehlad_konfig SET poradie = 7 WHERE trieda = -9002 AND atribut = 'text'"));
  {
    THookedDokladForm f;
    ASSERT_TRUE(f.FRetrieve(nCS));
    f.show();
    EXPECT_EQ(f.PolozkaPanel->height(), 230);
    EXPECT_EQ(f.ScrollBoxR->height(), 90);
    EXPECT_EQ(f.RDevGrid->VisualIndex(f.RDevGrid->FindColumn(QStringLiteral("cena"))), 0);
    EXPECT_EQ(f.RDevGrid->ColumnWidth(f.RDevGrid->FindColumn(QStringLiteral("mnozstvo"))), 5);
    EXPECT_FALSE(f.RDevGrid->ColumnVisible(f.RDevGrid->FindColumn(QStringLiteral("spolu"))));
    EXPECT_EQ(f.RDevGrid->ColumnWidth(f.RDevGrid->FindColumn(QStringLiteral("text"))), 260);
    // A hidden grid (a related list in its place) keeps the stored columns; the
    // heights are stored all the same.
    SetHeights(f, 210, 70);
    f.RDevGrid->hide();
    const QString sHeights = QStringLiteral("%1,%2").arg(f.PolozkaPanel->height()).arg(f.ScrollBoxR->height());
    EXPECT_EQ(f.PolozkaPanel->height(), 210);
    const QString sGrid = GridRows(t);
    ASSERT_TRUE(f.close());
    EXPECT_EQ(GridRows(t), sGrid);
    EXPECT_EQ(PanelRow(t), sHeights);
  }
}

// Copy as new takes the lines the source form accepts, numbered anew; a form that
// keeps the base FAcceptPolozka copies the header alone.
TEST(SYS_DokladFormWindow, CopyAsNewTakesTheLinesTheFormAccepts) {
  const struct {
    const char* sFormClass;
    const char* sLines;
  } aCases[] = {{"TSMP_DokladForm", ""}, {"TKopiaDokladForm", "1:A,2:C"}};
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sFormClass);
    TDokladClient t;
    t.session.AsOwner(QStringLiteral("UPDATE ksz.triedy SET trieda_form = '%1' WHERE cislo_triedy = 9002")
                          .arg(QString::fromLatin1(c.sFormClass)));
    THookedDokladForm f;
    const int nCS = NewDoklad(f, 3, QStringLiteral("Originál"));
    ASSERT_GT(nCS, 0);
    t.session.AsOwner(QStringLiteral("UPDATE ksz.smp_doklad_polozka SET text = 'Bez kópie' WHERE riadok = 2"));
    ASSERT_TRUE(f.FRetrieve(nCS));
    f.btnNewCopyClick();
    EXPECT_EQ(t.Messages(), QStringList());
    const int nNew = f.nCislo_subjektu;
    ASSERT_NE(nNew, nCS);
    EXPECT_EQ(t.Header(nNew).section(QLatin1Char('|'), 1, 1), QStringLiteral("Originál"));
    EXPECT_EQ(t.Lines(nNew), QString::fromLatin1(c.sLines));
    EXPECT_EQ(f.Polozka.RecordCount(), t.Lines(nNew).isEmpty() ? 0 : 2);
    EXPECT_EQ(t.Lines(nCS), QStringLiteral("1:A,2:Bez kópie,3:C"));
  }
}

// The document form with three lines, as a user sees it.
TEST(SYS_DokladFormWindow, ScreenshotOfADocumentWithItsLines) {
  TDokladClient t;
  THookedDokladForm f;
  ASSERT_TRUE(f.FReset(SampleModule::nZlozkaDoklad));
  SetField(f.Hlavicka, "nazov", QStringLiteral("Nákup materiálu"));
  SetField(f.Hlavicka, "poznamka", QStringLiteral("Dodávka č. 17"));
  SetField(f.Hlavicka, "suma", QStringLiteral("178.5"));
  const char* aLines[][3] = {{"Skrutky M6", "100", "0.15"}, {"Podložky", "200", "0.05"}, {"Lepidlo 500 ml", "3", "49.5"}};
  for (const auto& l : aLines) {
    ASSERT_TRUE(AddLine(f, QString::fromUtf8(l[0]), QString::fromLatin1(l[1]), QString::fromLatin1(l[2])));
    ASSERT_TRUE(f.FUpdate(true)) << t.session.Messages().toStdString();
  }
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(f.RDevGrid->RowCount(), 3);
  EXPECT_TRUE(f.grab().save(QStringLiteral("/tmp/doklad_form.png")));
  f.Polozka.Last();
  EXPECT_EQ(f.RDevGrid->CurrentDataSetRow(), 2);
  ASSERT_TRUE(f.close());
}


// The overview's copy of marked documents takes each accepted line, numbered anew.
TEST(SYS_DokladFormWindow, OverviewCopyTakesTheAcceptedLines) {
  TDokladClient t;
  t.session.AsOwner(QStringLiteral("UPDATE ksz.triedy SET trieda_form = 'TKopiaDokladForm' WHERE cislo_triedy = 9002"));
  THookedDokladForm f;
  const int nCS = NewDoklad(f, 3, QStringLiteral("Originál"));
  ASSERT_GT(nCS, 0);
  t.session.AsOwner(QStringLiteral("UPDATE ksz.smp_doklad_polozka SET text = 'Bez kópie' WHERE riadok = 1"));
  TSMP_DokladPrehlad prehlad;
  ASSERT_TRUE(prehlad.FRetrieve(QString(), false));
  prehlad.DevGrid->SelectAll();
  t.session.prompter.Expect(QStringLiteral("Skutočne chcete spustiť kopírovanie záznamov ?"), TAnswer::Yes);
  OnModalWindow([](QWidget* pWindow) {
    auto* pForm = qobject_cast<TSYS_VyberRokaForm*>(pWindow);
    ASSERT_NE(pForm, nullptr);
    pForm->accept();
  });
  prehlad.mniKopiaClick();
  EXPECT_EQ(t.LastMessage(), QStringLiteral("Kopírovanie záznamov bolo úspešne dokončené !"));
  const int nNew = t.Owner(QStringLiteral("SELECT max(cislo_subjektu) FROM ksz.smp_doklad")).toInt();
  ASSERT_NE(nNew, nCS);
  EXPECT_EQ(t.Header(nNew).section(QLatin1Char('|'), 1, 1), QStringLiteral("Originál"));
  EXPECT_EQ(t.Lines(nNew), QStringLiteral("1:B,2:C"));
  EXPECT_EQ(t.session.module.TranCount(), 0);
}

// A document form shows all its line editors above a line grid of its designed
// height, however many rows of editors its class lays out; the window grows for
// them. Stored heights still win (LinePartLayoutIsStoredAtCloseAndAppliedAtFirstShow).
TEST(SYS_DokladFormWindow, LineEditorsShowWholeAboveTheGrid) {
  TDokladClient t;
  for (int nRiadky : {1, 4, 7}) {
    SCOPED_TRACE(nRiadky);
    TVysokeRiadkyForm f(nRiadky);
    ASSERT_TRUE(f.FReset(SampleModule::nZlozkaDoklad));
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(CutWidgets(*f.ScrollBoxR), QStringList());
    EXPECT_GE(f.RDevGrid->height(), 150);
    EXPECT_GE(f.tsMain->height(), f.tsMain->sizeHint().height());
    // A window grown for its lines stays on the screen, top to bottom.
    const QRect na = f.screen()->availableGeometry();
    EXPECT_TRUE(f.y() >= na.top() && f.y() + f.height() <= na.bottom() + 1)
        << f.y() << "+" << f.height() << " on " << na.height();
    f.grab().save(QStringLiteral("/tmp/doklad_riadky_%1.png").arg(nRiadky));
  }
}
