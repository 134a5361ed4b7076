#pragma once
#include "system/core/runtime/SYS_MainNotify.h"
#include "system/shell/SYS_Klient.h"

#include <QMainWindow>
#include <memory>

class QComboBox;
class QLabel;
class QMdiArea;
class QPushButton;
class QSplitter;
class TSYS_InfoForm;
class TSYS_NavigationPane;
class TSYS_StatusProgress;

// The main window: the choice of client and year, the navigation pane with the
// menu tree, favourites and recent items, the area of the folder windows, and the
// status bar with the logged-in user and the progress panel.
class TSYS_MainForm : public QMainWindow, public TSYS_MainNotify {
  Q_OBJECT
public:
  explicit TSYS_MainForm(QWidget* parent = nullptr);
  ~TSYS_MainForm() override;

  // Opens folder nZlozka: an open folder's window comes forward, a folder of
  // records opens in a new folder window; false (reported) when nothing opened.
  bool RunClass(int nZlozka) override;
  // The notices of the rest of the system (a failure is reported).
  void ResetStrom() override;
  void ResetRok() override;
  void ResetKlient() override;
  void ResetDanObd() override;
  void ResetDatum() override;
  void StavKlienta() override;
  // Brings the folder window chosen in cmbOkno (its item data: the folder) forward.
  void cmbOknoChange();
  // Runs function nFunkcia of the catalogue after the user confirmed it; its
  // failures are reported. Always true.
  bool RunFunction(int nFunkcia);

  // Rebuilds the client list, selects sAkt ("< nevybratý >" when empty) and
  // connects to it.
  void ResetKlientList(const QString& sAkt);
  // The years of the connected client (none when sAkt is empty).
  void ResetRokList(const QString& sAkt);

  // A folder window was shown: client and year stay as they are while one is
  // open, and the client dashboard goes.
  void FolderWindowShown();
  // The last folder window is closing: client and year may be changed again, and
  // a new dashboard fills the window area.
  void LastFolderWindowClosed();
  // Every folder window takes the width of the area beside the navigation bar.
  void FitFolderWindows();

  QComboBox* cmbKlient = nullptr;
  QComboBox* cmbRok = nullptr;
  QComboBox* cmbOkno = nullptr;
  TSYS_Klient klient;
  QPushButton* btnUziv = nullptr;
  QPushButton* btnKonfig = nullptr;
  QPushButton* btnAktualizacia = nullptr;
  QPushButton* btnTeamViewer = nullptr;
  QPushButton* btnPoznamky = nullptr;
  QPushButton* btnOPrograme = nullptr;
  TSYS_NavigationPane* pNavigation = nullptr;
  QMdiArea* mdiArea = nullptr;
  // The client dashboard while no folder window is open, else null.
  TSYS_InfoForm* SYS_InfoForm = nullptr;
  // The status-bar panel of the working date.
  QLabel* pnlDatum = nullptr;

protected:
  void closeEvent(QCloseEvent* e) override;
  // The navigation pane collapsed or expanded: the folder windows are fitted; the
  // window area resized: the dashboard follows it.
  bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
  void FormCreate();
  void BuildTopPanel(QWidget* panel);
  void BuildStatusBar();
  void cmbKlientChange();
  void cmbRokChange();
  void btnUzivClick();
  void btnKonfigClick();
  void CloseFolderWindows();
  void ShowProgress(int nPos, const QString& sCaption);
  void ShowKontrolaMeny();
  void ResetTrees();
  void FitNavigation();
  void RunKonfig(const QString& sTrieda);
  void btnPoznamkyClick();
  void ShowPoznamka();
  void btnAktualizaciaClick();
  void CreateInfoForm();
  void UpdateInfo();

  QSplitter* pSplitter = nullptr;
  QLabel* lblUser = nullptr;
  std::unique_ptr<TSYS_StatusProgress> pProgress;
  bool bChanging = false;
  // The navigation pane takes the width of the menu tree until the user sets one.
  bool bNavigationFits = false;
};
