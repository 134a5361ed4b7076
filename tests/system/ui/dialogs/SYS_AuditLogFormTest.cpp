/*
 * Runs messages through the global SYS_Error and SYS_AuditLog and checks where each one ends up:
 * as a box caught by the scripted prompter or as a row of the log window. Rows are collected
 * between StartAudit or ContinueAudit and StopAudit, and ShowAudit then opens the form that the
 * test has already created. Because that window is modal, the code that clicks or reads in it is
 * handed to OnModalWindow before ShowAudit is called. Both globals are shared by the tests, so
 * flags and rows left behind would carry over.
 */
#include "support/ModalWindow.h"
#include "support/ScriptedPrompter.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/ui/dialogs/SYS_AuditLogForm.h"

#include <QDir>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>

namespace {

// What the log window showed while it was open.
struct TShown {
  QStringList aTypes, aMessages;
  QList<QColor> aColors;
  // An invalid QModelIndex also gives row -1, so a grid without a current row reads the same as
  // this start value.
  int nCurrentRow = -1;
};

// Reads the open log window through its model's roles and closes it with OK.
TShown ReadAndClose(TSYS_AuditLogForm& form) {
  TShown shown;
  OnModalWindow([&](QWidget* pModal) {
    EXPECT_EQ(pModal, &form);
    const TSYS_AuditLogModel* pModel = form.Model();
    for (int r = 0; r < pModel->rowCount(); ++r) {
      const QModelIndex typ = pModel->index(r, TSYS_AuditLogModel::colTyp);
      shown.aTypes << typ.data().toString();
      shown.aColors << typ.data(Qt::ForegroundRole).value<QColor>();
      shown.aMessages << pModel->index(r, TSYS_AuditLogModel::colSprava).data().toString();
    }
    shown.nCurrentRow = form.DBGrid->currentIndex().row();
    form.btnOK->click();
  });
  return shown;
}

} // namespace

// Flags and routing of the error collector: boxes outside a function log, rows
// while collecting, flags raised only by their setter and lowered only by Reset.
TEST(SYS_Error, FlagsAndRoutingThroughFunctionLog) {
  TScriptedPrompter prompter;
  TSYS_AuditLogForm form;
  // The flags live in a global object, so they are lowered first; otherwise the EXPECT_FALSE
  // checks below would depend on what ran earlier.
  SYS_Error->Reset();

  SYS_Error->SetInfo(QStringLiteral("pred funkciou"));
  EXPECT_FALSE(SYS_Error->Failed());
  EXPECT_FALSE(SYS_Error->Warning());
  ASSERT_EQ(prompter.aMessages.size(), 1);
  EXPECT_EQ(prompter.aMessages[0].kind, TMsgKind::Info);

  // From here messages become rows, and the prompter's count must stay at 1.
  SYS_AuditLog->StartAudit();
  EXPECT_TRUE(SYS_Error->SetWarning(QStringLiteral("Doklad 5 nemá položky !")));
  EXPECT_TRUE(SYS_Error->Warning());
  EXPECT_FALSE(SYS_Error->Failed());
  SYS_Error->SetInfo(QStringLiteral("Chyba pri uložení záznamu !\r\rChybové hlásenie:\rzlý dátum"));
  EXPECT_EQ(prompter.aMessages.size(), 1) << "no box while collecting";

  // Stopping ends the collecting but keeps the two rows; the failure that follows becomes the
  // second box and never a row.
  SYS_AuditLog->StopAudit();
  SYS_Error->SetFail(QStringLiteral("Funkcia bola ukončená s chybami !"));
  ASSERT_EQ(prompter.aMessages.size(), 2);
  EXPECT_EQ(prompter.aMessages[1].kind, TMsgKind::Fail);
  EXPECT_TRUE(SYS_Error->Failed());

  // Continuing adds to the rows already there, where the new failure becomes the third.
  SYS_AuditLog->ContinueAudit();
  SYS_Error->SetFail(QStringLiteral("po pokračovaní"));
  SYS_AuditLog->StopAudit();
  SYS_Error->SetInfo(QStringLiteral("nemení príznaky"));
  EXPECT_TRUE(SYS_Error->Failed());
  EXPECT_TRUE(SYS_Error->Warning());

  const TShown shown = ReadAndClose(form);
  SYS_AuditLog->ShowAudit();
  EXPECT_EQ(shown.aTypes, QStringList({"Upozornenie", "Informácia", "Chyba"}));
  // Each carriage return of the stored text is expected as one space, so the double \r\r gives two
  // spaces and the single \r gives one.
  EXPECT_EQ(shown.aMessages, QStringList({QStringLiteral("Doklad 5 nemá položky !"),
                                          QStringLiteral("Chyba pri uložení záznamu !  Chybové hlásenie: zlý dátum"),
                                          QStringLiteral("po pokračovaní")}));
  // Closing empties the model and the collector's own rows alike.
  EXPECT_EQ(form.Model()->rowCount(), 0) << "rows are gone once the window closes";
  EXPECT_TRUE(SYS_AuditLog->Rows().isEmpty());

  SYS_Error->Reset();
  EXPECT_FALSE(SYS_Error->Failed());
  EXPECT_FALSE(SYS_Error->Warning());
}

