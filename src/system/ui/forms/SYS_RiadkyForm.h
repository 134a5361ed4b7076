#pragma once
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/datasets/SYS_DataSetObserver.h"

#include <QDialog>

class QAction;
class QLabel;
class QMenuBar;
class QStatusBar;
class QToolBar;
class TSYS_Grid;
class TWLookupEdit;

// A window for editing the rows of one dataset: a navigator, a search edit, a
// free area for the descendant's editors, a grid of the rows and the mode on the
// status bar. Every navigator action is guarded so that unsaved changes are never
// lost silently and rows are deleted only after a question; a new row saves the
// row being edited first.
//
// A descendant creates its dataset, adds the grid's columns (Grid->AddColumn), puts
// its editors on MainPanel and calls SetDataSet.
class TSYS_RiadkyForm : public QDialog, private TSYS_DataSetObserver {
  Q_OBJECT
public:
  enum class TNavAction { First, Prior, Next, Last, Insert, Delete, Post, Cancel };

  explicit TSYS_RiadkyForm(QWidget* pParent = nullptr);
  ~TSYS_RiadkyForm() override;

  void SetDataSet(TSYS_DataSet* pDataSet);
  TSYS_DataSet* DataSet() const { return pActive; }

  // Runs a navigator action through its guard; false when it was refused.
  bool Navigate(TNavAction nAction);
  bool bBolaZmena = false; // a row was saved or deleted while the window was open
  TDataSetState OldState = TDataSetState::Browse; // of the last edit: Edit or Insert

  QWidget* Panel = nullptr;
  QToolBar* Navigator = nullptr;
  // Locates by its DataField, which a click on a column title chooses.
  TWLookupEdit* HladajEdit = nullptr;
  QWidget* MainPanel = nullptr;
  TSYS_Grid* Grid = nullptr;
  QStatusBar* StatusBar = nullptr;
  QLabel* lblRezim = nullptr;
  QMenuBar* MainMenu1 = nullptr;

protected:
  // Asked before every navigator action; false refuses it silently.
  virtual bool NavigatorBeforeAction(TNavAction nAction);
  // After an action went through.
  virtual void NavigatorClick(TNavAction nAction);
  void showEvent(QShowEvent* e) override;
  void done(int nResult) override;

private:
  void StateChanged(TSYS_DataSet&) override;
  void DataSetDestroyed(TSYS_DataSet&) override;
  void Run(TNavAction nAction);
  bool Editing() const;
  bool UlozRiadok();

  TSYS_DataSet* pActive = nullptr;

protected:
  // Enter in an editor moves on to the next field as Tab does, as in a record form.
  void keyPressEvent(QKeyEvent* e) override;

public:
  // False: a click on a column title leaves the search field as it is.
  bool bTitulHlada = true;
};
