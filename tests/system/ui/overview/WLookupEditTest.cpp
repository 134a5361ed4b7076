#include "support/ScriptedPrompter.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/WLookupEdit.h"

#include <QApplication>
#include <QBrush>
#include <QKeyEvent>
#include <QTreeView>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A grid of codes in the order given; the search edit over it, on the last row.
struct TSearch {
  explicit TSearch(const QStringList& aKody) {
    ds.AddField(QStringLiteral("kod"), TFieldType::String, 20);
    ds.AddField(QStringLiteral("nazov"), TFieldType::String, 50);
    ds.CreateDataSet();
    for (const QString& s : aKody) {
      ds.Append();
      ds.FieldByName(QStringLiteral("kod")).SetAsString(s);
      ds.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Názov ") + s);
      ds.Post();
    }
    pGrid = new TSYS_Grid(&window);
    pGrid->AddColumn(QStringLiteral("kod"), QStringLiteral("Kód"));
    pGrid->AddColumn(QStringLiteral("nazov"), QStringLiteral("Názov"));
    pGrid->SetDataSet(&ds);
    pEdit = new TWLookupEdit(&window);
    pEdit->SetDataSource(&ds);
    pEdit->SetGrid(pGrid);
    pEdit->SetDataField(QStringLiteral("kod"));
    window.resize(400, 300);
    pGrid->resize(400, 250);
    window.show();
    ds.Last();
    QApplication::processEvents();
  }
  QString Current() const { return ds.FieldByName(QStringLiteral("kod")).AsString(); }
  // The code of the grid's current row.
  QString GridCurrent() const {
    const int n = pGrid->CurrentDataSetRow();
    return n >= 0 ? ds.RowText(n, 0) : QString();
  }
  QVariant TitleColour(int nCol) const { return pGrid->Model().headerData(nCol, Qt::Horizontal, Qt::ForegroundRole); }

  TSYS_DataSet ds;
  QWidget window;
  TSYS_Grid* pGrid = nullptr;
  TWLookupEdit* pEdit = nullptr;
};

const QStringList aKody{QStringLiteral("A100"), QStringLiteral("12"),   QStringLiteral("1234x"),
                        QStringLiteral("123Ab"), QStringLiteral("b123"), QStringLiteral("1.2.3")};

} // namespace

// Every change of the text moves to the first row whose search field starts with
// the text, letter case ignored and FilterChar taken out; the grid selects that
// row. No match leaves the first row.
TEST(TWLookupEdit, LocatesTheFirstRowStartingWithTheText) {
  struct TCase {
    QString sFilterChar;
    const char* sField;
    QString sText;
    QString sFound; // kod of the row found
  };
  const TCase aCases[] = {
      {QStringLiteral("."), "kod", QStringLiteral("1.2.3"), QStringLiteral("1234x")},
      {QString(), "kod", QStringLiteral("1.2.3"), QStringLiteral("1.2.3")},
      {QString(), "kod", QStringLiteral("123A"), QStringLiteral("123Ab")},
      {QString(), "kod", QStringLiteral("B1"), QStringLiteral("b123")},
      {QStringLiteral("-"), "kod", QStringLiteral("a-1-0"), QStringLiteral("A100")},
      {QStringLiteral("."), "kod", QStringLiteral("..."), QStringLiteral("A100")},
      {QString(), "kod", QStringLiteral("9"), QStringLiteral("A100")},
      {QString(), "nazov", QStringLiteral("názov 12"), QStringLiteral("12")},
      {QString(), "nazov", QStringLiteral("NÁZOV B"), QStringLiteral("b123")},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE("'" + c.sText.toStdString() + "' on " + c.sField + ", FilterChar '" + c.sFilterChar.toStdString() + "'");
    TSearch t(aKody);
    t.pEdit->SetFilterChar(c.sFilterChar);
    t.pEdit->SetDataField(QString::fromLatin1(c.sField));
    ASSERT_EQ(t.Current(), QStringLiteral("1.2.3"));
    t.pEdit->setText(c.sText);
    EXPECT_EQ(t.Current(), c.sFound);
    EXPECT_EQ(t.GridCurrent(), c.sFound);
    EXPECT_EQ(t.pGrid->View().currentIndex().row(), t.pGrid->Model().PositionOf(t.ds.RecNo() - 1));
  }
}

