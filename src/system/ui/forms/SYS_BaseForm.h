#pragma once
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_Result.h"
#include "system/data/connection/SYS_Params.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QWidget;
class TSYS_ButtonEdit;
class TSYS_DataSet;
class TSYS_ZaznamPopis;

// The record picker of the lookups: the user chooses one record of folder nZlozka
// listed under sFilter (a condition beginning with " AND " on the overview's
// alias "subjekty", its values bound by params); bPredchadzajuce also lists
// earlier years; bVzdyUkaz shows the window even for a single record; the list
// opens on record nNaZazname when it lists it (0: on its first row). Returns the
// record number, or -1 when nothing was chosen. The search window installs itself
// here; until then the default reports "Objekt nie je implementovaný !".
using TSYS_PickSubjekt = std::function<int(int nZlozka, const QString& sFilter, const TSYS_Params& params,
                                           bool bPredchadzajuce, bool bVzdyUkaz, int nNaZazname)>;
TSYS_PickSubjekt& SYS_PickSubjekt();

// Opens the record form of record nCislo (double click on a filled lookup). The
// record forms install themselves here; the default reports that it is missing.
using TSYS_OpenSubjekt = std::function<void(int nCislo)>;
TSYS_OpenSubjekt& SYS_OpenSubjekt();

// The relation (ksz.vztahy.cislo_vztahu) of class nTrieda whose referring column is
// sAtribut ("schema.table.column", letter case ignored); -1 when there is none.
// bZoznamySedenia: answered from the code lists the session keeps (TSYS_ZoznamySedenia).
int FindCisloVztahu(int nTrieda, const QString& sAtribut, bool bZoznamySedenia = false);

// The base of record forms, configuration cards, function and report dialogs.
// FormCreate wires the data-aware editors by the field each is bound to:
// - lookup editors (TSYS_ButtonEdit bound to x_refer or x_nazov, named "DB" + the
//   field): pick, typed-text resolution when left, Ctrl+Del, double click opens;
//   a typed text that no record holds opens the whole list on the record whose
//   code or name begins most like it;
// - a TSYS_ButtonEdit bound to "nazov" or "text_r": the pick of earlier texts;
// - date edits: the keypad + and - step the date by a day.
// The lookup triple on a dataset is x (record number), x_refer and x_nazov; a
// dataset named "POLOZKA" holds lines, every other one a header.
class TSYS_BaseForm : public QDialog {
  Q_OBJECT
public:
  explicit TSYS_BaseForm(QWidget* pParent = nullptr);

  // The wiring pass; descendants call it once their editors exist.
  virtual void FormCreate();

  // The relation of the lookup with prefix sField, on the lines (bPolozka) or the
  // header. Base: -1, no relation.
  virtual int FGetCisloVztahu(const QString& sField, bool bPolozka);
  // Prepares a pick of lookup sField; false ends it silently. Base: empties the
  // filters, clears bPredchadzajuce and returns true.
  virtual bool BeforeCiselnik(const QString& sField);
  // After a pick or resolution filled (nCS >= 1) or emptied (nCS < 1) lookup sField.
  virtual void AfterCiselnik(const QString& sField, int nCS);
  // After Ctrl+Del emptied lookup sField.
  virtual void AfterClearCiselnik(const QString& sField);
  // What the form reads once lookup sField has chosen a record and that depends on
  // which record it is (a stock line's card of the chosen material), over the
  // candidates of read kandidati (its first column the register number; at most two
  // rows): each read a row per candidate whose first column is that number. They are
  // asked ahead with the look-up's own trip and forgotten when the look-up ends; the
  // form takes their answers (TSYS_Connection::Odpoved) while it fills the choice,
  // and reads as before where none came or the chosen record is not among them.
  // Base: none.
  virtual QList<TSYS_Connection::TRead> CitaniaVolby(const QString& sField, const TSYS_Connection::TRead& kandidati);

  // Focuses pControl as Tab does (its text selected), when shown and enabled.
  void VSetFocus(QWidget* pControl);
  // Appends a condition beginning with " AND " on the alias "subjekty"; its values
  // go in params (names unique across the fragments of one pick), never as text.
  void AddFilterCiselnik(const QString& sFilter, const TSYS_Params& params = {});
  // Appends the conditions popis gives lookup sField; the values its conditions take
  // from fields come from the first of aPolia that has the field.
  void AddFilterCiselnik(const TSYS_ZaznamPopis& popis, const QString& sField, const QList<const TSYS_DataSet*>& aPolia);
  const QString& GetFilterCiselnik() const { return sFilterCiselnik; }
  const TSYS_Params& GetFilterParams() const { return filterParams; }
  // The next pick offers only folders of these classes / these folders (replaces
  // the old limit); an empty list offers none.
  void SetFilterTrieda(const QList<int>& aTriedy);
  void SetFilterZlozka(const QList<int>& aZlozky);
  void SetPredchadzajuce() { bPredchadzajuce = true; }

  static void EnableCiselnik(TSYS_ButtonEdit* pEdit);
  static void DisableCiselnik(TSYS_ButtonEdit* pEdit);
  static bool IsCiselnikEnabled(const TSYS_ButtonEdit* pEdit);
  // The user may change these data editors, or they stand as they are: a lookup's
  // editor as EnableCiselnik and DisableCiselnik make it, any other read-only or not.
  static void PovolEditory(const QList<QWidget*>& aEditory, bool bPovolit);

  // The user chooses one record of folder nZlozka; its number or -1. Without
  // bVzdyUkaz a single record under the filter is taken without a window. The list
  // opens on record nNaZazname when it lists it.
  int SelectSubjekt(int nZlozka, const QString& sFilter, bool bVzdyUkaz,
                    const TSYS_Params& params = {}, int nNaZazname = 0);

