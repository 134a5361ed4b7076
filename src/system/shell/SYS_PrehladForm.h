#pragma once
#include <QWidget>
#include <memory>

class QMenu;
class QMenuBar;
class QToolBar;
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
  bool Enter(int nZlozka, const QString& sFilter, bool bPred, bool bShowAlways = false);
  TSYS_PrehladGridForm* GetFormGrid() const { return frmGrid.get(); }
  int GetSelectedSubjekt() const { return nSelectedSubjekt; }

  // Toggles between the full height beside the navigation bar and half of it.
  void Maximize();

  bool bOK = false;
  bool bMax = true;
  int nTrieda = 0;
  int nZlozka = 0;
  int nSelectedSubjekt = -1;

  QMenuBar* MenuBar = nullptr;
  QToolBar* PrehladToolBar = nullptr;
  QWidget* HlavickaPanel = nullptr;
  QWidget* GridPanel = nullptr;
  QWidget* ButtonPanel = nullptr;
  QMenu *mniMFunkcie = nullptr, *mniMZostavy = nullptr;

protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

private:
  void BuildMenu();
  void BuildToolBar();
  void FillMenus();
  void ReleaseOverview();

  TSYS_MainForm* pMain;
  std::unique_ptr<TSYS_PrehladGridForm> frmGrid;
  bool bEntered = false; // listed in the main window's window list
};
