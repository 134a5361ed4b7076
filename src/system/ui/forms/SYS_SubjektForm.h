#pragma once
#include "system/core/runtime/SYS_ClassRegistry.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/forms/SYS_BaseForm.h"
#include "system/ui/forms/SYS_SubjektFunkcie.h"
#include "system/ui/forms/SYS_SubjektTabs.h"
#include "system/ui/forms/SYS_SubjektWindow.h"

#include <QList>
#include <QString>
#include <QStyle>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QSplitter;
class QStatusBar;
class QTabBar;
class QTabWidget;
class QToolButton;
class TSYS_DBEdit;
class TSYS_Grid;
class TSYS_PrehladGridForm;

// The edit form of one record of a class: one header row of the class's header
// table, read and written through Hlavicka, plus the record's row in the register
// ksz.subjekty.
//
// A descendant, in its constructor, names its header table and columns once with
// Zaznam (FormCreate builds Hlavicka's SELECT by the parameter CISLO_SUBJEKTU,
// INSERT and UPDATE from it), lays out its editors on tsMain (the code's and the
// name's into DBRefer and DBNazov), lists the fields that must be filled in
// aPovinne, calls FormCreate and registers itself with
// KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, <class>). A form whose statements cannot
// follow from a description may still write Hlavicka.SQL/InsertSQL/ModifySQL itself
// (keyed by :OLD_cislo_subjektu, delivering CISLO_SUBJEKTU, REFER and NAZOV).
//
// Used from code (never shown, bVizualny false): CreateTriedaForm → FReset or
// FRetrieve (then Hlavicka.Edit) → fields of Hlavicka → FUpdate → FreeTriedaForm.
// Such a form never reaches the prompter and reads no catalogue before it is shown.
class TSYS_SubjektForm : public TSYS_BaseForm, public TSYS_ZaznamPohlad {
  Q_OBJECT
public:
  // pZaznam: the record of a class whose record has hooks of its own; by default a
  // record with none.
  explicit TSYS_SubjektForm(QWidget* pParent = nullptr, std::unique_ptr<TSYS_Zaznam> pZaznam = {});
  ~TSYS_SubjektForm() override;

private:
  // The record the form shows: it loads, starts and saves it, and runs the form's
  // hooks after its own. Declared ahead of the names below, which stand for its parts.
  std::unique_ptr<TSYS_Zaznam> pZaznam;

public:
  TSYS_Zaznam& Zaznam() { return *pZaznam; }

  // The record's state (TSYS_Zaznam says what each holds).
  int& nCislo_triedy = pZaznam->nCislo_triedy;
  int& nCislo_subjektu = pZaznam->nCislo_subjektu;
  int& nCislo_zlozky = pZaznam->nCislo_zlozky;
  int& nYearSubjekt = pZaznam->nYearSubjekt;
  qint64& nTS = pZaznam->nTS;
  QString& sMode = pZaznam->sMode;
  QString& sCanEditMessage = pZaznam->sCanEditMessage;
  bool& bVizualny = pZaznam->bVizualny; // shown at least once
  bool& bInsertOK = pZaznam->bInsertOK;
  bool& bRefreshHlavicka = pZaznam->bRefreshHlavicka;
  QString& sNavrhRefer = pZaznam->sNavrhRefer;
  bool& bCisloPriUlozeni = pZaznam->bCisloPriUlozeni;
  TSYS_DataSet& Hlavicka = pZaznam->Hlavicka;

  // Set by the constructor of an invoice or advance form: CreateTriedaForm then
  // sets bPocStavFaktury, true while the year's invoices are closed.
  bool bFakturaForm = false;
  bool bPocStavFaktury = false;
  TSYS_DataSet* QLinkedQuery = nullptr;       // list of the overview that opened the form
  TSYS_Grid* QLinkedDataController = nullptr; // that overview's grid: navigation in displayed order
  std::unique_ptr<TSYS_PrehladGridForm> frmGrid; // list of an open related-records tab
  bool bInitS = false;                        // layout and caption applied at the first show