  // The operations of a lookup editor, as its signals run them.
  void Pick(TSYS_ButtonEdit* pEdit);
  void Resolve(TSYS_ButtonEdit* pEdit);
  void ClearLookup(TSYS_ButtonEdit* pEdit);
  void OpenLinked(TSYS_ButtonEdit* pEdit);
  // Fills the triple of prefix sField on pDataSet with record nCS (below 1: empties it
  // when the dataset is being edited).
  void FillLookup(TSYS_DataSet* pDataSet, const QString& sField, int nCS);

  // May the user type into p now: a shown, enabled data editor that takes the focus
  // by Tab and whose field may be changed (a lookup disabled, a read-only binding
  // and a closed dataset may not).
  static bool JeEditovatelne(const QWidget* p);
  // The first such editor inside pOblast in the window's tab order (of those also
  // chosen by bVybrany where given); null for none.
  QWidget* PrveEditovatelne(const QWidget* pOblast,
                            const std::function<bool(const QWidget*)>& bVybrany = JeEditovatelne) const;

  // The largest size of the window's inside that keeps the window, its frame
  // included, within the free area of its screen (taskbars left out).
  QSize NajvacsiaVelkost() const;

protected:
  // After the show event (the descendants' own included), the window is fitted to
  // its screen (NaObrazovku).
  bool event(QEvent* e) override;

  QString sFilterCiselnik;
  TSYS_Params filterParams;
  QString sFilterTrieda;
  QString sFilterZlozka;
  bool bPredchadzajuce = false;
  // A record window that began a record: its look-ups read the code lists the
  // session keeps (TSYS_ZoznamySedenia), checked at each record it begins.
  bool bZoznamySedenia = false;
  // The rows of a look-up's read of code lists (the register's in folders aZlozky),
  // kept by the session where the window keeps them, else from the server.
  TSYS_Result CitajZoznam(const TSYS_Connection::TRead& r, const QList<int>& aZlozky = {}) const;

private:
  // A window larger than NajvacsiaVelkost is made as large as it, and the window is
  // moved so that its frame lies on the screen. What the window lays out beyond
  // that scrolls: the pages and line editors of the record forms in their own
  // scroll areas; in a window without a layout, its largest scroll area gives up
  // the room, and what stands below or right of it (its buttons) moves with the
  // window's edge, so the buttons stay in view.
  void NaObrazovku();
  // The frame the window manager puts around the window; before the window is
  // first mapped some window managers tell none, and a title bar and borders of
  // the style's size stand in for it.
  QMargins Ram() const;
  void WireLookup(TSYS_ButtonEdit* pEdit);
  void WireTextPicker(TSYS_ButtonEdit* pEdit, const QString& sColumn);
  void PickText(TSYS_ButtonEdit* pEdit, const QString& sColumn);
  // The folder of a pick among the relation's targets (with the folder limits and
  // aOnly when not empty); asks when several are offered. Raises when none is.
  int ChooseZlozka(int nVztah, const QList<int>& aOnly);
  // ChooseZlozka's read of the folders offered.
  TSYS_Connection::TRead CitanieZloziek(int nVztah, const QList<int>& aOnly) const;
  // The overview class of folder nZlozka, read by the pick before it lists it.
  static TSYS_Connection::TRead CitanieTriedyPrehladu(int nZlozka);
  // The records of folder nZlozka the pick lists under sFilter, as a FROM and WHERE
  // over the register (alias "subjekty"), its values added to params.
  QString ZoznamZlozky(int nZlozka, const QString& sFilter, TSYS_Params& params) const;
  // The record under sFilter whose column sColumn begins most like sText: the
  // longest beginning alike, then the first at or after sText, else the last
  // before it; 0 when the folder lists none, nothing when the register cannot
  // tell (a filter on the overview's own columns).
  std::optional<int> Najblizsi(int nZlozka, const QString& sFilter, const TSYS_Params& params, const QString& sColumn,
                const QString& sText) const;
  // The read of the records of folder nZlozka under sFilter, at most two, with their
  // codes and names: a single one is the pick's choice without a window.
  TSYS_Connection::TRead CitanieJedineho(int nZlozka, const QString& sFilter, const TSYS_Params& params) const;
  // The folders relation nVztah points at, as the session keeps them.
  QList<int> ZlozkyVztahu(int nVztah) const;
  // The reads of a choice in the relation's single folder nJedina (the offer of
  // ChooseZlozka with aOnly, the folder's overview class, its records under sFilter
  // with their codes and names), for a look-up to ask ahead: a relation of one
  // folder can only choose it, so the reads travel together instead of each after
  // the one before.
  QList<TSYS_Connection::TRead> CitaniaJedinejZlozky(int nVztah, const QList<int>& aOnly, int nJedina,
                                                     const QString& sFilter, const TSYS_Params& params) const;
  // Its rows (nothing when the register cannot tell, as Najblizsi), the code and name
  // of a single record kept by the session with the list it came from.
  std::optional<TSYS_Result> Jediny(int nZlozka, const QString& sFilter, const TSYS_Params& params) const;
  TSYS_ButtonEdit* FindLookupEditor(const QString& sName) const;
};

// The folder choice of a lookup whose relation points at several folders: the
// folder names; the current row when the dialog closes, however it closes.
class TSYS_ZlozkyForm : public QDialog {
  Q_OBJECT
public:
  TSYS_ZlozkyForm(const QList<std::pair<int, QString>>& aZlozky, QWidget* pParent = nullptr);
  int Zlozka() const;

protected:
  void keyPressEvent(QKeyEvent* e) override;

private:
  QList<std::pair<int, QString>> aZlozky;
  class QListWidget* pGrid;
};
