/*
 * Runs the message box prompter against real modal windows and checks both what the user sees and
 * what the caller gets back. A prompter call blocks while its window is open, so each test first
 * registers a handler through OnModalWindow, then makes the call, and compares the captured state
 * once it has returned. ReadAndPress does this for plain message boxes, and the period test has
 * its own handler for the refine dialog. The button text test builds a QMessageBox directly and
 * never shows it.
 */
#include "support/ModalWindow.h"
#include "system/ui/dialogs/SYS_MessageBoxPrompter.h"
#include "system/ui/forms/SYS_UpresnitForm.h"

#include <QPushButton>
#include <QMessageBox>
#include <algorithm>

namespace {

struct TBox {
  QString sCaption, sText;
  QMessageBox::Icon nIcon = QMessageBox::NoIcon;
  QList<QMessageBox::StandardButton> aButtons;
  QMessageBox::StandardButton nDefault = QMessageBox::NoButton;
};

// Reads the next message box and closes it with the button nPress.
void ReadAndPress(TBox& box, QMessageBox::StandardButton nPress) {
  // The handler runs later, inside the prompter call, and writes through the reference, so box
  // must outlive that call. nPress must be one of the buttons shown, because button() returns null
  // for others.
  OnModalWindow([&box, nPress](QWidget* pModal) {
    auto* pBox = qobject_cast<QMessageBox*>(pModal);
    if (!pBox) {
      ADD_FAILURE() << "not a message box";
      // Closing the unexpected window lets the blocked prompter call return, so the test fails
      // instead of hanging.
      pModal->close();
      return;
    }
    // Tests reuse one TBox for several questions; without the reset, aButtons would keep the
    // previous box's buttons and grow.
    box = TBox{};
    box.sCaption = pBox->windowTitle();
    box.sText = pBox->text();
    box.nIcon = pBox->icon();
    for (QAbstractButton* b : pBox->buttons())
      box.aButtons << pBox->standardButton(b);
    // Sorting by enum value gives Yes, No, Cancel whatever order the box lists them in, so the
    // expected lists are written in that order.
    std::sort(box.aButtons.begin(), box.aButtons.end());
    box.nDefault = pBox->standardButton(pBox->defaultButton());
    // The click comes last because it ends the box, after everything has been read.
    pBox->button(nPress)->click();
  });
}

} // namespace

TEST(SYS_MessageBoxPrompter, MessagesHaveCaptionIconAndLineBreaks) {
  struct {
    TMsgKind kind;
    const char* sCaption;
    QMessageBox::Icon nIcon;
  } cases[] = {{TMsgKind::Info, "Informácia", QMessageBox::Information},
               {TMsgKind::Warning, "Upozornenie", QMessageBox::Warning},
               {TMsgKind::Fail, "Chyba", QMessageBox::Critical}};
  TSYS_MessageBoxPrompter prompter;
  for (const auto& c : cases) {
    TBox box;
    ReadAndPress(box, QMessageBox::Ok);
    prompter.Message(c.kind, QStringLiteral("Chyba pri uložení !\r\rChybové hlásenie:\rdôvod"));
    EXPECT_EQ(box.sCaption, QString::fromUtf8(c.sCaption));
    EXPECT_EQ(box.nIcon, c.nIcon) << c.sCaption;
    // Each \r becomes one \n, so the double \r leaves an empty line between the two parts.
    EXPECT_EQ(box.sText, QStringLiteral("Chyba pri uložení !\n\nChybové hlásenie:\ndôvod"));
    EXPECT_EQ(box.aButtons, QList<QMessageBox::StandardButton>({QMessageBox::Ok}));
  }
}

