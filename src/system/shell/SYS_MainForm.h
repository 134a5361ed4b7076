#pragma once
#include "system/shell/SYS_Klient.h"

#include <QMainWindow>
#include <memory>

class QComboBox;
class QLabel;
class QMdiArea;
class QPushButton;
class QSplitter;
class TSYS_NavigationPane;
class TSYS_StatusProgress;

// The main window: the choice of client and year, the navigation pane with the
// menu tree, favourites and recent items, the area of the folder windows, and the
// status bar with the logged-in user and the progress panel.
class TSYS_MainForm : public QMainWindow {
  Q_OBJECT
public:
  explicit TSYS_MainForm(QWidget* parent = nullptr);
  ~TSYS_MainForm() override;

  // Opens folder nZlozka: an open folder's window comes forward, a folder of
  // records opens in a new folder window; false (reported) when nothing opened.
  bool RunClass(int nZlozka);
  // Brings the folder window chosen in cmbOkno (its item data: the folder) forward.
  void cmbOknoChange();

  // Rebuilds the client list, selects sAkt ("< nevybratý >" when empty) and
  // connects to it.
  void ResetKlientList(const QString& sAkt);
  // The years of the connected client (none when sAkt is empty).
  void ResetRokList(const QString& sAkt);

  QComboBox* cmbKlient = nullptr;
  QComboBox* cmbRok = nullptr;
  QComboBox* cmbOkno = nullptr;
  TSYS_Klient klient;
  QPushButton* btnUziv = nullptr;
  QPushButton* btnKonfig = nullptr;
  QPushButton* btnAktualizacia = nullptr;
  QPushButton* btnTeamViewer = nullptr;
  QPushButton* btnPoznamky = nullptr;
  TSYS_NavigationPane* pNavigation = nullptr;
  QMdiArea* mdiArea = nullptr;

protected:
  void closeEvent(QCloseEvent* e) override;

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
  void RunFunction(int nFunkcia);
  void btnAktualizaciaClick();

  QSplitter* pSplitter = nullptr;
  QLabel* lblUser = nullptr;
  std::unique_ptr<TSYS_StatusProgress> pProgress;
  bool bChanging = false;
};
