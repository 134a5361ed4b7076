#pragma once
#include "system/data/records/SYS_DokladPohlad.h"
#include "system/data/records/SYS_Zaznam.h"

#include <QList>
#include <QSet>
#include <optional>

// One document loaded, started and saved without any widget: a record (TSYS_Zaznam)
// with numbered lines, Polozka, in the class's line table. Document forms hand it
// their lines; code that writes documents uses it directly, so that a save by code
// builds no window.
//
// A load and a reset open the record's lines (none for a new record). FResetPolozka
// appends a line numbered after the stored and posted ones. The save checks the
// edited line first when asked (the line description's required fields, then
// FKontrolaPolozka), then saves as TSYS_Zaznam does and, in its transaction after
// the register row, writes the edited line (after FBeforeUpdatePolozka) and every
// line posted before, and checks that each written line number is there only once,
// the current line's through FKontrolaRiadok. After the commit the one line written
// is read back alone where the lines held are still the table's, else all lines are
// read again; a failed save drops the line changes, a failed commit keeps the
// edited line for another try. FDeletePolozka deletes the current line in a
// transaction of its own.
//
// Code adding many lines posts each one before the next FResetPolozka and saves them
// all with one FUpdate, in one transaction. A line posted by PostPolozka is saved as
// the form saves a line: its checks run when it is posted, its FBeforeUpdatePolozka
// in the save. A line posted by Polozka.Post is written as it stands: the line hooks
// of the save see only the line still edited.
//
// A descendant names the lines' table and columns in PopisPolozky, as the header's
// in Popis.
class TSYS_DokladZaznam : public TSYS_Zaznam {
public:
  explicit TSYS_DokladZaznam(TSYS_Connection* pConnection = nullptr);
  ~TSYS_DokladZaznam() override;

  bool bPridatPolozku = false;  // only while FResetPolozka appends a line
  QString sModeP;               // "I" while Polozka inserts, else "U"
  bool bRefreshPolozka = false; // hooks changed lines in the database: reopen after the save

  TSYS_ZaznamPopis PopisPolozky; // the lines' table and columns
  TSYS_DataSet Polozka;

  // A field of the current line.
  TSYS_Field& PoleRiadku(const char* sPole) { return Polozka.FieldByName(sPole); }

  // The lines' statements from PopisPolozky, then the header's from Popis (nothing
  // for a part whose description is empty: its statements were written by hand). A
  // column the table lacks raises EKolmar.
  void Vytvor() override;
  bool FReset(int nZlozka, const QString& sRokZaznamu = {}) override;
  bool FRetrieve(int npCS) override;
  // The header alone, for code that reads the lines its own way (an export of a
  // record of thousands of lines): Polozka stays closed, so such a record is read,
  // never saved.
  bool FRetrieveHlavicka(int npCS);
  bool FUpdate(bool bKontrola, const QString& sRokZaznamu = {}) override;
  void FCancel() override;

  // The next line number of record n: the highest stored or posted one + 1; 1 for a
  // new record or one without lines; 0 after a reported failure. Outside any
  // transaction and without locks: two users may number alike, the save's check of
  // the numbers refuses the second. While lines posted for the next save wait, the
  // highest stored number is the one read for the first of them.
  virtual int FGetNextRiadok(int n);
  // Appends a new line numbered after the stored ones (the view's FGetNextRiadok
  // when the document is shown).
  bool FResetPolozka();
  // Posts the edited line for the next save, which saves it as the form saves a line,
  // so that code writes a whole document in one save: the line's checks run now (the
  // description's required fields, then FKontrolaPolozka), its FBeforeUpdatePolozka
  // in the save, after the edited line's and before the lines are written. False
  // after a reported refusal; the line then stays edited. Nothing when no line is
  // edited.
  bool PostPolozka();
  // Deletes the current line in a transaction of its own; bKontrola runs the delete
  // hooks that check (FBeforeDeletePolozka, FBeforeDeletePolozkaInTrans) and, in a
  // shown document, the register's closed-period guard.
  bool FDeletePolozka(bool bKontrola, const QString& sRokZaznamu = {});

  // The form that shows the lines, or none: its line hooks follow the record's own.
  TSYS_DokladPohlad* pPohladDokladu = nullptr;

protected:
  // The record's own line hooks, run before the view's of the same name, except
  // FKontrolaPolozka, which follows the view's. What each is for, TSYS_DokladPohlad
  // says. The base FKontrolaRiadok checks that line number r of record n is there
  // only once: it counts after the write, under the record's line lock, so that a
  // second writer waits for the first and sees its committed line (it asks nothing
  // when the save counted the number with its other lines).
  virtual bool FKontrolaRiadok(int n, int r);
  virtual bool FBeforeResetPolozka() { return true; }
  virtual bool FAfterResetPolozka() { return true; }
  virtual bool FAfterRetrievePolozka() { return true; }
  virtual bool FBeforeDeletePolozka() { return true; }
  virtual bool FBeforeDeletePolozkaInTrans() { return true; }
  virtual bool FAfterDeletePolozka() { return true; }
  virtual bool FAfterDeletePolozkaUpdate() { return true; }
  virtual bool FKontrolaPolozka() { return true; }
  virtual bool FBeforeUpdatePolozka() { return true; }

  // The values of field sPole of every line the running save writes: the lines
  // posted for it and the edited one. Empty when the lines lack the field.
  QVariantList UkladaneHodnoty(const QString& sPole) const;

  // A check's refusal of the edited line: reports sText and tells the view the
  // line's field to correct; false.
  bool OdmietniPolozku(const QString& sText, const QString& sPole);

