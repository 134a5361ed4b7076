/*
 * Builds small forms through TSYS_FormLayout and checks the editors, labels and grid cells that
 * come out. Each test defines fields, creates the dataset and appends a record before the layout
 * is made, so the editors have a current record to show. Rows are then described on a bare
 * QWidget, and the results are read back from the QGridLayout, the widgets and the dataset. Rows
 * that must be refused are checked by catching EKolmar and comparing its whole text, so rewording
 * a message breaks the test that expects it.
 */
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_ZaznamPopis.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

using namespace SYS_Layout;

namespace {

// Where a widget sits in the grid. The defaults, row and column -1 with span 0, mean that the
// widget is not in the grid at all.
struct TPlaced {
  int nRow = -1, nColumn = -1, nColumnSpan = 0;
};

// Finds the widget's cell through its item index. A widget the grid does not hold yields the
// defaults, so the comparisons fail with readable numbers instead of reading an invalid item.
TPlaced Place(QGridLayout* pGrid, QWidget* p) {
  TPlaced at;
  int nRowSpan = 0;
  const int nIndex = pGrid->indexOf(p);
  // QGridLayout writes through all four pointers, so the row span needs a variable although nobody
  // uses it.
  if (nIndex >= 0)
    pGrid->getItemPosition(nIndex, &at.nRow, &at.nColumn, &nRowSpan, &at.nColumnSpan);
  return at;
}

// The data-aware editors among the window's children, in the order they were made.
QStringList EditorNames(const QWidget& window) {
  QStringList a;
  // children() holds direct children only, and also the labels and the grid itself; the cast to
  // TSYS_DataEditor drops those. The order is that of creation as long as no widget is raised or
  // lowered.
  for (QObject* p : window.children())
    if (dynamic_cast<TSYS_DataEditor*>(p))
      a << p->objectName();
  return a;
}

} // namespace