// The log window: type words and colours per row, from the first row; Esc
// closes it with OK like the button.
TEST(SYS_AuditLogForm, ShowsTypedRowsInColour) {
  TSYS_AuditLogForm form;
  // This is the title before any rows have been shown.
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Chybové správy pri vykonaní funkcie"));
  EXPECT_EQ(form.size(), QSize(1108, 389));
  // The width is compared with the longest type word measured in the grid's own font, since text
  // width varies with the font in use.
  const int nTypWidth = form.DBGrid->columnWidth(TSYS_AuditLogModel::colTyp);
  EXPECT_GE(nTypWidth, 69);
  EXPECT_GT(nTypWidth, form.DBGrid->fontMetrics().horizontalAdvance(QStringLiteral("Upozornenie")))
      << "the type words are not cut";
  EXPECT_EQ(form.DBGrid->columnWidth(TSYS_AuditLogModel::colSprava), 1000);
  EXPECT_EQ(form.Model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Typ správy"));
  EXPECT_EQ(form.Model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Správa"));
  EXPECT_EQ(form.DBGrid->palette().color(QPalette::AlternateBase), QColor(240, 251, 255));
  EXPECT_TRUE(form.DBGrid->alternatingRowColors());

  SYS_AuditLog->StartAudit();
  SYS_AuditLog->InsertMsg(QStringLiteral("I"), QStringLiteral("info"));
  SYS_AuditLog->InsertMsg(QStringLiteral("W"), QStringLiteral("pozor"));
  SYS_AuditLog->InsertMsg(QStringLiteral("E"), QStringLiteral("chyba"));
  // A type code other than I, W or E still gives a row, with an empty type word and black text.
  SYS_AuditLog->InsertMsg(QStringLiteral("X"), QStringLiteral("iný typ"));
  SYS_AuditLog->StopAudit();

  const TShown shown = ReadAndClose(form);
  SYS_AuditLog->ShowAudit();
  EXPECT_EQ(shown.aTypes, QStringList({"Informácia", "Upozornenie", "Chyba", ""}));
  EXPECT_EQ(shown.aColors, QList<QColor>({Qt::black, QColor(0, 128, 0), QColor(255, 0, 0), Qt::black}));
  EXPECT_EQ(shown.aMessages.last(), QStringLiteral("iný typ"));
  EXPECT_EQ(shown.nCurrentRow, 0);
  EXPECT_EQ(form.result(), QDialog::Accepted);

  // Esc pressed in the grid reaches the window and closes it with OK.
  SYS_AuditLog->StartAudit();
  SYS_AuditLog->InsertMsg(QStringLiteral("I"), QStringLiteral("jeden riadok"));
  SYS_AuditLog->StopAudit();
  bool bClosed = false;
  OnModalWindow([&](QWidget*) {
    // The key goes to the grid, not the form, to prove that a focused grid does not swallow it.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(form.DBGrid, &esc);
    bClosed = !form.isVisible();
    // Without this way out, a window that ignored Esc would stay open and ShowAudit would not
    // return.
    if (!bClosed)
      form.reject();
  });
  SYS_AuditLog->ShowAudit();
  EXPECT_TRUE(bClosed);
  // QDialog by itself answers Esc with Rejected, so Accepted shows that the form handles the key.
  EXPECT_EQ(form.result(), QDialog::Accepted);
}

// The window is titled by what it shows: error messages as soon as one row is a
// failure, information otherwise (warnings included), read while it is open.
TEST(SYS_AuditLogForm, TitleFollowsTheRows) {
  struct TCase {
    const char* sName;
    QStringList aTypes;
    const char* sTitle;
  };
  // The failure in the third case sits between two other rows, so looking at just the first or
  // last row would give the wrong title.
  const TCase aCases[] = {
      {"information only", {"I", "I"}, "Informačné správy pri vykonaní funkcie"},
      {"a warning", {"I", "W"}, "Informačné správy pri vykonaní funkcie"},
      {"a failure among them", {"I", "E", "W"}, "Chybové správy pri vykonaní funkcie"},
      {"a failure alone", {"E"}, "Chybové správy pri vykonaní funkcie"},
  };
  // One form serves all cases, so its title has to change from the initial error wording to
  // information and back again.
  TSYS_AuditLogForm form;
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sName);
    SYS_AuditLog->StartAudit();
    for (const QString& sTyp : c.aTypes)
      SYS_AuditLog->InsertMsg(sTyp, QStringLiteral("správa"));
    SYS_AuditLog->StopAudit();
    QString sTitle;
    OnModalWindow([&](QWidget* pModal) {
      EXPECT_EQ(pModal, &form);
      sTitle = pModal->windowTitle();
      EXPECT_TRUE(form.grab().toImage().save(QDir::temp().filePath(QStringLiteral("function-log-%1.png").arg(c.aTypes.size()))));
      form.btnOK->click();
    });
    SYS_AuditLog->ShowAudit();
    // The expected titles are char literals with Slovak letters, hence the decoding as UTF-8.
    EXPECT_EQ(sTitle, QString::fromUtf8(c.sTitle));
  }
}
