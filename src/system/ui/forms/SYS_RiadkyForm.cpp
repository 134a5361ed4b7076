/*
 * Runs the window that edits the rows of one dataset. Menu and toolbar commands go through
 * Navigate, which leaves the focused editor, asks NavigatorBeforeAction, runs the dataset's method
 * and then tells NavigatorClick. The guard may call Navigate again to save the edited row before a
 * move or a new row. The window observes the dataset, so the mode label and the grid follow its
 * state whoever changes it. SetDataSet has to be called before the commands do anything; without
 * an open dataset Navigate refuses them.
 */
#include "system/ui/forms/SYS_RiadkyForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/forms/SYS_EditorPola.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/WLookupEdit.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

using TNav = TSYS_RiadkyForm::TNavAction;

struct TNavButton {
  TNav nAction;
  QStyle::StandardPixmap nIcon;
  const char* sHint;
};

// The order here is the order on the toolbar. The menu has its own table in the constructor, so a
// new action needs an entry in both and a case in Run.
constexpr TNavButton aButtons[] = {
    {TNav::First, QStyle::SP_MediaSkipBackward, "Prvý záznam"},
    {TNav::Prior, QStyle::SP_MediaSeekBackward, "Predošlý záznam"},
    {TNav::Next, QStyle::SP_MediaSeekForward, "Ďalší záznam"},
    {TNav::Last, QStyle::SP_MediaSkipForward, "Posledný záznam"},
    {TNav::Insert, QStyle::SP_FileDialogNewFolder, "Nový záznam"},
    {TNav::Delete, QStyle::SP_TrashIcon, "Vymazať záznam"},
    {TNav::Post, QStyle::SP_DialogApplyButton, "Uložiť zmeny"},
    {TNav::Cancel, QStyle::SP_DialogCancelButton, "Zrušiť zmeny"},
};

// The actions that leave the current row, before which NavigatorBeforeAction has to settle unsaved
// changes.
bool IsMove(TNav n) { return n == TNav::First || n == TNav::Prior || n == TNav::Next || n == TNav::Last; }

} // namespace

TSYS_RiadkyForm::TSYS_RiadkyForm(QWidget* pParent) : QDialog(pParent) {
  setWindowTitle(QStringLiteral("Číselník"));
  setWindowFlags(windowFlags() | Qt::WindowContextHelpButtonHint);
  resize(640, 480);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  QMenu* pZaznam = MainMenu1->addMenu(QStringLiteral("&Záznam"));
  struct TItem {
    const char* sCaption;
    QKeySequence key;
    TNav nAction;
  };
  const TItem aItems[] = {
      {"Prvý", QKeySequence(Qt::CTRL | Qt::Key_Home), TNav::First},
      {"Predošlý", QKeySequence(Qt::CTRL | Qt::Key_PageUp), TNav::Prior},
      {"Ďalší", QKeySequence(Qt::CTRL | Qt::Key_PageDown), TNav::Next},
      {"Posledný", QKeySequence(Qt::CTRL | Qt::Key_End), TNav::Last},
      {"&Nový", QKeySequence(Qt::CTRL | Qt::Key_N), TNav::Insert},
      {"&Vymaž", QKeySequence(), TNav::Delete},
      {"&Ulož", QKeySequence(Qt::CTRL | Qt::Key_U), TNav::Post},
      {"&Zruš", QKeySequence(Qt::CTRL | Qt::Key_Z), TNav::Cancel},
  };
  for (const TItem& item : aItems) {
    QAction* a = pZaznam->addAction(QString::fromUtf8(item.sCaption));
    a->setShortcut(item.key);
    // Copied for the lambda, because item refers to a local array that is gone when the
    // constructor returns.
    const TNav n = item.nAction;
    connect(a, &QAction::triggered, this, [this, n] {
      // Delete only with rows, save and cancel only while a row is changed.
      if (n == TNav::Delete && (!pActive || pActive->IsEmpty()))
        return;
      if ((n == TNav::Post || n == TNav::Cancel) && !Editing())
        return;
      Navigate(n);
    });
  }
  layout->setMenuBar(MainMenu1);

  Panel = new QWidget(this);
  Panel->setObjectName(QStringLiteral("Panel"));
  auto* top = new QHBoxLayout(Panel);
  top->setContentsMargins(6, 4, 6, 4);
  auto* lblHladaj = new QLabel(QStringLiteral("&Hľadaj:"), Panel);
  HladajEdit = new TWLookupEdit(Panel);
  HladajEdit->setObjectName(QStringLiteral("HladajEdit"));
  lblHladaj->setBuddy(HladajEdit);
  Navigator = new QToolBar(Panel);
  Navigator->setObjectName(QStringLiteral("Navigator"));
  for (const TNavButton& b : aButtons) {
    QAction* a = Navigator->addAction(style()->standardIcon(b.nIcon), QString());
    a->setToolTip(QString::fromUtf8(b.sHint));
    const TNav n = b.nAction;
    connect(a, &QAction::triggered, this, [this, n] { Navigate(n); });
  }
  top->addWidget(lblHladaj);
  top->addWidget(HladajEdit, 1);
  top->addWidget(Navigator);

  MainPanel = new QWidget(this);
  MainPanel->setObjectName(QStringLiteral("MainPanel"));
  Grid = new TSYS_Grid(this);
  Grid->setObjectName(QStringLiteral("Grid"));
  HladajEdit->SetGrid(Grid);
  // The clicked column's field becomes the one HladajEdit searches by. The index is checked before
  // the model is asked: with three columns, 0 to 2 pass.
  connect(&Grid->Header(), &QHeaderView::sectionClicked, this, [this](int nCol) {
    if (bTitulHlada && nCol >= 0 && nCol < Grid->Model().ColumnCount())
      HladajEdit->SetDataField(Grid->Model().Column(nCol).sField);
  });
  StatusBar = new QStatusBar(this);
  StatusBar->setSizeGripEnabled(false);
  lblRezim = new QLabel(StatusBar);
  lblRezim->setObjectName(QStringLiteral("lblRezim"));
  lblRezim->setMinimumWidth(120);
  StatusBar->addWidget(lblRezim);

  layout->addWidget(Panel);
  layout->addWidget(MainPanel);
  layout->addWidget(Grid, 1);
  layout->addWidget(StatusBar);
}