TEST(SYS_FormLayout, MakesNamedBoundEditorsInOrder) {
  TSYS_DataSet ds;
  for (const char* s : {"nazov", "partner", "partner_refer", "partner_nazov", "stav", "platca", "poznamka"})
    ds.AddField(QString::fromLatin1(s), TFieldType::String, 30);
  ds.AddField(QStringLiteral("datum"), TFieldType::Date);
  ds.AddField(QStringLiteral("suma"), TFieldType::Currency);
  ds.CreateDataSet();
  ds.Append();
  ds.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Faktúra"));
  ds.FieldByName(QStringLiteral("partner_nazov")).SetAsString(QStringLiteral("Odberateľ"));

  // Declared after the dataset, so the window and its editors are destroyed while the dataset they
  // are linked to still exists.
  QWidget window;
  TSYS_FormLayout layout(&window, ds);
  // Texts go to the even columns and editors to the odd ones. An editor with no text before it
  // still skips the label column: the second Lookup lands in column 3 and leaves column 2 empty.
  layout.Row("Názov:", Edit(QStringLiteral("nazov")))
      .Row("Dátum:", Date(QStringLiteral("datum")), "Suma:", Calc(QStringLiteral("suma")).ReadOnly())
      .Row("Partner:", Lookup(QStringLiteral("partner_refer")), Lookup(QStringLiteral("partner_nazov")))
      .Row(Check(QStringLiteral("platca"), QStringLiteral("Platca DPH")), "Stav:",
           Combo(QStringLiteral("stav"), TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu)))
      .Row("Poznámka:", Memo(QStringLiteral("poznamka")));
  // A second builder on the same window goes on below.
  TSYS_FormLayout(&window, ds).Row("Text:", Rich(QStringLiteral("nazov")));

  // Lookups are named with "DB" before the field name, the other editors by the field name alone.
  // "nazov" comes twice because the rich edit of the second builder is bound to the same field as
  // the first edit.
  const QStringList aNames = {"nazov",  "datum", "suma",     "DBpartner_refer", "DBpartner_nazov",
                              "platca", "stav",  "poznamka", "nazov"};
  EXPECT_EQ(EditorNames(window), aNames);
  // Eight, not nine: the rich edit belongs to the second builder's own list. The assertion also
  // guards the table below, which reads e[0] to e[7] while it is being built.
  ASSERT_EQ(layout.Editors().size(), 8);

  // One expected editor, by its index in Editors(). A column span of -1 stands for "up to the
  // right edge", and a null sLabel means that no label may stand to its left.
  struct TCase {
    int nEditor;
    const char* sField;
    bool bKind; // the editor is of the kind its item asks for
    TPlaced at;
    const char* sLabel;
  };
  QGridLayout* pGrid = layout.Layout();
  const QList<QWidget*>& e = layout.Editors();
  // A button edit also passes the cast to TSYS_DBEdit, so the plain edit in the first case must be
  // shown not to be one.
  const TCase aCases[] = {
      {0, "nazov", bool(qobject_cast<TSYS_DBEdit*>(e[0])) && !qobject_cast<TSYS_ButtonEdit*>(e[0]), {0, 1, -1}, "Názov:"},
      {1, "datum", bool(qobject_cast<TSYS_DBDateEdit*>(e[1])), {1, 1, 1}, "Dátum:"},
      {2, "suma", bool(qobject_cast<TSYS_DBCalcEdit*>(e[2])), {1, 3, -1}, "Suma:"},
      {3, "partner_refer", bool(qobject_cast<TSYS_ButtonEdit*>(e[3])), {2, 1, 1}, "Partner:"},
      {4, "partner_nazov", bool(qobject_cast<TSYS_ButtonEdit*>(e[4])), {2, 3, -1}, nullptr},
      {5, "platca", bool(qobject_cast<TSYS_DBCheckBox*>(e[5])), {3, 1, 1}, nullptr},
      {6, "stav", qobject_cast<TSYS_DBComboBox*>(e[6]) && qobject_cast<QComboBox*>(e[6])->count() == 3, {3, 3, -1},
       "Stav:"},
      {7, "poznamka", bool(qobject_cast<TSYS_DBMemo*>(e[7])), {4, 1, -1}, "Poznámka:"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sField);
    QWidget* p = e[c.nEditor];
    TSYS_FieldLink* pLink = nullptr;
    // Date, calculator and button edits have no branch of their own; they are reached as
    // TSYS_DBEdit. An editor of a class not listed here leaves pLink null and stops at the
    // assertion below.
    if (auto* pEdit = qobject_cast<TSYS_DBEdit*>(p))
      pLink = &pEdit->Link();
    else if (auto* pCheck = qobject_cast<TSYS_DBCheckBox*>(p))
      pLink = &pCheck->Link();
    else if (auto* pCombo = qobject_cast<TSYS_DBComboBox*>(p))
      pLink = &pCombo->Link();
    else if (auto* pMemo = qobject_cast<TSYS_DBMemo*>(p))
      pLink = &pMemo->Link();
    ASSERT_TRUE(pLink);
    EXPECT_EQ(pLink->DataSet(), &ds);
    EXPECT_EQ(pLink->FieldName(), QString::fromLatin1(c.sField));
    // Only the third editor, suma, was described with ReadOnly().
    EXPECT_EQ(pLink->ReadOnly(), c.nEditor == 2);
    EXPECT_TRUE(c.bKind);
    const TPlaced at = Place(pGrid, p);
    EXPECT_EQ(at.nRow, c.at.nRow);
    EXPECT_EQ(at.nColumn, c.at.nColumn);
    // A span of -1 is stored as the columns up to the right edge.
    EXPECT_EQ(at.nColumnSpan, c.at.nColumnSpan < 0 ? pGrid->columnCount() - at.nColumn : c.at.nColumnSpan);
    // A label stands one column to the left of its editor. For partner_nazov in column 3 that is
    // the empty column 2, where itemAtPosition gives null.
    QLayoutItem* pLabelItem = pGrid->itemAtPosition(at.nRow, at.nColumn - 1);
    auto* pLabel = pLabelItem ? qobject_cast<QLabel*>(pLabelItem->widget()) : nullptr;
    if (c.sLabel) {
      ASSERT_TRUE(pLabel);
      EXPECT_EQ(pLabel->text(), QString::fromUtf8(c.sLabel));
      // The buddy ties the label to this very editor, which a matching text alone would not prove.
      EXPECT_EQ(pLabel->buddy(), p);
    } else {
      EXPECT_FALSE(pLabel);
    }
  }

  // Bound from the start: the editors show the record being inserted.
  EXPECT_EQ(qobject_cast<QLineEdit*>(e[0])->text(), QStringLiteral("Faktúra"));
  EXPECT_EQ(qobject_cast<QLineEdit*>(e[4])->text(), QStringLiteral("Odberateľ"));
  // The caption is part of the check box itself, which is why its case above expects no label.
  EXPECT_EQ(qobject_cast<QCheckBox*>(e[5])->text(), QStringLiteral("Platca DPH"));
  // ReadOnly() must reach the line edit as well as the field link, while an editor described
  // without it stays writable.
  EXPECT_TRUE(qobject_cast<QLineEdit*>(e[2])->isReadOnly());
  EXPECT_FALSE(qobject_cast<QLineEdit*>(e[1])->isReadOnly());
  // Searched for in the window because the second builder was a temporary and its list is gone.
  // value(0) gives null on an empty list, which the assertion catches.
  auto* pRich = window.findChildren<TSYS_DBRichEdit*>().value(0);
  ASSERT_TRUE(pRich);
  // Rows 0 to 4 were taken by the first builder, so the second one shares the grid and goes on at
  // row 5.
  EXPECT_EQ(Place(pGrid, pRich).nRow, 5);
  EXPECT_EQ(pRich->toPlainText(), QStringLiteral("Faktúra"));
}