  QList<TSYS_Connection::TRead> CitaniaNacitania(int npCS) const override;
  void WriteDetail(bool bKontrola) override;
  void ReadDetailAtCommit(TSYS_Connection& c, const std::weak_ptr<bool>& zije) override;
  void CommitDetail() override;
  void UndoDetail(bool bCommitFailed) override;

private:
  // The framework's own work at a line hook, run before the record's hook of that
  // name and the view's (an accounting document's guards of its lines and their VAT
  // records), as TSYS_Zaznam's RamecAfterReset is.
  virtual bool RamecBeforeResetPolozka() { return true; }
  virtual bool RamecBeforeUpdatePolozka() { return true; }
  virtual bool RamecBeforeDeletePolozka() { return true; }
  virtual bool RamecBeforeDeletePolozkaInTrans() { return true; }
  virtual bool RamecAfterDeletePolozka() { return true; }

  // The framework's step (when there is one), the record's hook and then the view's:
  // false as soon as one refuses.
  bool Hook(bool (TSYS_DokladZaznam::*fZaznam)(), bool (TSYS_DokladPohlad::*fPohlad)(),
            bool (TSYS_DokladZaznam::*fRamec)() = nullptr);
  // The lines written, when the save writes any.
  void ZapisPolozky(bool bKontrola);
  // Raises EKolmar when a line about to be written holds an amount beyond the cent.
  void KontrolaCentov() const;
  // The header's totals of its lines (its description's SucetRiadkov), counted anew
  // by one statement in the running transaction.
  void ObnovSucty();
  // That statement; empty without totals.
  const QString& SuctySql();
  // The edited line's checks before the save.
  bool KontrolaPolozky();
  // Is line number r of record n there only once, by the record's check and the view's.
  bool KontrolaRiadku(int n, int r);
  // The lines of record nCislo: read, or pRiadky as their statement gave them.
  void OpenPolozka(int nCislo, const TSYS_Result* pRiadky = nullptr);
  // The save writes lines that must be read again after it: all of them.
  bool CeleNanovo() const;
  // Reads the record's lines again (or takes pRiadky, read already) and stays on the
  // current line number.
  void ReopenPolozka(const TSYS_Result* pRiadky = nullptr);
  bool ReadSavedLine();
  // Throws away the line being edited and every line change not yet saved.
  void DropPolozka();
  QString TabulkaPolozky(int nCislo);
  // Are the line numbers of record n each there only once; reports the lowest that is not.
  bool KontrolaRiadkov(int n, const QList<int>& aRiadky);
  void SetPendingCisloSubjektu();
  // The save hook of each line posted by PostPolozka, each line edited for it in turn.
  void PripravPostnute();
  // The statement FGetNextRiadok will read the new line's number of this record
  // with, when it reads one; empty when it reads none.
  QString NextRiadokVopred();

  bool bLenHlavicka = false;           // the load reads the header alone
  bool bRiadokUkladany = false;        // the running save writes an edited line
  int nZapisane = 0;                   // the lines the running save wrote
  bool bZapisanyAktualny = false;      // ... one line, the current one
  bool bUpravaPostnutych = false;      // the save edits posted lines itself
  struct TPostnuty {
    TBookmark riadok;
    bool bNovy; // added, not changed
  };
  QList<TPostnuty> aPostnute; // the lines PostPolozka posted, not yet saved
  QSet<TBookmark> sPostnute;  // ... the same, found without reading the list through
  int nOverenyRiadok = 0;              // the current line's number, checked with the others already
  bool bSuctyVopred = false;           // the save counts the totals after the lines' check
  bool bCitatZapisany = false;         // the current line's check reads the line back too ...
  std::optional<TSYS_Result> zapisany; // ... as it read it, in the save's transaction
  std::optional<TSYS_Result> nanovo;   // all lines, read with the save's commit
  int nTabulkaSubjekt = 0;             // the record whose line table is known
  int nTabulkaTrieda = 0;
  QString sTabulkaPolozky;
  QString sNextRiadokSql, sKontrolaRiadokSql;
  QString sRiadokSql; // Polozka's SELECT of one line by record and number
  QString sSuctySql;      // the totals' SELECT, empty without totals ...
  bool bSuctySql = false; // ... once built
  int nUlozenyMaxSubjekt = 0; // the record whose highest stored line number ...
  int nUlozenyMax = 0;        // ... was read while lines were posted for its next save
  bool bMaxPoCommite = false; // ... or with the last save's commit, for the new line that follows
  bool bMaxPlati = false;     // ... which the new line being started takes

  // ---- records a run writes many of
public:
  // A record a run starts anew (FReset or FRetrieve) before each of its saves, whose
  // lines nobody reads after a save: the save does not read them back, and writes
  // its new lines to travel with the next statement.
  bool bBezCitaniaPoloziek = false;

private:
  // The save writes the record anew: nobody else sees it before the commit, so its
  // lines are all in Polozka, and the numbers aRiadky are checked there, without
  // asking the server.
  bool NovyZaznam() const;
  bool KontrolaRiadkovNovych(const QList<int>& aRiadky);
  // The new lines of a new record that bBezCitaniaPoloziek marks, each written to
  // travel with the next statement, where the lines' batch would take a trip of its
  // own; false when there is anything else to write, left to ApplyUpdates.
  bool ZapisNoveNeskor();

  // ---- the check of the one line read back
  // The statement that checks the one number a save wrote where it reads the line
  // back with the check, for line table sTabulka.
  static QString KontrolaJednehoRiadku(const QString& sTabulka);
  QString sKontrolaJednehoSql; // ... for the line table known
  // The statement that checks line nRiadok's number and reads the line back with the
  // register row's version.
  QString CitanieSKontrolou(int nRiadok) const;
};