  // The editors of the register's code and name where the form lays them out; VFocus
  // focuses the code, or the first header editor open to typing when the code is not.
  TSYS_DBEdit *DBRefer = nullptr, *DBNazov = nullptr;

  // A field that must be filled: the editor bound to it (it gets the focus) and the
  // message; bOrezat: blanks alone count as empty.
  struct TPovinny {
    QWidget* pEditor = nullptr;
    QString sSprava;
    bool bOrezat = false;
  };
  QList<TPovinny> aPovinne; // checked in this order before the form's FKontrola

  // Window (created by the constructor; descendants put their editors on tsMain).
  QMenuBar* FormMenu = nullptr;
  QWidget* MainPanel = nullptr;
  QToolButton *btnNew = nullptr, *btnNewCopy = nullptr, *btnPrint = nullptr;
  QToolButton *btnPost = nullptr, *btnCancel = nullptr;
  QToolButton *btnFirst = nullptr, *btnPrev = nullptr, *btnNext = nullptr, *btnLast = nullptr;
  QWidget* UzivPanel = nullptr;
  QTabWidget* MainPageControl = nullptr;
  QWidget* tsMain = nullptr;
  QSplitter* TabSplitter = nullptr;
  QWidget* TabPanel = nullptr;
  QStatusBar* MainStatusBar = nullptr;
  QLabel* lblStav = nullptr;
  QTabBar* MainTabSet = nullptr;

  QMenu* mniZaznam = nullptr;
  QAction *mniNovy = nullptr, *mniKopia = nullptr, *mniTlac = nullptr, *mniUloz = nullptr, *mniZrus = nullptr;
  QAction *mniPrvy = nullptr, *mniPredosly = nullptr, *mniDalsi = nullptr, *mniPosledny = nullptr;
  QMenu *mniMFunkcie = nullptr, *mniMZostavy = nullptr, *mniKonfig = nullptr, *mniPrilohy = nullptr;
  QAction *mniZalozky = nullptr, *mniFormUzivMenu = nullptr, *mniSpravaDok = nullptr;
  QMenu* mniPripojeneDok = nullptr;

  // Hooks for descendants, called only by this class.
  // Copies the saved header into the opening overview's current row (a new row
  // when bNovy), in memory only.
  virtual bool FUpdateLinkedQuery(bool bNovy);
  // May the header (bPolozka false) or a line be edited; asked in shown forms only.
  bool FCanEdit(bool bPolozka) override;
  // The framework's checks before the save, ahead of the descendant's FKontrola: a
  // shown save of a record written only by code is refused, then aPovinne in order.
  bool KontrolaRamca() final;
  // The other hooks of the record's load, reset and save (TSYS_ZaznamPohlad): FBeforeUpdate,
  // FAfterUpdate, FAfterCommit, FBeforeReset, FAfterReset, FAfterRetrieve.
  virtual bool FRezim(const QString& sRezim);    // "I", "E" or "B" on every state change

  // Public operations.
  // May this record (header QH) / this line (QP, positioned) be copied. Base: no.
  virtual bool FAcceptHlavicka(TSYS_DataSet& QH);
  virtual bool FAcceptPolozka(TSYS_DataSet& QP);
  // The lines of a copied record: each line this form's FAcceptPolozka accepts
  // becomes a new line of ciel, saved for year sRok (empty: session year). Nothing
  // for forms without lines; raises on a failure.
  virtual void FKopirujPolozky(TSYS_SubjektForm& ciel, const QString& sRok) { (void)ciel, (void)sRok; }
  // Starts a new record in folder nZlozka for year sRokZaznamu (empty: session year).
  virtual bool FReset(int nZlozka, const QString& sRokZaznamu = {});
  virtual bool FRetrieve(int npCS);
  // Saves; bKontrola runs FKontrola and FBeforeUpdate and, in a shown form, the
  // register's closed-period guard.
  virtual bool FUpdate(bool bKontrola, const QString& sRokZaznamu = {});
  // Discards the changes; bOtazka asks first.
  virtual bool FCancel(bool bOtazka);
  virtual void VFocus();

  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  // The pick of a lookup of the header takes the conditions its description gives.
  bool BeforeCiselnik(const QString& sField) override;
  // The base wiring; the editors laid out on tsMain then keep to its top.
  void FormCreate() override;