// Do hands each editor made into the caller's pointer of its own class; a pointer
// of another class stops the layout. A hidden editor stays bound while neither it
// nor its label shows.
TEST(SYS_FormLayout, HandsBackTypedEditorsAndHidesWhatIsNotShown) {
  TSYS_DataSet ds;
  for (const char* s : {"refer", "partner_refer", "zaokr"})
    ds.AddField(QString::fromLatin1(s), TFieldType::String, 30);
  ds.CreateDataSet();
  ds.Append();
  ds.FieldByName(QStringLiteral("zaokr")).SetAsString(QStringLiteral("M"));

  QWidget window;
  TSYS_DBEdit* pRefer = nullptr;
  TSYS_ButtonEdit* pPartner = nullptr;
  TSYS_DBComboBox* pZaokr = nullptr;
  TSYS_FormLayout layout(&window, ds);
  // Do fills the pointers while Row runs, so they can be used as soon as the statement ends.
  layout.Row("Kód:", Edit(QStringLiteral("refer")).Do(pRefer))
      .Row("Partner:", Lookup(QStringLiteral("partner_refer")).Do(pPartner))
      .Row("Zaokrúhlenie:",
           Combo(QStringLiteral("zaokr"), TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu)).Skryty().Do(pZaokr));
  EXPECT_EQ(pRefer, layout.Editors()[0]);
  EXPECT_EQ(pPartner, layout.Editors()[1]);
  // The hidden editor still takes its place in Editors(), so the indexes do not shift.
  EXPECT_EQ(pZaokr, layout.Editors()[2]);
  ASSERT_NE(pZaokr, nullptr);
  EXPECT_EQ(pZaokr->Link().FieldName(), QStringLiteral("zaokr"));

  // isVisible() is false for every child until the window is shown, so without this call the
  // checks for hidden widgets would prove nothing.
  window.show();
  QStringList aVidno;
  for (QLabel* p : window.findChildren<QLabel*>())
    if (p->isVisible())
      aVidno << p->text();
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(aVidno, (QStringList{QStringLiteral("Kód:"), QStringLiteral("Partner:")}));
  EXPECT_TRUE(pRefer->isVisible());
  EXPECT_FALSE(pZaokr->isVisible());

  TSYS_DBCheckBox* pZly = nullptr;
  try {
    layout.Row("Kód:", Edit(QStringLiteral("refer")).Do(pZly));
    // Reached only when Row did not throw; without it a missing error would pass unnoticed.
    ADD_FAILURE() << "an edit was handed to a check box";
  } catch (const EKolmar& e) {
    EXPECT_EQ(e.Text(), QStringLiteral("Editor poľa refer nie je požadovaného typu !"));
  }
  // The refused editor must not leave anything in the caller's pointer.
  EXPECT_EQ(pZly, nullptr);
}

