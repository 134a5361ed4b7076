/*
 * Runs the row-editing window over an in-memory table and checks what each step does to the row,
 * the table's state and the window. A test changes the current row directly in the table, queues
 * the user's answer with Expect and then calls Navigate or reject. The answer has to be queued
 * before the step that asks. Results are read from the return value, from the table the window
 * shares with the test, and from bBolaZmena, which tells whether a change was really saved.
 */
#include "support/ScriptedPrompter.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/WLookupEdit.h"
#include "system/ui/forms/SYS_RiadkyForm.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using TNav = TSYS_RiadkyForm::TNavAction;

// A code table of two columns in memory, edited in the window.
struct TCodeTable {
  // The fields must exist before CreateDataSet, and the window gets the table last, with its rows
  // in place. {"A", "B"} gives the rows A with "Popis A" and B with "Popis B"; an empty list gives
  // a table with no row at all.
  explicit TCodeTable(const QStringList& aKody) : table(nullptr, QStringLiteral("Kody")) {
    table.AddField(QStringLiteral("kod"), TFieldType::String, 10);
    table.AddField(QStringLiteral("popis"), TFieldType::String, 50);
    table.CreateDataSet();
    for (const QString& s : aKody) {
      table.Append();
      table.FieldByName(QStringLiteral("kod")).SetAsString(s);
      table.FieldByName(QStringLiteral("popis")).SetAsString(QStringLiteral("Popis ") + s);
      table.Post();
    }
    // After the appends the last row is current; the tests count on starting at the first.
    table.First();
    form.Grid->AddColumn(QStringLiteral("kod"), QStringLiteral("Kód"));
    form.Grid->AddColumn(QStringLiteral("popis"), QStringLiteral("Popis"));
    form.SetDataSet(&table);
  }
  // Leaves the row in edit and unposted, the state in which the window has something to ask about.
  void Change(const QString& sPopis) {
    table.Edit();
    table.FieldByName(QStringLiteral("popis")).SetAsString(sPopis);
  }
  QString Current() const { return table.FieldByName(QStringLiteral("kod")).AsString(); }
  QString Popis() const { return table.FieldByName(QStringLiteral("popis")).AsString(); }

  // The order of the members matters: they are destroyed from the bottom up, so the window goes
  // before the table it points to.
  TScriptedPrompter prompter;
  TSYS_DataSet table;
  TSYS_RiadkyForm form;
};

// Moving away from a changed row asks; each answer keeps or drops the change and
// moves, or stays on the row in edit.
TEST(SYS_RiadkyForm, MovingAwayFromAChangedRowAsks) {
  struct TCase {
    TAnswer nAnswer;
    bool bMoved;
    QString sPopisA; // of row A afterwards
    // Becomes true when a change is posted, not when it is typed: after Cancel the row still shows
    // "Zmenený" but the flag is false.
    bool bBolaZmena;
  } aCases[] = {
      {TAnswer::Yes, true, QStringLiteral("Zmenený"), true},
      {TAnswer::No, true, QStringLiteral("Popis A"), false},
      {TAnswer::Cancel, false, QStringLiteral("Zmenený"), false},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(int(c.nAnswer));
    TCodeTable t({QStringLiteral("A"), QStringLiteral("B")});
    t.Change(QStringLiteral("Zmenený"));
    t.prompter.Expect(QStringLiteral("Chcete uložiť vykonané zmeny?"), c.nAnswer);
    EXPECT_EQ(t.form.Navigate(TNav::Next), c.bMoved);
    EXPECT_EQ(t.Current(), c.bMoved ? QStringLiteral("B") : QStringLiteral("A"));
    EXPECT_EQ(t.table.State(), c.bMoved ? TDataSetState::Browse : TDataSetState::Edit);
    // After a move B is current, so the test goes back to A to read its text. After Cancel the
    // cursor is still on A, in edit, and is left alone.
    if (c.bMoved)
      t.table.First();
    EXPECT_EQ(t.Popis(), c.sPopisA);
    EXPECT_EQ(t.form.bBolaZmena, c.bBolaZmena);
  }
}

// While a row is changed, delete does nothing; delete in browse asks.
TEST(SYS_RiadkyForm, InsertAndDeleteAreGuarded) {
  TCodeTable t({QStringLiteral("A"), QStringLiteral("B")});
  t.Change(QStringLiteral("Zmenený"));
  // No answer is queued for this call: the delete is refused before any question.
  EXPECT_FALSE(t.form.Navigate(TNav::Delete));
  EXPECT_EQ(t.table.RecordCount(), 2);
  EXPECT_EQ(t.form.lblRezim->text(), QStringLiteral("Režim: Oprava"));
  // A disabled widget takes no mouse or key input, so no other row can be picked in the grid while
  // this one is unposted.
  EXPECT_FALSE(t.form.Grid->isEnabled());
  // The rest needs the table in browse, hence the assertion.
  ASSERT_TRUE(t.form.Navigate(TNav::Post));
  EXPECT_EQ(t.form.lblRezim->text(), QStringLiteral("Režim: Prezeranie"));
  EXPECT_TRUE(t.form.Grid->isEnabled());

  t.prompter.Expect(QStringLiteral("Skutočne chcete vymazať riadok ?"), TAnswer::No);
  EXPECT_FALSE(t.form.Navigate(TNav::Delete));
  EXPECT_EQ(t.table.RecordCount(), 2);
  t.prompter.Expect(QStringLiteral("Skutočne chcete vymazať riadok ?"), TAnswer::Yes);
  EXPECT_TRUE(t.form.Navigate(TNav::Delete));
  EXPECT_EQ(t.table.RecordCount(), 1);
  EXPECT_TRUE(t.form.bBolaZmena);
}

