/*
 * Runs a configuration card, which edits one row of ksz.smp_konfig per year, against a database.
 * The fixture installs the rows of 2025 and 2026 before each test, then a test loads a card,
 * changes its dataset and saves, cancels or closes it. Results are read from three sides: the
 * stored row, the card's dataset or widgets, and the messages the session collected. TSteeredCard
 * lets a test make the card's hooks refuse.
 */
#include "support/ClientSession.h"
#include "support/SMP_KonfigForm.h"
#include "support/SampleModule.h"
#include "support/SecondSession.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Common head of the message for a failed save; the cause is appended to it, which is why tests
// compare with startsWith or concatenate.
const QString sSaveFailed = QStringLiteral("Chyba pri uložení záznamu !\r\rChybové hlásenie:\r");

// A card whose hooks the test steers.
class TSteeredCard : public TSMP_KonfigForm {
public:
  bool FAfterUpdate() override { return bAfterUpdate; }
  bool FCanEdit() override { return bCanEdit; }
  // Accepts each mode and records it, so a test can check the order in which the card changed
  // modes.
  bool FRezim(const QString& sMode) override {
    aRezim.append(sMode);
    return true;
  }
  // False makes the save fail after the row was written, which forces the card to restore the
  // original data.
  bool bAfterUpdate = true;
  bool bCanEdit = true;
  QStringList aRezim;
};

class KonfigFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    SampleModule::InstallKonfig(session.owner, {2025, 2026});
    SYS_Global->sRok = QStringLiteral("2026");
    SYS_Error->Reset();
  }
  // Runs after a failed assertion too, so a read-only setting does not outlast its test.
  void TearDown() override { SYS_Global->bReadOnly = false; }

  // Returns note and limit in one string, such as "Rok 2026|1000.0000", so one comparison covers
  // both columns. A NULL in either column would make the whole SQL expression NULL.
  QString Stored(int nRok = 2026) {
    return session.owner
        .Value(QStringLiteral("SELECT poznamka || '|' || limit_kreditu::text FROM ksz.smp_konfig WHERE rok = :r"),
               {{QStringLiteral("r"), nRok}})
        .toString();
  }
  // Writes to the dataset directly, past the editor widgets; the database row stays as it was
  // until FUpdate.
  static void Change(TSYS_KonfigForm& card, const QString& sPoznamka) {
    card.Hlavicka.Edit();
    card.Hlavicka.FieldByName(QStringLiteral("poznamka")).SetAsString(sPoznamka);
  }
  static QString Shown(const TSYS_KonfigForm& card) {
    return card.Hlavicka.FieldByName(QStringLiteral("poznamka")).AsString();
  }

  // Built before SetUp and destroyed after TearDown, so it outlives the cards, which are locals of
  // the test bodies.
  TClientSession session;
};

TEST_F(KonfigFormTest, LoadsTheYearsRowAndRefusesAMissingYear) {
  TSteeredCard card;
  ASSERT_TRUE(card.FRetrieve(2025));
  EXPECT_EQ(Shown(card), QStringLiteral("Rok 2025"));
  EXPECT_EQ(card.nRok, 2025);
  EXPECT_GT(card.nTS, 0);
  EXPECT_EQ(card.TableName(), QStringLiteral("ksz.smp_konfig"));

  EXPECT_FALSE(card.FRetrieve(2030));
  EXPECT_EQ(session.Messages(), QStringLiteral("Chyba pri načítaní záznamu pre rok 2030 !\r\rChybové hlásenie:\r"
                                               "Záznam pre rok 2030 ešte neexistuje, pravdepodobne nebola "
                                               "spustená uzávierka príslušného modulu !"));
}

// The row version is read again after each save, so a card saves twice in a row.
TEST_F(KonfigFormTest, SavesTwiceInARow) {
  TSteeredCard card;
  ASSERT_TRUE(card.FRetrieve(2026));
  for (const QString& s : {QStringLiteral("Prvá"), QStringLiteral("Druhá")}) {
    Change(card, s);
    ASSERT_TRUE(card.FUpdate(true)) << session.Messages().toStdString();
    EXPECT_EQ(Stored(), s + QStringLiteral("|1000.0000"));
    EXPECT_EQ(card.Hlavicka.State(), TDataSetState::Browse);
  }
  // The other year's row is untouched, so the save is limited to the year loaded.
  EXPECT_EQ(Stored(2025), QStringLiteral("Rok 2025|1000.0000"));
  // Just the last two modes are compared: the second round's switch to editing and its return to
  // browsing.
  EXPECT_EQ(card.aRezim.mid(card.aRezim.size() - 2), (QStringList{QStringLiteral("E"), QStringLiteral("B")}));
  EXPECT_EQ(session.Messages(), QString());
}