// With the record's description, an editor without a label text before it takes
// its field's label; a text given wins, an empty one keeps the editor bare, and a
// field the description gives no label stays without one.
TEST(SYS_FormLayout, LabelsComeFromTheDescriptionUnlessGiven) {
  TSYS_DataSet ds;
  for (const char* s : {"kod", "nazov", "partner_refer", "partner_nazov", "poznamka"})
    ds.AddField(QString::fromLatin1(s), TFieldType::String, 30);
  ds.CreateDataSet();
  ds.Append();
  // Popis labels the column or field named just before it. There is a "nazov" under the link but
  // no "partner_nazov", so the fourth editor finds no label. The description is passed by address
  // and declared before the layout, so it outlives it.
  const TSYS_ZaznamPopis popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.zd_zaznam"))
                                     .Stlpec(QStringLiteral("kod")).Popis(QStringLiteral("Kód"))
                                     .Stlpec(QStringLiteral("poznamka")).Popis(QStringLiteral("Poznámka"))
                                     .Odkaz(QStringLiteral("partner"))
                                     .Pole(QStringLiteral("partner_refer")).Popis(QStringLiteral("Partner"))
                                     .Pole(QStringLiteral("nazov")).Popis(QStringLiteral("Názov"));
  QWidget window;
  TSYS_FormLayout layout(&window, ds, &popis);
  layout.Row(Edit(QStringLiteral("kod")), "Text:", Edit(QStringLiteral("nazov")))
      .Row(Lookup(QStringLiteral("partner_refer")), Lookup(QStringLiteral("partner_nazov")))
      .Row("", Edit(QStringLiteral("poznamka")));
  // The description says "Kód" and the form shows "Kód:", so the layout adds the colon. Editor 1
  // shows the given "Text:" although the description has a label for nazov, and editor 4 is bare
  // because its text was empty.
  const struct {
    int nEditor;
    const char* sLabel;
  } aCases[] = {{0, "Kód:"}, {1, "Text:"}, {2, "Partner:"}, {3, nullptr}, {4, nullptr}};
  QGridLayout* pGrid = layout.Layout();
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.nEditor);
    QWidget* p = layout.Editors()[c.nEditor];
    const TPlaced at = Place(pGrid, p);
    // An editor in column 0, or one missing from the grid with column -1, has no cell to its left,
    // so it counts as unlabelled.
    QLayoutItem* pItem = at.nColumn > 0 ? pGrid->itemAtPosition(at.nRow, at.nColumn - 1) : nullptr;
    auto* pLabel = pItem ? qobject_cast<QLabel*>(pItem->widget()) : nullptr;
    if (!c.sLabel) {
      EXPECT_FALSE(pLabel);
      continue;
    }
    ASSERT_TRUE(pLabel);
    EXPECT_EQ(pLabel->text(), QString::fromUtf8(c.sLabel));
    EXPECT_EQ(pLabel->buddy(), p);
  }
}

// A combo box given no codes offers those its field's description gives; a field
// the description gives none refuses to build, naming the field.
TEST(SYS_FormLayout, ComboCodesFromTheDescription) {
  TSYS_DataSet ds;
  for (const char* s : {"stav", "typ"})
    ds.AddField(QString::fromLatin1(s), TFieldType::String, 1);
  ds.CreateDataSet();
  ds.Append();
  ds.FieldByName(QStringLiteral("stav")).SetAsString(QStringLiteral("R"));
  // Only stav is given choices; typ is described without them, to provoke the error below.
  const TSYS_ZaznamPopis popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.zd_zaznam"))
                                     .Stlpec(QStringLiteral("stav"))
                                     .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu))
                                     .Stlpec(QStringLiteral("typ"));
  QWidget window;
  TSYS_FormLayout layout(&window, ds, &popis);
  layout.Row(Combo(QStringLiteral("stav")));
  auto* pCombo = qobject_cast<QComboBox*>(layout.Editors().value(0));
  ASSERT_TRUE(pCombo);
  QStringList aTexty;
  for (int i = 0; i < pCombo->count(); ++i)
    aTexty << pCombo->itemText(i);
  EXPECT_EQ(aTexty, (QStringList{QStringLiteral("Zapísaný"), QStringLiteral("Rozúčtovaný"), QStringLiteral("Stornovaný")}));
  // The field holds the code "R" and the box shows the text that belongs to it, so the code was
  // matched and not just the list filled.
  EXPECT_EQ(pCombo->currentText(), QStringLiteral("Rozúčtovaný"));
  try {
    layout.Row(Combo(QStringLiteral("typ")));
    ADD_FAILURE() << "a combo box without codes was built";
  } catch (const EKolmar& e) {
    EXPECT_EQ(e.Text(), QStringLiteral("Pole typ nemá v popise záznamu voľby pre výberový zoznam !"));
  }
}

