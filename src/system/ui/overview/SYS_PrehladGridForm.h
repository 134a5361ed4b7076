#pragma once
#include "system/core/runtime/SYS_ClassRegistry.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/functions/FNC_ParamForm.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QWidget>
#include <QHash>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class TSYS_SubjektForm;
class TSYS_ZaznamPopis;
class TSYS_Uctovanie;
class TSYS_UctovanieDavka;

// The overview of one class: the list of its records in a folder (and, for classes
// kept by years, in the working year), with its grid, its top panel and its popup
// menu. It is never shown itself: the folder window moves the grid, the panel and
// the popup into itself; functions and deletions use it headless, where the list
// is loaded only on request.
//
// A descendant builds its design SELECT and its grid columns from the description
// of its records with Vytvor (or, for a list the description cannot give, puts its
// SELECT into Hlavicka.SQL and its columns into DevGrid) in its constructor, and
// registers itself with KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, <class>).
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

  // The overview of the records popis describes, with no hooks of its own (what
  // KOLMAR_REGISTER_PREHLAD registers).
  static std::unique_ptr<TSYS_PrehladGridForm> Zoznam(const TSYS_ZaznamPopis& popis);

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

  // Record operations of the popup menu and the folder window. New and edited
  // records go through the class's record form; the overview never edits rows.
  virtual void mniNovyClick();
  // Also the grid's double click and Enter.
  virtual void mniOpravClick();
  // Copies the marked records, for classes kept by years into a chosen year, all
  // in one transaction.
  virtual void mniKopiaClick();
  // Deletes the marked records, each in its own transaction; stops at the first failure.
  virtual void mniVymazClick();
  // Runs the class's default report for the marked records.
  virtual void mniTlacClick();

  // Deletion of one record of a class without a record class, in slot order (a
  // class with one keeps these hooks in its record, TSYS_Zaznam, which the overview
  // asks, so that every caller deletes alike). FBeforeDelete checks before anything
  // is deleted, outside the transaction; FBeforeDeleteInTrans removes dependent rows
  // of the module inside it; FAfterDelete runs after the record's rows are gone. A
  // hook returning false stops silently; one that refuses after something was
  // deleted reports its reason through SetFail, so that the transaction rolls back.
  // They do nothing here, so an override calls no base.
  virtual bool FBeforeDelete(int nCislo) { (void)nCislo; return true; }
  virtual bool FBeforeDeleteInTrans(int nCislo) { (void)nCislo; return true; }
  virtual bool FAfterDelete() { return true; }
  // Deletes record nCislo (register, header and line rows) in its own transaction,
  // nested into the caller's, through the class's record when it has one; false
  // after a refusal or a reported failure.
  virtual bool FDelete(int nCislo);

  // The marked records as reports and functions receive them: one entry per
  // selected row in displayed order, the record number of a data row and 0 for a
  // group row. Raises EKolmar(sChybaStlpca) when the list has no column "cislo_subjektu".
  QList<int> OznaceneZaznamy(const QString& sChybaStlpca) const;
  // Runs report nZostava of the class for the marked records through the report
  // launcher; a failure is reported as "Chyba pri spustení zostavy !".
  void SpustiZostavu(int nZostava);
  // Runs function nCislo of the class, sCaption being its menu caption or button
  // text, for the marked records, on a headless overview of its own; the list is
  // refreshed after the function ran.
  virtual void mniFunkciaClick(int nCislo, const QString& sCaption);
  // Runs report nZostava for the marked records.
  virtual void mniZostavaClick(int nZostava) { SpustiZostavu(nZostava); }

  // The function this headless overview runs (CreateFunkcia fills them).
  int nFunkcia = 0;
  QString nFunkciaN;    // its name, ksz.funkcie.nazov
  QList<int> aSubjekty; // the marked records, 0 for a group row
  int nPocetSub = 0;
  std::unique_ptr<TFNC_ParamForm> frmParam;
  bool bPolozkova = false; // the function works on lines

  // Runs the function: the posting names go to the posting slots, every other
  // function to FOstatne.
  virtual bool FRun();
  // The handler registered for nFunkcia, the overview's own before a shared one (an
  // unknown number does nothing); true when no failure was reported since the
  // function log started. An exception of the handler is reported as "Chyba pri
  // vykonaní funkcie !".
  virtual bool FOstatne();
  // The handler of a function whose work lives in code built on the overview's
  // class, which the class therefore cannot name: shared by every overview,
  // registered by the function's number (ksz.funkcie.cislo_funkcie) while the
  // program starts. It gets the overview that runs the function, with frmParam and
  // aSubjekty filled.
  using TSpolocnaFunkcia = std::function<void(TSYS_PrehladGridForm&)>;
  static bool RegisterSpolocnaFunkcia(int nCislo, TSpolocnaFunkcia fHandler);
  // Posting and reversal of the marked records of the overview's class: the base
  // hands them as a batch (TSYS_UctovanieDavka) to the installed posting engine
  // (SYS_Uctovanie), which posts each document by its class's posting rule; a bulk
  // posting (bHromadne) shows no posting dialog.
  virtual bool FUctuj(bool bHromadne);
  virtual bool FStornuj();
  virtual bool FUctujJU(bool bHromadne);
  virtual bool FStornujJU();
  // Ctrl+Shift+S in the grid: the record information of the list's SQL, the folder
  // and the first selected data row, shown modally.
  virtual void ShowRecordInfo();

  void mniPrvyClick() { DevGrid->First(); }
  void mniPredoslyClick() { DevGrid->Prior(); }
  void mniDalsiClick() { DevGrid->Next(); }
  void mniPoslednyClick() { DevGrid->Last(); }
  // Retrieves the list again as its last FRetrieve did (a list never retrieved:
  // reopens its present SQL) and finds the current record again.
  void mniObnovClick();
  void mniOznacClick() { DevGrid->SelectAll(); }
  void mniSumaClick() { DevGrid->ToggleFooter(); }
  // Select the rows whose STAV is not "R" (not posted) or is "R"; nothing without STAV.
  void mniNerozClick() { MarkByStav(false); }
  void mniRozClick() { MarkByStav(true); }
  // The export chosen by the menu item: asks for the file, writes every row.
  void mniExportClick(QAction* pSender);