TEST(SYS_MessageBoxPrompter, QuestionsAnswerByButton) {
  TSYS_MessageBoxPrompter prompter;
  TBox box;
  ReadAndPress(box, QMessageBox::No);
  EXPECT_EQ(prompter.Question(QStringLiteral("Zmazať doklad ?")), TAnswer::No);
  EXPECT_EQ(box.sCaption, QStringLiteral("Otázka"));
  EXPECT_EQ(box.nIcon, QMessageBox::Question);
  EXPECT_EQ(box.aButtons, QList<QMessageBox::StandardButton>({QMessageBox::Yes, QMessageBox::No}));
  EXPECT_EQ(box.nDefault, QMessageBox::Yes);

  ReadAndPress(box, QMessageBox::Cancel);
  // Cancel is pressed while No is the default, which shows that the answer follows the button and
  // not the default.
  EXPECT_EQ(prompter.Question(QStringLiteral("Uložiť zmeny ?"), true, TAnswer::No), TAnswer::Cancel);
  EXPECT_EQ(box.aButtons,
            QList<QMessageBox::StandardButton>({QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}));
  EXPECT_EQ(box.nDefault, QMessageBox::No);

  ReadAndPress(box, QMessageBox::Yes);
  EXPECT_EQ(prompter.WarningQuestion(QStringLiteral("Doklad patrí do iného obdobia !\rPokračovať ?")), TAnswer::Yes);
  EXPECT_EQ(box.sCaption, QStringLiteral("Upozornenie"));
  EXPECT_EQ(box.nIcon, QMessageBox::Warning);
  EXPECT_EQ(box.sText, QStringLiteral("Doklad patrí do iného obdobia !\nPokračovať ?"));
  EXPECT_EQ(box.aButtons, QList<QMessageBox::StandardButton>({QMessageBox::Yes, QMessageBox::No}));
  EXPECT_EQ(box.nDefault, QMessageBox::Yes);
  ReadAndPress(box, QMessageBox::No);
  EXPECT_EQ(prompter.WarningQuestion(QStringLiteral("Pokračovať ?"), TAnswer::No), TAnswer::No);
  EXPECT_EQ(box.nDefault, QMessageBox::No);
}

TEST(SYS_MessageBoxPrompter, SlovakButtonTexts) {
  // The translations must be in place before the box is built, since its buttons take their texts
  // on creation.
  ASSERT_TRUE(LoadSlovakTranslations(*qApp));
  QMessageBox box(QMessageBox::Question, QStringLiteral("Otázka"), QStringLiteral("?"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  // The & marking the keyboard shortcut is removed so that only the word is compared.
  EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Áno"));
  EXPECT_EQ(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Nie"));
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Zrušiť"));
}

// The period choice shows the refine dialog with the two periods as its buttons;
// closed without a choice, the second period holds.
TEST(SYS_MessageBoxPrompter, PeriodChoiceByTheRefineDialog) {
  const struct {
    const char* sName;
    const char* sButton; // pressed; none: closed
    bool bFirst;
  } aCases[] = {{"left", "btnDod", true}, {"right", "btnEvid", false}, {"closed", nullptr, false}};
  TSYS_MessageBoxPrompter prompter;
  for (const auto& t : aCases) {
    SCOPED_TRACE(t.sName);
    QStringList aCaptions;
    OnModalWindow([&](QWidget* pModal) {
      auto* pForm = qobject_cast<TSYS_UpresnitForm*>(pModal);
      if (!pForm) {
        ADD_FAILURE() << "not the refine dialog";
        pModal->close();
        return;
      }
      aCaptions = QStringList{pForm->btnDod->text(), pForm->btnEvid->text()};
      if (t.sButton)
        pForm->findChild<QPushButton*>(QString::fromLatin1(t.sButton))->click();
      else
        pForm->close();
    });
    EXPECT_EQ(prompter.FirstPeriod(QStringLiteral("máj 2024"), QStringLiteral("jún 2024")), t.bFirst);
    // This also proves that the dialog appeared: aCaptions starts empty in each case and only the
    // handler fills it.
    EXPECT_EQ(aCaptions, QStringList({QStringLiteral("máj 2024"), QStringLiteral("jún 2024")}));
  }
}