// A text edit with a menu of codes: the button at its right edge carries the label
// as its hint, the menu lists the codes with their texts, and a code picked is
// written into the field as if typed, the edit keeping the focus. Only a text edit
// takes such a menu.
TEST(SYS_FormLayout, CodesMenuOfATextEdit) {
  TSYS_DataSet ds;
  ds.AddField(QStringLiteral("druh"), TFieldType::String, 1);
  ds.AddField(QStringLiteral("suma"), TFieldType::Currency);
  ds.CreateDataSet();
  ds.Append();
  // Pairs of a code and its text: the code goes into the field, the text into the menu.
  const TSYS_ComboColumn kody{{{QStringLiteral("A"), QStringLiteral("A - prvý")}, {QStringLiteral("B"), QStringLiteral("B - druhý")}}};
  QWidget window;
  TSYS_DBEdit* pDruh = nullptr;
  QMenu* pMenu = nullptr;
  TSYS_FormLayout layout(&window, ds);
  layout.Row("Druh:", Edit(QStringLiteral("druh")).Ponuka(kody, QStringLiteral("Dr"), pMenu).Do(pDruh));
  ASSERT_NE(pMenu, nullptr);
  ASSERT_NE(pDruh, nullptr);
  // The "Dr" passed to Ponuka becomes part of the object names: PopupDr for the menu, mniDrA and
  // mniDrB for its items.
  EXPECT_EQ(pMenu->objectName(), QStringLiteral("PopupDr"));
  QStringList aPolozky;
  for (const QAction* p : pMenu->actions())
    aPolozky << p->objectName() + QLatin1Char('=') + p->text();
  // The ampersand makes the first letter, here the code, the item's keyboard shortcut in the open
  // menu.
  EXPECT_EQ(aPolozky, (QStringList{QStringLiteral("mniDrA=&A - prvý"), QStringLiteral("mniDrB=&B - druhý")}));
  auto* pTlacidlo = pDruh->findChild<QAction*>(QStringLiteral("btnDruh"));
  ASSERT_NE(pTlacidlo, nullptr);
  // The row's text is "Druh:", but the hint comes without the colon.
  EXPECT_EQ(pTlacidlo->toolTip(), QStringLiteral("Druh"));
  // With this policy the line edit asks for a custom menu on a right click instead of opening its
  // standard one.
  EXPECT_EQ(pDruh->contextMenuPolicy(), Qt::CustomContextMenu);

  window.show();
  // trigger() does what a click on the item would, without opening the menu.
  pMenu->findChild<QAction*>(QStringLiteral("mniDrB"))->trigger();
  EXPECT_EQ(ds.FieldByName(QStringLiteral("druh")).AsString(), QStringLiteral("B"));
  EXPECT_EQ(pDruh->text(), QStringLiteral("B"));
  // QWidget::focusWidget() names the child that last took the focus, even when the window itself
  // is not active.
  EXPECT_EQ(window.focusWidget(), pDruh);

  QMenu* pZle = nullptr;
  try {
    layout.Row("Suma:", Calc(QStringLiteral("suma")).Ponuka(kody, QStringLiteral("Su"), pZle));
    ADD_FAILURE() << "a calculator took a menu of codes";
  } catch (const EKolmar& e) {
    EXPECT_EQ(e.Text(), QStringLiteral("Ponuku kódov môže mať len textový editor, pole suma ho nemá !"));
  }
  EXPECT_EQ(pZle, nullptr);
}

// Text after a row's last editor closes the row in a column of its own, and that
// editor then keeps its one column; without such text the last editor takes the
// rest of the row.
TEST(SYS_FormLayout, TextAfterTheLastEditorClosesTheRow) {
  TSYS_DataSet ds;
  for (const char* s : {"od", "do", "rok"})
    ds.AddField(QString::fromLatin1(s), TFieldType::Integer);
  ds.CreateDataSet();
  ds.Append();
  QWidget window;
  TSYS_FormLayout layout(&window, ds);
  // The texts and editors take columns 0 to 4: "do" stands in column 3 and the closing ")" in
  // column 4.
  layout.Row("( mesiace od:", Edit(QStringLiteral("od")), "do:", Edit(QStringLiteral("do")), ")")
      .Row("Rok:", Edit(QStringLiteral("rok")));
  QGridLayout* pGrid = layout.Layout();
  const TPlaced doMesiac = Place(pGrid, layout.Editors()[1]);
  EXPECT_EQ(doMesiac.nColumnSpan, 1);
  QLayoutItem* pItem = pGrid->itemAtPosition(doMesiac.nRow, doMesiac.nColumn + 1);
  auto* pLabel = pItem ? qobject_cast<QLabel*>(pItem->widget()) : nullptr;
  ASSERT_TRUE(pLabel);
  EXPECT_EQ(pLabel->text(), QStringLiteral(")"));
  // The second row ends with its editor, so that one spans on from column 1 under the longer first
  // row.
  EXPECT_NE(Place(pGrid, layout.Editors()[2]).nColumnSpan, 1);
}