protected:
  // The list of the records popis describes: its overview SELECT as the design
  // SELECT, its overview columns as the grid's columns in their order (with a hidden
  // column of the record number after them unless they name it), and the fields
  // shown as it says after each open.
  void Vytvor(const TSYS_ZaznamPopis& popis);
  // Descendants register the handlers of their functions in their constructor; a
  // handler reads its parameters from frmParam and its records from aSubjekty.
  void RegisterFunkcia(int nCislo, std::function<void()> fHandler);

private:
  void BuildPopup();
  void BuildMenus();
  // The reads of the functions' and the reports' menus, which BuildMenus sends.
  QList<TSYS_Connection::TRead> MenuReads() const;
  void MarkByStav(bool bRozuctovane);
  // The references of other records and, in a shown overview, the closed period;
  // false after a reported refusal.
  // The copy of the marked records aZaznamy into year sRok through the record forms
  // of the source and of the copies; raises on a failure.
  void KopirujZaznamy(const QList<int>& aZaznamy, const QString& sRok, TSYS_SubjektForm& zdroj,
                      TSYS_SubjektForm& ciel);
  // The record number of the current list row; 0 without one.
  int AktualnyZaznam() const;
  // The posting engine, or null after reporting that none is installed.
  static TSYS_Uctovanie* Uctovanie();
  // The marked records of the overview's class, as the posting engine takes them.
  TSYS_UctovanieDavka Davka() const;

  QHash<int, std::function<void()>> aFunkcie;
};

// The registry the folder window and the record services create overviews from.
using TSYS_PrehladRegistry = TSYS_ClassRegistry<TSYS_PrehladGridForm>;

// Registers under the name TName the overview of a class that lists its records as
// their description says (fPopis: a function giving it, its overview columns
// included) and has no hooks of its own, so that no class is written for it.
#define KOLMAR_REGISTER_PREHLAD(TName, fPopis)                                                                 \
  static const bool bPrehlad_##TName = TSYS_PrehladRegistry::Instance().Register(                              \
      QStringLiteral(#TName), [] { return TSYS_PrehladGridForm::Zoznam(fPopis()); })

// The report launcher: runs report nZostava of class nTrieda in folder nZlozka for
// the marked records aSubjekty (0 for group rows), nSubjektAkt being the current
// list row's record. The launcher installs itself here; until then the default
// raises "Objekt nie je implementovaný !".
using TSYS_ZostavaLauncher = std::function<void(int nTrieda, int nZlozka, int nZostava, const QList<int>& aSubjekty,
                                                int nSubjektAkt)>;
TSYS_ZostavaLauncher& SYS_ZostavaLauncher();
// The default report of class nTrieda (the first one marked "A" in predvoleny);
// raises EKolmar when the class has none.
int PredvolenaZostava(int nTrieda);

// A headless overview of class nTrieda (its nTriedaG), by the class's trieda_prehlad; raises
// EKolmar when the class or its overview class is missing.
std::unique_ptr<TSYS_PrehladGridForm> CreatePrehladTriedy(int nTrieda);
// Deletes record nCislo through its class's record, or its overview's hooks for a
// class without one (nested transaction); false after a reported failure.
bool DeleteSubjekt(int nCislo);
// Deletes records aCisla, of any classes, as DeleteSubjekt deletes one: the records
// of each class together, in few trips (TSYS_Zaznam::FDelete of a list), those of a
// class deleted by its overview's hooks one by one; stops at the first failure.
bool DeleteSubjekty(const QList<int>& aCisla);

// A shortcut written as the catalogue keeps it ("Ctrl+F5", "PgDn", "Del", "Ins").
QKeySequence VclShortCut(const QString& sText);