// Two users load the card; the first saves; the second is refused, keeps what it
// typed, and saves after reloading.
TEST_F(KonfigFormTest, SecondUserOfTheSameYearIsRefused) {
  TSteeredCard first, second;
  ASSERT_TRUE(first.FRetrieve(2026));
  // Both cards must load before the first one saves; otherwise the second would already hold the
  // new row version and no conflict would arise.
  ASSERT_TRUE(second.FRetrieve(2026));
  Change(first, QStringLiteral("Prvý"));
  ASSERT_TRUE(first.FUpdate(true));
  Change(second, QStringLiteral("Druhý"));
  EXPECT_FALSE(second.FUpdate(true));
  // Messages() joins separate messages with " | ": first the conflict, then the general failure of
  // the save.
  EXPECT_EQ(session.Messages(), QStringLiteral("Záznam už aktualizoval iný užívateľ ! | ") + sSaveFailed +
                                    QStringLiteral("Uloženie záznamu nebolo úspešné !"));
  EXPECT_EQ(Stored(), QStringLiteral("Prvý|1000.0000"));
  EXPECT_EQ(second.Hlavicka.State(), TDataSetState::Edit);
  EXPECT_EQ(Shown(second), QStringLiteral("Druhý"));

  // The refused card is still in Edit, so the typed text is dropped before the reload brings the
  // current row.
  ASSERT_TRUE(second.FCancel(false));
  ASSERT_TRUE(second.FRetrieve(2026));
  Change(second, QStringLiteral("Druhý"));
  EXPECT_TRUE(second.FUpdate(true));
  EXPECT_EQ(Stored(), QStringLiteral("Druhý|1000.0000"));
}

// A save waits for another session that is writing the same row, then sees its
// new row version and is refused.
TEST_F(KonfigFormTest, SaveWaitsForAnotherSessionWritingTheRow) {
  TSteeredCard card;
  ASSERT_TRUE(card.FRetrieve(2026));
  Change(card, QStringLiteral("Moja"));
  // Asked before the save starts, because this thread is blocked inside FUpdate while the other
  // session looks for the waiting process.
  const int nPid = session.module.SQLConnect.Value(QStringLiteral("SELECT pg_backend_pid()")).toInt();
  std::atomic<bool> bLocked{false}, bSawWait{false};
  TSecondSession other(session.db, [&] {
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    c.Exec(QStringLiteral("BEGIN"));
    c.Exec(QStringLiteral("UPDATE ksz.smp_konfig SET poznamka = 'Cudzia' WHERE rok = 2026"));
    // Set only after the UPDATE, when the open transaction already holds the row lock; setting it
    // earlier would let the save run ahead.
    bLocked = true;
    // The other session commits once the save is seen waiting for its row lock.
    bSawWait = SessionWaitsForLock(c, nPid);
    c.Exec(QStringLiteral("COMMIT"));
  });
  // Waits at most 500 times 10 ms, about 5 seconds, so a second session that never gets its lock
  // fails the test instead of hanging it.
  for (int i = 0; i < 500 && !bLocked; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(bLocked);
  EXPECT_FALSE(card.FUpdate(true));
  // The thread must finish before bSawWait is checked, since it is the thread that writes it.
  other.Join();
  EXPECT_TRUE(bSawWait) << "the save did not wait for the other session's row lock";
  EXPECT_EQ(Stored(), QStringLiteral("Cudzia|1000.0000"));
  EXPECT_TRUE(session.Messages().startsWith(QStringLiteral("Záznam už aktualizoval iný užívateľ !")));
}

// What a failed save leaves: the database always as it was; the card the typed
// values (to correct and save again), except when the after-update hook refused.
TEST_F(KonfigFormTest, FailedSaveLeavesTheRowAsItWas) {
  struct TCase {
    const char* sName;
    bool bReadOnly;
    bool bAfterUpdate;
    QString sLimit; // typed limit; negative breaks the table's check
    QString sCause;
    TDataSetState nState;
    QString sShown;
  } aCases[] = {
      {"read-only", true, true, QStringLiteral("5"), QStringLiteral("Nemáte právo na uloženie záznamu !"),
       TDataSetState::Edit, QStringLiteral("Nová")},
      {"hook refuses", false, false, QStringLiteral("5"),
       QStringLiteral("Chyba po uložení záznamu, pôvodné údaje boli obnovené !"), TDataSetState::Browse,
       QStringLiteral("Rok 2026")},
      {"constraint", false, true, QStringLiteral("-1"), QString(), TDataSetState::Edit, QStringLiteral("Nová")},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sName);
    // The session is shared by all cases, and startsWith would otherwise match against the message
    // of an earlier case.
    session.prompter.aMessages.clear();
    TSteeredCard card;
    ASSERT_TRUE(card.FRetrieve(2026));
    Change(card, QStringLiteral("Nová"));
    card.Hlavicka.FieldByName(QStringLiteral("limit_kreditu")).SetAsString(c.sLimit);
    card.bAfterUpdate = c.bAfterUpdate;
    // Switched on after loading and editing, so only the save meets the read-only state, and
    // switched off again before the corrected save.
    SYS_Global->bReadOnly = c.bReadOnly;
    EXPECT_FALSE(card.FUpdate(true)) << session.Messages().toStdString();
    SYS_Global->bReadOnly = false;
    EXPECT_EQ(Stored(), QStringLiteral("Rok 2026|1000.0000"));
    EXPECT_TRUE(session.Messages().startsWith(sSaveFailed + c.sCause)) << session.Messages().toStdString();
    EXPECT_EQ(card.Hlavicka.State(), c.nState);
    EXPECT_EQ(Shown(card), c.sShown);
    if (c.nState == TDataSetState::Edit) { // corrected, the same card saves
      card.Hlavicka.FieldByName(QStringLiteral("limit_kreditu")).SetAsString(QStringLiteral("5"));
      EXPECT_TRUE(card.FUpdate(true)) << session.Messages().toStdString();
      EXPECT_EQ(Stored(), QStringLiteral("Nová|5.0000"));
      // The corrected save really changed the row, so it is set back to the values the next case
      // expects to find.
      session.AsOwner(QStringLiteral("UPDATE ksz.smp_konfig SET poznamka = 'Rok 2026', limit_kreditu = 1000 WHERE rok = 2026"));
    }
  }
}