// A date editor shows "dd.mm.yyyy" whole beside its calendar button, also in a row
// squeezed into a narrow window.
TEST(SYS_FormLayout, DateEditorShowsTheWholeDate) {
  TSYS_DataSet ds;
  ds.AddField(QStringLiteral("d_dodania"), TFieldType::Date);
  ds.AddField(QStringLiteral("d_vyhotovenia"), TFieldType::Date);
  ds.AddField(QStringLiteral("nazov"), TFieldType::String, 100);
  ds.CreateDataSet();
  ds.Append();
  ds.FieldByName(QStringLiteral("d_dodania")).SetAsDate(QDate(2026, 12, 28));
  ds.FieldByName(QStringLiteral("d_vyhotovenia")).SetAsDate(QDate(2026, 12, 28));
  QWidget window;
  TSYS_FormLayout(&window, ds)
      .Row("Dátum dodania:", Date(QStringLiteral("d_dodania")), "- vyhotovenia:", Date(QStringLiteral("d_vyhotovenia")),
           "Text:", Edit(QStringLiteral("nazov")));
  // Much narrower than the row asks for, so the editors are pressed down to the least width they
  // accept.
  window.resize(120, 60);
  window.show();
  // Lets the pending show and layout events run, so that the widths read below are final.
  QApplication::processEvents();
  for (const char* s : {"d_dodania", "d_vyhotovenia"}) {
    SCOPED_TRACE(s);
    auto* p = window.findChild<TSYS_DBDateEdit*>(QString::fromLatin1(s));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->text(), QStringLiteral("28.12.2026"));
    const QMargins m = p->textMargins();
    // The text margins are not available to the text, so they and 8 pixels more come off the width
    // before it is compared with the date in the editor's own font.
    EXPECT_GE(p->width() - m.left() - m.right() - 8, p->fontMetrics().horizontalAdvance(p->text()));
  }
}

// A calculator's button beside an editor that reached to the right edge: the editor
// keeps its own column, the button takes the next, and shown they do not overlap.
TEST(SYS_FormLayout, AButtonBesideAnEditorOfTheRowsEnd) {
  TSYS_DataSet ds;
  ds.AddField(QStringLiteral("suma"), TFieldType::Currency);
  ds.AddField(QStringLiteral("dni"), TFieldType::Currency);
  ds.CreateDataSet();
  ds.Append();
  QWidget window;
  TSYS_FormLayout layout(&window, ds);
  // Each editor is the last in its row and so spans to the right edge; Vedla has to cut the first
  // one back to make room.
  layout.Row("Suma:", Calc(QStringLiteral("suma"))).Row("Dni:", Calc(QStringLiteral("dni")));
  auto* pTlacidlo = new QWidget(&window);
  // A bare QWidget has no size hint, so without a minimum the grid could give it no width and the
  // overlap check would mean little.
  pTlacidlo->setMinimumSize(20, 20);
  const QList<QWidget*>& e = layout.Editors();
  layout.Vedla(e[0], pTlacidlo);
  QGridLayout* pGrid = layout.Layout();
  EXPECT_EQ(Place(pGrid, e[0]).nColumn, 1);
  EXPECT_EQ(Place(pGrid, e[0]).nColumnSpan, 1);
  EXPECT_EQ(Place(pGrid, pTlacidlo).nRow, 0);
  EXPECT_EQ(Place(pGrid, pTlacidlo).nColumn, 2);
  window.resize(400, 100);
  window.show();
  // Computes the geometry at once instead of waiting for the event loop.
  pGrid->activate();
  EXPECT_FALSE(e[0]->geometry().intersects(pTlacidlo->geometry()));
  // Not overlapping would also hold for a button on the left or below; this fixes the order.
  // QRect::right() is the last pixel inside, so touching neighbours still pass.
  EXPECT_LT(e[0]->geometry().right(), pTlacidlo->geometry().left());
}