// Typing searches too, character by character.
TEST(TWLookupEdit, TypingSearchesAsItGoes) {
  TSearch t(aKody);
  t.pEdit->SetFilterChar(QStringLiteral("."));
  t.pEdit->setFocus();
  const std::pair<QString, QString> aSteps[] = {
      {QStringLiteral("1"), QStringLiteral("12")},    {QStringLiteral("."), QStringLiteral("12")},
      {QStringLiteral("2"), QStringLiteral("12")},    {QStringLiteral("3"), QStringLiteral("1234x")},
      {QStringLiteral("A"), QStringLiteral("123Ab")}, {QStringLiteral("x"), QStringLiteral("A100")},
  };
  for (const auto& [sKey, sFound] : aSteps) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, sKey);
    QApplication::sendEvent(t.pEdit, &e);
    EXPECT_EQ(t.Current(), sFound) << t.pEdit->text().toStdString();
  }
  EXPECT_EQ(t.pEdit->text(), QStringLiteral("1.23Ax"));
}

// Without a grid, a search field, an open dataset or while a row is being changed,
// the text moves nothing.
TEST(TWLookupEdit, SearchesOnlyOverABrowsingGrid) {
  struct TCase {
    const char* sWhat;
    std::function<void(TSearch&)> fSetUp;
  };
  const TCase aCases[] = {
      {"no grid", [](TSearch& t) { t.pEdit->SetGrid(nullptr); }},
      {"grid destroyed", [](TSearch& t) { delete t.pGrid; }},
      {"no search field", [](TSearch& t) { t.pEdit->SetDataField(QString()); }},
      {"no dataset", [](TSearch& t) { t.pEdit->SetDataSource(nullptr); }},
      {"row changed", [](TSearch& t) { t.ds.Edit(); }},
      {"row inserted",
       [](TSearch& t) {
         t.ds.Append();
         t.ds.FieldByName(QStringLiteral("kod")).SetAsString(QStringLiteral("1.2.3"));
       }},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sWhat);
    TSearch t(aKody);
    TScriptedPrompter prompter;
    c.fSetUp(t);
    t.pEdit->setText(QStringLiteral("A"));
    EXPECT_EQ(t.Current(), QStringLiteral("1.2.3"));
    EXPECT_TRUE(prompter.aMessages.isEmpty());
  }
  TSearch t(aKody);
  TScriptedPrompter prompter;
  t.ds.Close();
  t.pEdit->setText(QStringLiteral("A"));
  EXPECT_FALSE(t.ds.Active());
  EXPECT_TRUE(prompter.aMessages.isEmpty());
}

// A dataset destroyed before the edit leaves the edit without one.
TEST(TWLookupEdit, DataSetDestroyedFirst) {
  QWidget window;
  TSYS_Grid grid(&window);
  TWLookupEdit edit(&window);
  {
    auto pDs = std::make_unique<TSYS_DataSet>();
    pDs->AddField(QStringLiteral("kod"), TFieldType::String, 20);
    pDs->CreateDataSet();
    edit.SetDataSource(pDs.get());
    edit.SetGrid(&grid);
    edit.SetDataField(QStringLiteral("kod"));
  }
  EXPECT_EQ(edit.DataSource(), nullptr);
  edit.setText(QStringLiteral("x"));
}

// The grid's title of the search field is purple, the others black; choosing
// another field moves the colour.
TEST(TWLookupEdit, SearchFieldTitleIsPurple) {
  TSearch t(aKody);
  const QVariant vPurple = QBrush(TWLookupEdit::clSearchTitle), vBlack = QBrush(TWLookupEdit::clTitle);
  EXPECT_EQ(t.TitleColour(0), vPurple);
  EXPECT_EQ(t.TitleColour(1), vBlack);
  t.pEdit->SetDataField(QStringLiteral("nazov"));
  EXPECT_EQ(t.TitleColour(0), vBlack);
  EXPECT_EQ(t.TitleColour(1), vPurple);
  // Field names compare exactly.
  t.pEdit->SetDataField(QStringLiteral("NAZOV"));
  EXPECT_EQ(t.TitleColour(0), vBlack);
  EXPECT_EQ(t.TitleColour(1), vBlack);
}
