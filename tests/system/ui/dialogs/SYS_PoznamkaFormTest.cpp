#include "support/TestVerzia.h"
#include "support/ClientSession.h"
#include "support/OverviewWindow.h"
#include "support/TempHome.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/shell/SYS_AboutForm.h"
#include "support/ModalWindow.h"
#include "system/ui/dialogs/SYS_PoznamkaForm.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Where the note window goes for a stored place on a 1920 × 1080 screen.
TEST(SYS_PoznamkaForm, NotePlaceFallsBackWhenTheStoredPlaceDoesNotFit) {
  struct TCase {
    TSYS_Config::TGeometry stored;
    QRect place;
  } aCases[] = {
      {{}, QRect(200, 200, 1920 - 400, 1080 - 400)},
      {{100, 50, 600, 800}, QRect(50, 100, 800, 600)},
      // left + width reaching the screen's width: the width is recomputed, the rest kept
      {{100, 120, 600, 1800}, QRect(120, 100, 1920 - 120 - 200, 600)},
      // top + height reaching the screen's height keeps the height
      {{480, 50, 600, 800}, QRect(50, 480, 800, 600)},
      // a place beyond a smaller screen: all four fall back
      {{900, 50, 600, 800}, QRect(200, 200, 1920 - 400, 1080 - 400)},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.stored.nTop * 10000 + c.stored.nWidth);
    EXPECT_EQ(TSYS_PoznamkaForm::NotePlace(c.stored, QSize(1920, 1080)), c.place);
  }
}

TEST(SYS_AboutForm, ShowsVersionAndBitness) {
  TSYS_AboutForm form;
  EXPECT_EQ(form.lblProgram->text(), QStringLiteral("Účtovný softvér, verzia %1 (64 bit)").arg(TestVerziaText()));
}

class PoznamkaTest : public ::testing::Test {
protected:
  void SetUp() override { SYS_Error->Reset(); }
  void TearDown() override { SYS_Global->bReadOnly = false; }
  QString Stored() {
    return session.owner.Value(QStringLiteral("SELECT coalesce(string_agg(coalesce(poznamka, '<null>'), '|'), '<none>') "
                                              "FROM ksz.poznamky"))
        .toString();
  }
  void Escape(QWidget& w) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &key);
  }

  TTempHome home;
  TClientSession session;
};

// Without a row the note opens empty; closing (Escape as OK) creates the row with
// the text and its formatting, which the next window shows again.
TEST_F(PoznamkaTest, NoteIsStoredOnCloseWithItsFormatting) {
  {
    TSYS_PoznamkaForm form;
    form.Init(true, nullptr, QString());
    EXPECT_TRUE(form.RTFTextEditor->toPlainText().isEmpty());
    form.show();
    form.RTFTextEditor->setHtml(QStringLiteral("<p>Zavolať <b>účtovníčke</b></p>"));
    Escape(form);
    EXPECT_FALSE(form.isVisible());
  }
  EXPECT_TRUE(Stored().contains(QStringLiteral("účtovníčke")));
  EXPECT_EQ(session.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.poznamky")).toInt(), 1);
  EXPECT_TRUE(TSYS_PoznamkaForm::IsPoznamka());
  const TSYS_Config::TGeometry g = TSYS_Config(SYS_Global->IniPath()).NoteWindow();
  EXPECT_GE(g.nWidth, 0);

  TSYS_PoznamkaForm again;
  again.Init(true, nullptr, QString());
  QTextCursor c = again.RTFTextEditor->document()->find(QStringLiteral("účtovníčke"));
  ASSERT_FALSE(c.isNull());
  EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
  EXPECT_EQ(session.Messages(), QString());
}

// A note of formatting, blanks and empty paragraphs only is no note.
TEST_F(PoznamkaTest, FormattingAloneIsNoNote) {
  struct TCase {
    QString sHtml;
    bool bNote;
  } aCases[] = {
      {QString(), false},
      {QStringLiteral("<p><b> </b></p><p></p><p>\u00a0</p>"), false},
      {QStringLiteral("<ul><li></li></ul>"), false},
      {QStringLiteral("<p> x </p>"), true},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sHtml.toStdString());
    TSYS_PoznamkaForm form;
    form.Init(true, nullptr, QString());
    form.RTFTextEditor->setHtml(c.sHtml);
    form.accept();
    EXPECT_EQ(TSYS_PoznamkaForm::IsPoznamka(), c.bNote);
  }
}

