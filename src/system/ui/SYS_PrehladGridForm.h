#pragma once
#include "system/core/SYS_ClassRegistry.h"
#include "system/data/SYS_DataSet.h"
#include "system/ui/SYS_Grid.h"

#include <QWidget>
#include <functional>

class QAction;
class QMenu;

// The overview of one class: the list of its records in a folder (and, for classes
// kept by years, in the working year), with its grid, its top panel and its popup
// menu. It is never shown itself: the folder window moves the grid, the panel and
// the popup into itself; functions and deletions use it headless, where the list
// is loaded only on request.
//
// A descendant puts its design SELECT into Hlavicka.SQL and its columns into
// DevGrid in its constructor, and registers itself with
// KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, <class>).
class TSYS_PrehladGridForm : public QWidget {
  Q_OBJECT
public:
  explicit TSYS_PrehladGridForm(QWidget* pParent = nullptr);
  ~TSYS_PrehladGridForm() override;

  QWidget* MainPanel = nullptr;
  TSYS_Grid* DevGrid = nullptr;
  TSYS_DataSet Hlavicka;
  QMenu* MainPopup = nullptr;
  QAction *mniNovy = nullptr, *mniOprav = nullptr, *mniKopia = nullptr, *mniVymaz = nullptr, *mniTlac = nullptr;
  QAction *mniPrvy = nullptr, *mniPredosly = nullptr, *mniDalsi = nullptr, *mniPosledny = nullptr;
  QMenu *mniFunkcie = nullptr, *mniZostavy = nullptr, *mniSluzby = nullptr, *mniExport = nullptr;
  QAction *mniExportXLS = nullptr, *mniExportCSV = nullptr, *mniExportHTML = nullptr, *mniExportXML = nullptr;
  QAction *mniSuma = nullptr, *mniOznac = nullptr, *mniNeroz = nullptr, *mniRoz = nullptr, *mniObnov = nullptr;

  QString sOldSQL;    // the design SQL, kept at the first FRetrieve
  QString sOldFilter; // the user condition of the last FRetrieve
  bool bOldPred = false;
  bool bMenuInit = false; // menus and stored layout applied
  int nZlozkaG = 0;       // folder shown; 0 or less: every folder of the class
  int nTriedaG = 0;       // class shown
  bool bVizualny = false; // shown in a folder window: the layout is saved when it goes
  // Set by the record picker: double click and Enter in the grid choose the row
  // instead of editing it.
  std::function<void()> OnVyber;

  // Asked by the main window on a throw-away instance before a folder window is
  // made; false: the folder does not open.
  virtual bool FBeforeCreate() { return true; }
  // The class's own condition (" AND ...", ":AKTROK:" allowed); PostgreSQL.
  virtual QString FGetFilter() { return QString(); }
  // Builds the list statement from the design SQL and opens it; false (reported)
  // when it failed, the list then closed. The first call also fills the function
  // and report menus and applies the stored layout; their errors reach the caller.
  virtual bool FRetrieve(const QString& sFilter, bool bPred);
  virtual bool FReRetrieve() { return FRetrieve(sOldFilter, bOldPred); }
  virtual QString FGetDataField() { return QStringLiteral("refer"); }
  virtual int FGetPanelHeight() { return 0; }

  // Record operations, functions and reports: the descendants and the later
  // layers of the framework fill these in.
  virtual void mniNovyClick() {}
  virtual void mniOpravClick() {}
  virtual void mniKopiaClick() {}
  virtual void mniVymazClick() {}
  virtual void mniTlacClick() {}
  virtual void mniFunkciaClick(int nFunkcia) { (void)nFunkcia; }
  virtual void mniZostavaClick(int nZostava) { (void)nZostava; }
  // Ctrl+Shift+S in the grid: the record information of the list's SQL, the folder
  // and the first selected data row, shown modally.
  virtual void ShowRecordInfo();

  void mniPrvyClick() { DevGrid->First(); }
  void mniPredoslyClick() { DevGrid->Prior(); }
  void mniDalsiClick() { DevGrid->Next(); }
  void mniPoslednyClick() { DevGrid->Last(); }
  // Reopens the list with its present SQL and finds the current record again.
  void mniObnovClick();
  void mniOznacClick() { DevGrid->SelectAll(); }
  void mniSumaClick() { DevGrid->ToggleFooter(); }
  // Select the rows whose STAV is not "R" (not posted) or is "R"; nothing without STAV.
  void mniNerozClick() { MarkByStav(false); }
  void mniRozClick() { MarkByStav(true); }
  // The export chosen by the menu item: asks for the file, writes every row.
  void mniExportClick(QAction* pSender);

private:
  void BuildPopup();
  void BuildMenus();
  void MarkByStav(bool bRozuctovane);
};

// The registry the folder window and the record services create overviews from.
using TSYS_PrehladRegistry = TSYS_ClassRegistry<TSYS_PrehladGridForm>;

// A shortcut written as the catalogue keeps it ("Ctrl+F5", "PgDn", "Del", "Ins").
QKeySequence VclShortCut(const QString& sText);