// A new row while one is changed saves that one first; a row its check refuses
// stays in edit with the check's message, one refused without a word with the
// window's own.
TEST(SYS_RiadkyForm, NewRowSavesTheChangedRowFirst) {
  struct TCase {
    const char* sNazov;
    // Runs before the row is stored, and an exception from it stops the post. EKolmar brings a
    // message for the user, EAbort brings none; an empty function means no check.
    std::function<void(TSYS_DataSet&)> fBeforePost;
    QString sSprava; // empty: the row is saved
  } aCases[] = {
      {"valid", nullptr, QString()},
      {"refused by its check",
       [](TSYS_DataSet&) { throw EKolmar(QStringLiteral("Popis je povinný údaj !")); },
       QStringLiteral("Popis je povinný údaj !")},
      {"refused silently", [](TSYS_DataSet&) { throw EAbort(); }, QStringLiteral("Riadok treba najprv uložiť !")},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TCodeTable t({QStringLiteral("A"), QStringLiteral("B")});
    t.table.BeforePost = c.fBeforePost;
    t.Change(QStringLiteral("Zmenený"));
    const bool bUlozeny = c.sSprava.isEmpty();
    EXPECT_EQ(t.form.Navigate(TNav::Insert), bUlozeny);
    EXPECT_EQ(t.table.State(), bUlozeny ? TDataSetState::Insert : TDataSetState::Edit);
    // The new row counts before it is posted: two rows and the one just started make 3.
    EXPECT_EQ(t.table.RecordCount(), bUlozeny ? 3 : 2);
    if (bUlozeny) {
      EXPECT_TRUE(t.prompter.aMessages.isEmpty());
      EXPECT_TRUE(t.form.bBolaZmena);
      // Drops the started row, so that the first row can be read to see that its change was saved.
      t.table.Cancel();
      t.table.First();
      EXPECT_EQ(t.Popis(), QStringLiteral("Zmenený"));
    } else {
      // Exactly one message: when the check has spoken, the window does not add its own.
      ASSERT_EQ(t.prompter.aMessages.size(), 1);
      EXPECT_EQ(t.prompter.aMessages[0].sText, c.sSprava);
      EXPECT_EQ(t.Popis(), QStringLiteral("Zmenený"));
    }
  }
}

// An empty table starts with a new row; giving it up closes the window.
TEST(SYS_RiadkyForm, EmptyTableStartsANewRowAndCancelCloses) {
  TCodeTable t({});
  t.form.show();
  // Nobody asked for a new row here; the window started it because the table had none.
  EXPECT_EQ(t.table.State(), TDataSetState::Insert);
  EXPECT_EQ(t.form.lblRezim->text(), QStringLiteral("Režim: Nový"));
  EXPECT_EQ(t.form.OldState, TDataSetState::Insert);
  t.prompter.Expect(QStringLiteral("Zrušiť vykonané zmeny?"), TAnswer::No);
  EXPECT_FALSE(t.form.Navigate(TNav::Cancel));
  EXPECT_TRUE(t.form.isVisible());
  t.prompter.Expect(QStringLiteral("Zrušiť vykonané zmeny?"), TAnswer::Yes);
  EXPECT_TRUE(t.form.Navigate(TNav::Cancel));
  EXPECT_FALSE(t.form.isVisible());
  EXPECT_EQ(t.form.result(), QDialog::Rejected);
}

// Closing with a changed row: Yes keeps it (OK), No drops it, Cancel stays open.
TEST(SYS_RiadkyForm, CloseQuestion) {
  struct TCase {
    TAnswer nAnswer;
    bool bClosed;
    // The -1 is a filler: with Cancel the window stays open and has no result to compare.
    int nResult;
    QString sPopis;
  } aCases[] = {
      {TAnswer::Yes, true, QDialog::Accepted, QStringLiteral("Zmenený")},
      {TAnswer::No, true, QDialog::Rejected, QStringLiteral("Popis A")},
      {TAnswer::Cancel, false, -1, QStringLiteral("Zmenený")},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(int(c.nAnswer));
    TCodeTable t({QStringLiteral("A")});
    t.form.show();
    t.Change(QStringLiteral("Zmenený"));
    t.prompter.Expect(QStringLiteral("Chcete uložiť vykonané zmeny?"), c.nAnswer);
    // The same path as the Escape key, which QDialog turns into reject. With the answer Yes it
    // still has to end as Accepted.
    t.form.reject();
    EXPECT_EQ(!t.form.isVisible(), c.bClosed);
    if (c.bClosed) {
      EXPECT_EQ(t.form.result(), c.nResult);
    }
    EXPECT_EQ(t.Popis(), c.sPopis);
  }
}

// A column title chooses the field the search edit locates by.
TEST(SYS_RiadkyForm, SearchLocatesByTheChosenColumn) {
  TCodeTable t({QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("C3")});
  t.form.show();
  // Emitted by hand in place of a click on the title. Column 0 is kod and column 1 is popis, in
  // the order they were added.
  emit t.form.Grid->Header().sectionClicked(0);
  EXPECT_EQ(t.form.HladajEdit->DataField(), QStringLiteral("kod"));
  // Case does not matter and the beginning is enough: "b" finds "B2".
  t.form.HladajEdit->setText(QStringLiteral("b"));
  EXPECT_EQ(t.Current(), QStringLiteral("B2"));
  emit t.form.Grid->Header().sectionClicked(1);
  EXPECT_EQ(t.form.HladajEdit->DataField(), QStringLiteral("popis"));
  // All three texts begin with "Popis ", so the last letter decides and the cursor goes from B2 to
  // C3.
  t.form.HladajEdit->setText(QStringLiteral("popis c"));
  EXPECT_EQ(t.Current(), QStringLiteral("C3"));
}

} // namespace