// Typing into a card that may not be edited says why and stays in browse.
TEST_F(KonfigFormTest, RefusedEditStaysInBrowse) {
  TSteeredCard card;
  card.bCanEdit = false;
  card.sCanEditMessage = QStringLiteral("Rok je uzavretý !");
  ASSERT_TRUE(card.FRetrieve(2026));
  auto* pEdit = card.findChild<QLineEdit*>(QStringLiteral("poznamka"));
  ASSERT_NE(pEdit, nullptr);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  // sendEvent delivers the key synchronously and straight to the editor, so the state can be
  // checked at once and the card need not be shown.
  QApplication::sendEvent(pEdit, &key);
  EXPECT_EQ(card.Hlavicka.State(), TDataSetState::Browse);
  EXPECT_EQ(Shown(card), QStringLiteral("Rok 2026"));
  EXPECT_EQ(session.Messages(), QStringLiteral("Rok je uzavretý !"));
}

// Closing with changes asks; the card closes only when the answer's action went
// through.
TEST_F(KonfigFormTest, CloseQuestion) {
  struct TCase {
    TAnswer nAnswer;
    bool bAfterUpdate;
    bool bClosed;
    QString sStored;
  } aCases[] = {
      {TAnswer::Yes, true, true, QStringLiteral("Zavretá|1000.0000")},
      {TAnswer::Yes, false, false, QStringLiteral("Rok 2026|1000.0000")},
      {TAnswer::No, true, true, QStringLiteral("Rok 2026|1000.0000")},
      {TAnswer::Cancel, true, false, QStringLiteral("Rok 2026|1000.0000")},
  };
  for (const TCase& c : aCases) {
    // Gives each case its own number: the answer times ten, plus 1 when the hook accepts, so the
    // two Yes cases differ in the last digit.
    SCOPED_TRACE(int(c.nAnswer) * 10 + c.bAfterUpdate);
    TSteeredCard card;
    card.bAfterUpdate = c.bAfterUpdate;
    ASSERT_TRUE(card.FRetrieve(2026));
    // Closing is judged by isVisible(), which means something only if the card was visible before.
    card.show();
    Change(card, QStringLiteral("Zavretá"));
    // The answer is queued before reject(), which asks the question during the call.
    session.prompter.Expect(QStringLiteral("Chcete uložiť zmeny?"), c.nAnswer);
    card.reject();
    EXPECT_EQ(card.isVisible(), !c.bClosed);
    EXPECT_EQ(Stored(), c.sStored);
    // Needed after the case that saves; the later cases expect the original note.
    session.AsOwner(QStringLiteral("UPDATE ksz.smp_konfig SET poznamka = 'Rok 2026' WHERE rok = 2026"));
  }
}

// The change goes through the dataset alone, so the label and buttons must follow its state, not a
// click or a key. Cancelling brings back the loaded note without a new FRetrieve from the test.
TEST_F(KonfigFormTest, ModeLabelAndButtonsFollowTheState) {
  TSteeredCard card;
  ASSERT_TRUE(card.FRetrieve(2026));
  EXPECT_EQ(card.lblStav->text(), QStringLiteral("Doklad - režim: Prezeranie"));
  EXPECT_FALSE(card.btnPost->isEnabled());
  Change(card, QStringLiteral("Iná"));
  EXPECT_EQ(card.lblStav->text(), QStringLiteral("Doklad - režim: Oprava"));
  EXPECT_TRUE(card.btnPost->isEnabled());
  EXPECT_TRUE(card.btnCancel->isEnabled());
  session.prompter.Expect(QStringLiteral("Skutočne chcete zrušiť zmeny ?"), TAnswer::Yes);
  card.btnCancel->click();
  EXPECT_EQ(Shown(card), QStringLiteral("Rok 2026"));
  EXPECT_EQ(card.lblStav->text(), QStringLiteral("Doklad - režim: Prezeranie"));
  EXPECT_FALSE(card.btnCancel->isEnabled());
}

} // namespace
