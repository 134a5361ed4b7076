#include "system/ui/forms/DokladClient.h"
#include "support/Klavesnica.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

namespace {

// Types sText as keys of the window that has the focus, each character as the
// text of its key (Slovak letters too), with the modifiers given.
void Napis(QWidget& okno, const QString& sText, Qt::KeyboardModifiers modifikatory = Qt::NoModifier) {
  for (const QChar c : sText) {
    QTest::sendKeyEvent(QTest::Click, okno.windowHandle(), c.isLetter() && c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown,
                        QString(c), modifikatory);
    QApplication::processEvents();
  }
}

QString Text(TSYS_DataSet& ds, const char* sPole) { return ds.FieldByName(QString::fromLatin1(sPole)).AsString(); }

} // namespace

// A document form opens with the focus in its first editable field, a new document
// and a stored one alike, so that what the user types at once goes into the header.
TEST(SYS_DokladFormKlavesy, OpensWithTheFocusInTheFirstEditableField) {
  for (const bool bNovy : {true, false}) {
    SCOPED_TRACE(bNovy ? "new" : "stored");
    TDokladClient t;
    THookedDokladForm f;
    if (bNovy) {
      ASSERT_TRUE(f.FReset(SampleModule::nZlozkaDoklad));
    } else {
      const int nCS = NewDoklad(f, 1);
      ASSERT_GT(nCS, 0);
      ASSERT_TRUE(f.FRetrieve(nCS));
    }
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("refer"));
    Napis(f, QStringLiteral("D7"));
    QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
    EXPECT_TRUE(Text(f.Hlavicka, "refer").endsWith(QStringLiteral("D7"))) << Text(f.Hlavicka, "refer").toStdString();
    f.FCancel(false);
  }
}

// What is typed into the line grid of a document without lines starts a new line
// with it, in the line's first editor, as Ctrl+N and typing would; the line is
// saved with the document. The sample form moves the focus to no line editor of
// its own: the framework finds the first. In a grid with lines, and for keys with Ctrl, the grid
// keeps its keys and no line starts.
TEST(SYS_DokladFormKlavesy, TypingIntoTheEmptyLineGridStartsALine) {
  const struct {
    const char* sNazov;
    int nRiadkov;
    const char* sText;
    Qt::KeyboardModifiers modifikatory;
    bool bNovyRiadok;
  } aCases[] = {
      {"empty grid", 0, "Kabel 2m", Qt::NoModifier, true},
      {"empty grid, a Slovak letter first", 0, "Šnúra", Qt::NoModifier, true},
      {"empty grid, ctrl", 0, "k", Qt::ControlModifier, false},
      {"grid with a line", 1, "Kabel", Qt::NoModifier, false},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TDokladClient t;
    THookedDokladForm f;
    const int nCS = NewDoklad(f, c.nRiadkov);
    ASSERT_GT(nCS, 0);
    ASSERT_TRUE(f.FRetrieve(nCS));
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    QTreeView& grid = f.RDevGrid->View();
    grid.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(grid.hasFocus());
    const QString sText = QString::fromUtf8(c.sText);
    Napis(f, sText, c.modifikatory);
    if (!c.bNovyRiadok) {
      EXPECT_FALSE(f.Polozka.Editing());
      EXPECT_EQ(f.Polozka.RecordCount(), c.nRiadkov);
      continue;
    }
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert) << t.session.Messages().toStdString();
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("text"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), sText);
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(t.Lines(nCS), QStringLiteral("1:") + sText) << t.session.Messages().toStdString();
  }
}