// As the editor of another screen's text the window copies it in and back and
// leaves the client's note alone.
TEST_F(PoznamkaTest, EditsAnotherScreensText) {
  QTextEdit other;
  other.setHtml(QStringLiteral("<p><i>Dohoda</i></p>"));
  TSYS_PoznamkaForm form;
  form.Init(false, &other, QStringLiteral("Text pre výpoveď dohodou"));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Text pre výpoveď dohodou"));
  EXPECT_EQ(form.RTFTextEditor->toPlainText(), QStringLiteral("Dohoda"));
  form.RTFTextEditor->setHtml(QStringLiteral("<p><i>Dohoda</i> o skončení</p>"));
  form.accept();
  EXPECT_EQ(other.toPlainText(), QStringLiteral("Dohoda o skončení"));
  EXPECT_EQ(Stored(), QStringLiteral("<none>"));
}

// A read-only session reads the note and cannot change it.
TEST_F(PoznamkaTest, ReadOnlySessionDoesNotWrite) {
  session.AsOwner(QStringLiteral("INSERT INTO ksz.poznamky (poznamka) VALUES ('<p>Pôvodná</p>')"));
  SYS_Global->bReadOnly = true;
  TSYS_PoznamkaForm form;
  form.Init(true, nullptr, QString());
  EXPECT_TRUE(form.RTFTextEditor->isReadOnly());
  EXPECT_EQ(form.RTFTextEditor->toPlainText(), QStringLiteral("Pôvodná"));
  form.accept();
  EXPECT_EQ(Stored(), QStringLiteral("<p>Pôvodná</p>"));
}

// A save that fails keeps the window open once with what was typed; closing again
// gives it up.
TEST_F(PoznamkaTest, FailedSaveKeepsTheWindowOpenOnce) {
  TSYS_PoznamkaForm form;
  form.Init(true, nullptr, QString());
  form.show();
  form.RTFTextEditor->setPlainText(QStringLiteral("Dôležité"));
  session.AsOwner(QStringLiteral("REVOKE INSERT, UPDATE ON ksz.poznamky FROM app"));
  form.accept();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.RTFTextEditor->toPlainText(), QStringLiteral("Dôležité"));
  EXPECT_TRUE(session.Messages().startsWith(QStringLiteral("Chyba pri uložení poznámky, chybové hlásenie: ")));
  form.accept();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(Stored(), QStringLiteral("<none>"));
}

// The main window's notes button opens the note only for a chosen client and is
// underlined while the note holds text.
TEST(SYS_MainFormPoznamky, ButtonOpensTheNoteAndShowsThatOneExists) {
  TOverviewWindow t(1);
  EXPECT_FALSE(t.form->btnPoznamky->font().underline());
  OnModalWindow([](QWidget* pModal) {
    auto* pForm = qobject_cast<TSYS_PoznamkaForm*>(pModal);
    ASSERT_NE(pForm, nullptr);
    pForm->RTFTextEditor->setPlainText(QStringLiteral("Pripomienka"));
    pForm->accept();
  });
  t.form->btnPoznamky->click();
  EXPECT_TRUE(t.form->btnPoznamky->font().underline());

  t.form->cmbKlient->setCurrentIndex(0); // "< nevybratý >"
  emit t.form->cmbKlient->activated(0);
  EXPECT_FALSE(t.form->btnPoznamky->font().underline());
  t.form->btnPoznamky->click(); // no client: nothing opens
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