TSYS_RiadkyForm::~TSYS_RiadkyForm() { SetDataSet(nullptr); }

// Leaves the old dataset before taking the new one, so that the window observes one at a time;
// null just detaches. StateChanged is called by hand because attaching changes no state, and the
// label and grid must still match the dataset at once.
void TSYS_RiadkyForm::SetDataSet(TSYS_DataSet* pDataSet) {
  if (pActive)
    pActive->RemoveObserver(this);
  pActive = pDataSet;
  Grid->SetDataSet(pDataSet);
  HladajEdit->SetDataSource(pDataSet);
  if (pActive) {
    pActive->AddObserver(this);
    StateChanged(*pActive);
  }
}

// False without a dataset, so a caller that got true may use pActive without a test of its own.
bool TSYS_RiadkyForm::Editing() const {
  return pActive && (pActive->State() == TDataSetState::Edit || pActive->State() == TDataSetState::Insert);
}

// Every action but a cancel or a delete leaves the editor being edited first, as the
// user leaves it; a value it refuses stops the action.
bool TSYS_RiadkyForm::Navigate(TNavAction nAction) {
  if (!pActive || !pActive->Active())
    return false;
  if (nAction != TNav::Cancel && nAction != TNav::Delete && !TSYS_FieldLink::LeaveFocused(this))
    return false;
  if (!NavigatorBeforeAction(nAction))
    return false;
  // EAbort is a quiet stop and leaves no message; another exception is put into SYS_Error. Either
  // way NavigatorClick is skipped, so a failed save or delete does not set bBolaZmena.
  try {
    Run(nAction);
  } catch (const EAbort&) {
    return false;
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
  NavigatorClick(nAction);
  return true;
}

void TSYS_RiadkyForm::Run(TNavAction nAction) {
  switch (nAction) {
  case TNav::First: pActive->First(); break;
  case TNav::Prior: pActive->Prior(); break;
  case TNav::Next: pActive->Next(); break;
  case TNav::Last: pActive->Last(); break;
  case TNav::Insert: pActive->Append(); break;
  case TNav::Delete: pActive->Delete(); break;
  case TNav::Post: pActive->Post(); break;
  case TNav::Cancel: pActive->Cancel(); break;
  }
}

bool TSYS_RiadkyForm::NavigatorBeforeAction(TNavAction nAction) {
  // With nothing being edited there is no change to lose, so a delete alone needs a question.
  if (!Editing())
    return nAction != TNav::Delete ||
           SYS_Prompter().Question(QStringLiteral("Skutočne chcete vymazať riadok ?")) == TAnswer::Yes;
  // Yes saves through a nested Navigate, and a refused save refuses the move too. No drops the
  // changes and lets the move run. Another answer stays on the row with the changes kept.
  if (IsMove(nAction)) {
    switch (SYS_Prompter().Question(QStringLiteral("Chcete uložiť vykonané zmeny?"), true)) {
    case TAnswer::Yes:
      return Navigate(TNav::Post);
    case TAnswer::No:
      // Called on the dataset directly, so the question about dropping changes is not asked a
      // second time and NavigatorClick does not close the window.
      pActive->Cancel();
      return true;
    default:
      return false;
    }
  }
  if (nAction == TNav::Insert)
    return UlozRiadok();
  if (nAction == TNav::Delete)
    return false;
  if (nAction == TNav::Cancel)
    return SYS_Prompter().Question(QStringLiteral("Zrušiť vykonané zmeny?")) == TAnswer::Yes;
  // What remains while editing is Post, which needs no question; this also lets the nested saves
  // through.
  return true;
}

// A new row saves the edited one first: the dataset's checks say what is wrong; a
// save refused without a word says that the row is not saved yet.
bool TSYS_RiadkyForm::UlozRiadok() {
  // Clears an older failure, so that Failed() below speaks of this save alone. A save stopped by
  // EAbort, for instance, leaves no message and gets the general one.
  SYS_Error->Reset();
  if (Navigate(TNav::Post))
    return true;
  if (!SYS_Error->Failed())
    SYS_Error->SetFail(QStringLiteral("Riadok treba najprv uložiť !"));
  return false;
}

void TSYS_RiadkyForm::NavigatorClick(TNavAction nAction) {
  if (nAction == TNav::Delete || nAction == TNav::Post)
    bBolaZmena = true;
  else if (nAction == TNav::Cancel && pActive->IsEmpty())
    reject(); // the new row of an empty table was given up
}

void TSYS_RiadkyForm::StateChanged(TSYS_DataSet& ds) {
  const TDataSetState nState = ds.State();
  const bool bEdit = nState == TDataSetState::Edit;
  const bool bInsert = nState == TDataSetState::Insert;
  // Not reset on the return to browse, so after a save OldState still tells whether the row was
  // new or changed.
  if (bEdit || bInsert)
    OldState = nState;
  lblRezim->setText(bInsert ? QStringLiteral("Režim: Nový")
                    : bEdit ? QStringLiteral("Režim: Oprava")
                            : QStringLiteral("Režim: Prezeranie"));
  lblRezim->setStyleSheet(bEdit || bInsert ? QStringLiteral("color: red") : QStringLiteral("color: blue"));
  // While a row is edited the grid is disabled, so the user cannot move to another row past the
  // guard in Navigate.
  Grid->setEnabled(!bEdit && !bInsert);
}

// A descendant's own dataset is destroyed before this base class. Clearing pActive keeps the
// destructor's SetDataSet from calling a dataset that is gone.
void TSYS_RiadkyForm::DataSetDestroyed(TSYS_DataSet&) {
  pActive = nullptr;
  Grid->SetDataSet(nullptr);
}

void TSYS_RiadkyForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // An empty dataset opens straight in a new row. Giving that row up leaves the dataset empty, and
  // NavigatorClick then closes the window.
  if (pActive && pActive->Active() && pActive->IsEmpty() && !Editing())
    Navigate(TNav::Insert);
}

// Closing while a row is changed asks whether to keep the change.
void TSYS_RiadkyForm::done(int nResult) {
  if (Editing()) {
    switch (SYS_Prompter().Question(QStringLiteral("Chcete uložiť vykonané zmeny?"), true)) {
    case TAnswer::Yes:
      // A refused save keeps the window open with the row still in edit.
      if (!Navigate(TNav::Post))
        return;
      // The answer overrides the result asked for: Escape arrives as Rejected, but after a save
      // the caller gets Accepted.
      nResult = QDialog::Accepted;
      break;
    case TAnswer::No:
      pActive->Cancel();
      nResult = QDialog::Rejected;
      break;
    default:
      return;
    }
  }
  QDialog::done(nResult);
}

void TSYS_RiadkyForm::keyPressEvent(QKeyEvent* e) {
  // A key taken here does not reach QDialog, where Enter would press the default button.
  if (EnterVEditore(this, e)) {
    focusNextChild();
    return;
  }
  QDialog::keyPressEvent(e);
}