  // A form of records written only by code, which come and go with the lines they
  // belong to: shown, it offers neither a new record nor a copy, and its save is
  // refused with sOdmietnutie. Called after FormCreate.
  void LenZKodu(const QString& sOdmietnutie);

  // Shows the form modally; the dialog's result.
  int ShowModal();

  // Button and menu handlers.
  void btnNewClick();
  void btnNewCopyClick();
  void btnPostClick();
  void btnCancelClick();
  void btnFirstClick();
  void btnPrevClick();
  void btnNextClick();
  void btnLastClick();
  // The close question; true when the form may close.
  bool FormCloseQuery();

  // Related-records tabs: tab 0 is the form itself, every other tab lists the
  // records of the class whose referring column holds the shown record.
  void MainTabSetClick(int nIndex);
  // The tab choice of the folder; the tabs are built again afterwards.
  void mniZalozkyClick();
  // The attachment window of the saved record.
  void mniSpravaDokClick();
  // Opens attached document nDokument (nothing below 1).
  void mniOtvorDokumentClick(int nDokument);
  // Runs function nFunkcia of the class for the shown record (a line function for
  // the marked lines); sCaption is its menu caption or button hint.
  void mniFunkciaClick(int nFunkcia, const QString& sCaption);
  // Runs report nZostava of the class for the shown record.
  void mniZostavaClick(int nZostava);
  // Runs the class's default report.
  void btnPrintClick();
  // The choice of the form's user buttons; the buttons are built again afterwards.
  void mniFormUzivMenuClick();

protected:
  // The header's table sTabulka with its own columns aStlpce: FormCreate builds
  // Hlavicka's statements from the description returned (lookups are added to it).
  TSYS_ZaznamPopis& Zaznam(const QString& sTabulka, const QStringList& aStlpce = {});
  TSYS_ZaznamPopis& ZaznamHlavicky = pZaznam->Popis;
  // The text of the header's field sField as it stands.
  QString Hodnota(const QString& sField) const;
  // Refuses with sText and the focus on editor pFokus; false.
  bool Odmietni(const QString& sText, QWidget* pFokus);

  // Shows the list of an open related tab (pList), or, with null, takes it away:
  // here below the form's pages, in a document form in place of its lines.
  virtual void ShowRelatedList(QWidget* pList);
  // The records a line function works on: the marked lines. A form without lines
  // has none and raises EKolmar.
  virtual QList<int> FOznacenePolozky();

  void showEvent(QShowEvent* e) override;
  // Enter in an editor moves to the next field.
  void keyPressEvent(QKeyEvent* e) override;
  // Every way of closing a shown form (Esc, the window's close, code) passes the
  // close question; the layout is stored when it closes.
  void done(int nResult) override;

