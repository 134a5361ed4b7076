#pragma once
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_Params.h"

#include <QWidget>
#include <memory>

class QAction;
class QEventLoop;
class QMenu;
class QToolBar;
class TMenuBar;
class TSYS_MainForm;
class TSYS_PrehladGridForm;

// The window of one folder, an MDI child of the main window: it hosts the class's
// overview, moving the overview's grid and top panel into itself and offering its
// popup menu, and passes every command on to it. It does no record work itself.
class TSYS_PrehladForm : public QWidget {
  Q_OBJECT
public:
  explicit TSYS_PrehladForm(TSYS_MainForm* pMain, QWidget* pParent = nullptr);
  ~TSYS_PrehladForm() override;

  // Loads folder nZlozka: creates its overview by class name and lists it with the
  // filter. False (reported) when the folder, its overview or the list failed; the
  // window then holds no overview and is to be closed by the caller.
  // In selection mode a list of other than exactly one row (or any list with
  // bShowAlways) is shown modally and Enter returns when the window closed; a
  // single row is taken without showing anything.
  bool Enter(int nZlozka, const QString& sFilter, bool bPred, bool bShowAlways = false);
  // The reads the window of class nTrieda makes as it opens, besides its list and the
  // folder's class row: its menus, buttons, layout and the class's period setting.
  static QList<TSYS_Connection::TRead> CitaniaOtvorenia(int nTrieda);
  TSYS_PrehladGridForm* GetFormGrid() const { return frmGrid.get(); }
  int GetSelectedSubjekt() const { return nSelectedSubjekt; }

  // Toggles between the full height beside the navigation bar and half of it;
  // the maximise command of the window's frame does this.
  void Maximize();
  // The user buttons of the class's functions, then of its reports, each group by
  // name; the button panel has no height when there are none.
  void NacitajUzivMenu();
  // The user's choice of the user buttons (Ctrl+M), then the buttons anew.
  void mniUzivMenuClick();

  // The folder window became the active one: its entry in the main window's window
  // list is selected and its grid takes the focus.
  void FormActivate();

  // Selection mode (the record picker): picks the current row into nSelectedSubjekt.
  void btnPrenosClick();

  bool bOK = false;
  bool bVyber = false; // selection mode: set by the record picker before Enter
  bool bMax = true;
  int nTrieda = 0;
  int nZlozka = 0;
  int nSelectedSubjekt = -1;
  int nNaZazname = 0; // selection mode: the record the shown list stands on, when listed

  TMenuBar* MenuBar = nullptr;
  QMenu* ChildMenu = nullptr; // the main menu the menu bar shows
  QToolBar* PrehladToolBar = nullptr;
  QWidget* HlavickaPanel = nullptr;
  QWidget* GridPanel = nullptr;
  QWidget* ButtonPanel = nullptr;
  QMenu *mniMFunkcie = nullptr, *mniMZostavy = nullptr;
  QAction* btnPrenos = nullptr;
  // Values of the named parameters of the filter handed to Enter.
  TSYS_Params FilterParams;

protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* pObject, QEvent* pEvent) override;
  void keyPressEvent(QKeyEvent* e) override;

private:
  void BuildMenu();
  void BuildToolBar();
  void FillMenus();
  void ReleaseOverview();
  void ShowModal();

  TSYS_MainForm* pMain;
  std::unique_ptr<TSYS_PrehladGridForm> frmGrid;
  bool bEntered = false; // listed in the main window's window list
  bool bStateChange = false; // undoing the frame's maximise
  QEventLoop* pModalLoop = nullptr;
};
