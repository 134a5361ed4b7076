#pragma once
#include "system/data/records/SYS_DokladZaznam.h"
#include "system/ui/forms/SYS_SubjektForm.h"

class QFrame;
class QKeyEvent;
class QScrollArea;

// The record form of a record with numbered lines (a document): the header as in
// TSYS_SubjektForm, plus Polozka with the record's lines, edited one at a time in
// the editors of ScrollBoxR and listed in RDevGrid. The lines are its record's
// (TSYS_DokladZaznam), which loads, numbers, checks, saves and deletes them and runs
// the form's line hooks after its own; the form shows them.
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
class TSYS_DokladForm : public TSYS_SubjektForm, public TSYS_DokladPohlad {
  Q_OBJECT
public:
  // pZaznam: the record of a class whose document record has hooks of its own; by
  // default a document record with none.
  explicit TSYS_DokladForm(QWidget* pParent = nullptr, std::unique_ptr<TSYS_DokladZaznam> pZaznam = {});
  ~TSYS_DokladForm() override;

  TSYS_DokladZaznam& Doklad() { return static_cast<TSYS_DokladZaznam&>(Zaznam()); }

  // The record's line state (TSYS_DokladZaznam says what each holds).
  bool& bPridatPolozku = Doklad().bPridatPolozku;
  QString& sModeP = Doklad().sModeP;
  bool& bRefreshPolozka = Doklad().bRefreshPolozka;
  TSYS_DataSet& Polozka = Doklad().Polozka;

  bool bInitD = false; // the line part's layout was applied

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

  // Line hooks and operations. The line hooks the record runs after its own
  // (TSYS_DokladPohlad): FKontrolaRiadok, FBeforeResetPolozka, FAfterResetPolozka, FAfterRetrievePolozka,
  // FBeforeDeletePolozka, FBeforeDeletePolozkaInTrans, FAfterDeletePolozka,
  // FAfterDeletePolozkaUpdate, FKontrolaPolozka, FBeforeUpdatePolozka; the record
  // checks the fields the lines' description requires before FKontrolaPolozka.
  // The next line number of record n: the record's numbering.
  int FGetNextRiadok(int n) override;
  bool FRiadokPoUlozeni() const override { return bCitaniaPokracuju; }
  virtual bool FRezimPolozka(const QString& sRezim); // "I", "E" or "B"
  // The mode of the current line: "I" inserted, "E" edited, "B" browsed.
  QString RezimPolozky() const;
  // Tells the current line's mode: first to the framework's own document form
  // classes (RezimPolozkyRamca), then to the descendant's FRezimPolozka.
  void OznamRezimPolozky();
  // Appends a new line numbered after the stored ones.
  virtual bool FResetPolozka();
  // Deletes the current line in a transaction of its own.
  virtual bool FDeletePolozka(bool bKontrola, const QString& sRokZaznamu = {});
  virtual void VFocusPolozka() {}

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
  TSYS_ZaznamPopis& ZaznamRiadkov = Doklad().PopisPolozky;

  void FormShow() override;
  void FormClose() override;
  // A character typed into the line grid while the document has no line starts a
  // new line with it, as Ctrl+N and typing would (ZacniRiadokZnakom).
  bool eventFilter(QObject* pObject, QEvent* pEvent) override;
  // A document whose header has no field to type into (its lines are its data)
  // opens in its lines: the line being edited, else the line grid, where typing
  // starts a line.
  QWidget* FokusBezPola() override;
  // The marked lines of the line grid, their record numbers (cislo_objektu) in
  // displayed order, 0 for a marked group row. Raises EKolmar when none is marked
  // or the grid has no column of the line's record number.
  QList<int> FOznacenePolozky() override;
  // The editor bound to the refused line field takes the focus.
  void FOdmietnutaPolozka(const QString& sPole) override;
  // What a framework document form class shows in line mode sRezim; not a hook for modules.
  virtual void RezimPolozkyRamca(const QString& sRezim) { (void)sRezim; }
  // The header's state, then the line's, as the save ended them.
  void OznamPoUlozeni() override;
  // A save for a new line: the reads the last new line's start made go with the
  // save's notice.
  QList<TSYS_Connection::TRead> CitaniaPokracovania() override { return aCitaniaNovehoRiadku; }

private:
  bool bPolozkaCaka = false; // the line's state changed while the save ran
  QList<TSYS_Connection::TRead> aCitaniaNovehoRiadku; // what the last new line's start read
  void BuildLinePart();
  void BuildLineButtons();
  void BuildLineMenu();
  void PolozkaSourceDataChange();
  void SetRowButtons(bool bEnabled);
  // Saves the line being edited for a new one; false (reported) when it is not saved.
  bool UlozRiadok();
  // A new line whose first editor gets the key e; false when no line was started.
  bool ZacniRiadokZnakom(const QKeyEvent& e);
  void LoadLineLayout();
  void SaveLineLayout();
  // nPanel the line part's height, a descendant's widgets under the lines included.
  void SetPanelHeights(int nPanel, int nScrollBox);
  // The height of what a descendant put into the line part under the editors and the grid.
  int NavysePanelu() const;
  void FitLinePart();
  TSYS_Grid& LineGrid(); // RDevGrid, bound to Polozka
};