  // The state-change handling of Hlavicka: modes, buttons, mode label.
  void HlavickaSourceStateChange();
  // While the record's save runs (FUpdate), the states its datasets pass through are
  // not told: each notice reads what the window shows of the record (periods,
  // balances), in the save's transaction and again after it. The state the save ends
  // in is told once afterwards (OznamPoUlozeni), the reads the last such notice made
  // asked ahead so that they travel together in its first trip.
  bool bUkladanie = false;
  // Tells what waited while the save ran; the header's state first.
  virtual void OznamPoUlozeni();
  // Reads the notice after a save makes with parameters the form holds now (the
  // line just saved): asked ahead with it in place of the same statements the last
  // notice made, whose parameters were that time's.
  virtual QList<TSYS_Connection::TRead> CitaniaPoUlozeni() { return {}; }
  // What the form reads after the notice without a key between (a new line's start),
  // asked ahead with the notice while bCitaniaPokracuju is set.
  virtual QList<TSYS_Connection::TRead> CitaniaPokracovania() { return {}; }
  // Set while a save's notice is followed by more reads of the form's own: the notice
  // leaves the answers kept (SetKeepAnswers) and the reads asked ahead to them, which
  // forget them once done.
  bool bCitaniaPokracuju = false;
  // Tells the header's mode sRezim: first to the framework's own form classes
  // (RezimRamca), then to the descendant's FRezim, which so never calls a base.
  void OznamRezim(const QString& sRezim);
  // Where a form whose page has no field to type into opens with the focus; null:
  // where Qt puts it. Not a hook for modules.
  virtual QWidget* FokusBezPola() { return nullptr; }
  // What a framework form class shows in mode sRezim; not a hook for modules.
  virtual void RezimRamca(const QString& sRezim) { (void)sRezim; }
  // A 27 by 27 glyph button on the top panel, disabled, without tab stop.
  QToolButton* AddButton(int nLeft, const QString& sHint, QStyle::StandardPixmap nIcon);
  // A text on the top panel after its buttons and the user buttons, at least nWidth
  // wide; the texts stand in the order added.
  QLabel* AddLabel(const QString& sName, const QString& sText, int nWidth);
  // The first show of a shown form applies the stored layout; a closing one stores it.
  virtual void FormShow();
  virtual void FormClose();

  // A shown form builds the attachments menu of the record it shows now.
  void FZaznamZobrazeny() override;
  // The editor bound to the refused header field takes the focus.
  void FOdmietnutePole(const QString& sPole) override;
  // The editor bound to field sPole of ds, for a lookup the one of its code; null
  // when the form lays out none.
  QWidget* EditorPola(const TSYS_DataSet& ds, const QString& sPole) const;
  // Modes, buttons and the mode label follow the header's state.
  void FStavZmeneny() override;
  static bool Transakcia(const QString& sContext, const std::function<void()>& fBody) {
    return TSYS_Zaznam::Transakcia(sContext, fBody);
  }
  qint64 ReadTS(bool bLock, int* pRok = nullptr) const { return pZaznam->ReadTS(bLock, pRok); }

private:
  void BuildWindow();
  void BuildMenu();
  void SetStav(const QString& sText, const QColor& color);
  void SetBrowseButtons();
  void SetNavigation(bool bEnabled);
  void Navigate(void (TSYS_Grid::*fMove)());
  int LinkedCisloSubjektu() const;
  void KopiaZaznamu(std::unique_ptr<TSYS_SubjektForm>& pSource, std::unique_ptr<TSYS_SubjektForm>& pTarget);
  void ShowRecordInfo();
  void BuildPrilohy();
  // The open related tab again, for the record shown now.
  void ReloadRelatedTab();
  QAction* actRecordInfo = nullptr; // Ctrl+Shift+S; the related list has its own while it is open
  QString sLenZKodu;                // the refusal of a shown save of a record written only by code
  bool bStavCaka = false;           // the header's state changed while the save ran
  QList<TSYS_Connection::TRead> aCitaniaPoUlozeni; // what the last notice after a save read

  friend class TSYS_SubjektTabs;
  friend class TSYS_SubjektFunkcie;
  TSYS_SubjektWindow Window{*this};
  TSYS_SubjektTabs RelatedTabs{*this};
  TSYS_SubjektFunkcie Funkcie{*this};
};

using TSYS_SubjektRegistry = TSYS_ClassRegistry<TSYS_SubjektForm>;

// Creates the record form of class nTrieda, not shown, into pForm; false (reported,
// pForm empty) when the class or its form class is missing.
bool CreateTriedaForm(int nTrieda, std::unique_ptr<TSYS_SubjektForm>& pForm);
// Frees the form and empties pForm; true, also for an empty pForm.
bool FreeTriedaForm(std::unique_ptr<TSYS_SubjektForm>& pForm);

// The record form of record nCislo, loaded and shown modally: what a double click
// on a filled lookup opens.
void SYS_OpenSubjektForm(int nCislo);
// Makes SYS_OpenSubjektForm the lookups' opener.
void InstallSYS_SubjektForm();
