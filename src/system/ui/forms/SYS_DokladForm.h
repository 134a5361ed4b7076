#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

class QFrame;
class QScrollArea;

// The record form of a record with numbered lines (a document): the header as in
// TSYS_SubjektForm, plus Polozka with the record's lines, edited one at a time in
// the editors of ScrollBoxR and listed in RDevGrid.
//
// A descendant, in its constructor, also names its line table and columns once with
// Riadky (FormCreate builds Polozka's SELECT by the parameter CISLO_SUBJEKTU,
// INSERT and UPDATE from it), lays out the line editors on ScrollBoxR->widget() and
// the grid's columns on RDevGrid. The delete of a line is derived from the class's
// line table (ksz.triedy.tabulka_polozka).
//
// Used from code: FReset or FRetrieve → header fields → FResetPolozka → line fields
// → FUpdate: the save writes the header and the edited line together. Code adding
// many lines posts each one (Polozka.Post) before the next FResetPolozka and saves
// them all with one FUpdate, in one transaction; the line hooks of the save
// (FKontrolaPolozka, FBeforeUpdatePolozka) then see only the line still edited.
class TSYS_DokladForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  explicit TSYS_DokladForm(QWidget* pParent = nullptr);
  ~TSYS_DokladForm() override;

  bool bPridatPolozku = false;  // only while FResetPolozka appends a line
  bool bInitD = false;          // the line part's layout was applied
  QString sModeP;               // "I" while Polozka inserts, else "U"
  bool bRefreshPolozka = false; // hooks changed lines in the database: reopen after the save

  TSYS_DataSet Polozka;

  QSplitter* MainSplitter = nullptr; // header above, line part below
  QWidget* PolozkaPanel = nullptr;
  QSplitter* GridSplitter = nullptr; // line editors above, line grid below
  QScrollArea* ScrollBoxR = nullptr;
  TSYS_Grid* RDevGrid = nullptr;
  QFrame* Bevel = nullptr;
  QToolButton *btnNewRow = nullptr, *btnDeleteRow = nullptr;
  QToolButton *btnFirstRow = nullptr, *btnPriorRow = nullptr, *btnNextRow = nullptr, *btnLastRow = nullptr;
  QMenu* Riadok1 = nullptr;
  QAction *mniR_Novy = nullptr, *mniR_Vymaz = nullptr, *N3 = nullptr;
  QAction *mniR_Prvy = nullptr, *mniR_Predosly = nullptr, *mniR_Dalsi = nullptr, *mniR_Posledny = nullptr;

  // Line hooks and operations.
  // The next line number of record n: the highest stored or posted one + 1; 1 for
  // a new record or one without lines; 0 after a reported failure.
  virtual int FGetNextRiadok(int n);
  // In the save's transaction, after the lines were written: is line number r of
  // record n there only once.
  virtual bool FKontrolaRiadok(int n, int r);
  virtual bool FBeforeResetPolozka() { return true; }
  virtual bool FAfterResetPolozka() { return true; } // defaults of a new line
  virtual bool FAfterRetrievePolozka() { return true; }
  virtual bool FBeforeDeletePolozka() { return true; }
  virtual bool FBeforeDeletePolozkaInTrans() { return true; }
  virtual bool FAfterDeletePolozka() { return true; }       // header in edit: recompute totals
  virtual bool FAfterDeletePolozkaUpdate() { return true; } // after the header was written
  // Validation of the edited line; base: the fields the lines' description requires.
  virtual bool FKontrolaPolozka();
  virtual bool FBeforeUpdatePolozka() { return true; }      // in the save, before the line is written
  virtual bool FRezimPolozka(const QString& sRezim);        // "I", "E" or "B"
  // Appends a new line numbered after the stored ones.
  virtual bool FResetPolozka();
  // Deletes the current line in a transaction of its own.
  virtual bool FDeletePolozka(bool bKontrola, const QString& sRokZaznamu = {});
  virtual void VFocusPolozka() {}

  bool FReset(int nZlozka, const QString& sRokZaznamu = {}) override;
  bool FRetrieve(int npCS) override;
  bool FUpdate(bool bKontrola, const QString& sRokZaznamu = {}) override;
  bool FCancel(bool bOtazka) override;
  void FormCreate() override;
  // The pick of a lookup takes the conditions the header's and the lines'
  // descriptions give it; those of the lines read the line's fields, then the header's.
  bool BeforeCiselnik(const QString& sField) override;

  // A new line; one being edited is saved first (UlozRiadok).
  void btnNewRowClick();
  void btnDeleteRowClick();
  void btnFirstRowClick();
  void btnPriorRowClick();
  void btnNextRowClick();
  void btnLastRowClick();

  // Copies into ciel when it is a document form too.
  void FKopirujPolozky(TSYS_SubjektForm& ciel, const QString& sRok) override;

protected:
  // The line table sTabulka with its own columns aStlpce, as Zaznam for the header.
  // The columns of its overview (Zoznam) become the line grid's, after any the
  // descendant added itself.
  TSYS_ZaznamPopis& Riadky(const QString& sTabulka, const QStringList& aStlpce = {});
  TSYS_ZaznamPopis ZaznamRiadkov;

  void FormShow() override;
  void FormClose() override;
  // The marked lines of the line grid, their record numbers (cislo_objektu) in
  // displayed order, 0 for a marked group row. Raises EKolmar when none is marked
  // or the grid has no column of the line's record number.
  QList<int> FOznacenePolozky() override;
  void WriteDetail(bool bKontrola) override;
  void CommitDetail() override;
  void UndoDetail(bool bCommitFailed) override;

private:
  void BuildLinePart();
  void BuildLineButtons();
  void BuildLineMenu();
  void PolozkaSourceStateChange();
  void PolozkaSourceDataChange();
  void SetRowButtons(bool bEnabled);
  // Saves the line being edited for a new one; false (reported) when it is not saved.
  bool UlozRiadok();
  void OpenPolozka(int nCislo);
  void ReopenPolozka();
  bool ReadSavedLine();
  void DropPolozka();
  QString TabulkaPolozky(int nCislo);
  void LoadLineLayout();
  void SaveLineLayout();
  void SetPanelHeights(int nPanel, int nScrollBox);
  void FitLinePart();
  TSYS_Grid& LineGrid(); // RDevGrid, bound to Polozka
  // Are the line numbers of record n each there only once; reports the lowest that is not.
  bool KontrolaRiadkov(int n, const QList<int>& aRiadky);
  void SetPendingCisloSubjektu();

  bool bRiadokUkladany = false; // the running save writes an edited line
  int nZapisane = 0;            // the lines the running save wrote
  bool bZapisanyAktualny = false; // ... one line, the current one
  bool bCisloNovych = false;    // the save gives posted lines the record's number
  bool bCitatZapisany = false;  // the current line's check reads the line back too ...
  std::optional<TSYS_Result> zapisany; // ... as it read it, in the save's transaction
  int nTabulkaSubjekt = 0;      // the record whose line table is known
  int nTabulkaTrieda = 0;
  QString sTabulkaPolozky;
  QString sNextRiadokSql, sKontrolaRiadokSql;
  QString sRiadokSql; // Polozka's SELECT of one line by record and number
};
