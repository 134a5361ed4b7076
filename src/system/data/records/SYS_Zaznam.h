#pragma once
#include "system/core/runtime/SYS_ClassRegistry.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_ZaznamPohlad.h"
#include "system/data/records/SYS_ZaznamPopis.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

// One record of a class, loaded, started and saved without any widget: its header
// row in the class's header table (Hlavicka) and its row in the register
// ksz.subjekty. Record forms hand their load, reset and save to it; code that
// writes records uses it directly, so that a save by code builds no window and
// refreshes no editor.
//
// A new record gets the description's defaults before FAfterReset. The save runs in
// this order: the folder check, the checks when asked (the framework's first: the
// description's required fields, then the view's own, TSYS_ZaznamPohlad::KontrolaRamca;
// then the view's FKontrola and the record's), then in one transaction the right to write, the
// optimistic check of the register row's version, the register row (its code numbered under the folder's lock when
// it is still the folder's proposal), the details (WriteDetail), FBeforeUpdate, the
// change history, the header row and FAfterUpdate; after the commit the cached
// changes become the new base (CommitDetail) and FAfterCommit runs. A failure
// anywhere rolls everything back: a new header row goes, an edited one returns to
// its stored values, and after a failed commit the values stay for another try.
// Every failure is reported through SYS_Error.
//
// A descendant names its header table and columns in Popis and overrides the hooks,
// never calling a base hook: every one of them does nothing, and what the framework
// does at a hook runs as a step of its own ahead of it (RamecAfterReset ...); a
// document's record (TSYS_DokladZaznam) saves its lines as the details.
class TSYS_Zaznam {
public:
  explicit TSYS_Zaznam(TSYS_Connection* pConnection = nullptr);
  virtual ~TSYS_Zaznam();
  TSYS_Zaznam(const TSYS_Zaznam&) = delete;
  TSYS_Zaznam& operator=(const TSYS_Zaznam&) = delete;

  int nCislo_triedy = 0;
  int nCislo_subjektu = 0; // 0 while the record is new
  int nCislo_zlozky = 0;
  int nYearSubjekt = 0;    // ksz.subjekty.rok after a load (0: no year), the year after a reset
  qint64 nTS = 0;          // row version of the register row at load or last save; 0 while new
  QString sMode;           // "I" while the header is inserted, else "U"
  QString sCanEditMessage; // reported when FCanEdit refuses
  // Shown in a window: FCanEdit is asked before an edit, and a checked save runs the
  // register's closed-period guard. Records saved by code have neither.
  bool bVizualny = false;
  bool bInsertOK = false;        // only while FReset appends the new row
  bool bRefreshHlavicka = false; // reload the record after the next successful save
  // The code the folder's numbering proposed for the new record: while REFER still
  // holds it, the save numbers the record afresh under the folder's lock (another
  // user may have taken the proposal meanwhile) and REFER shows the code taken.
  QString sNavrhRefer;
  // A record written by code, whose code nobody sees before it is saved (the VAT and
  // payment records of document lines): a new record proposes no code, and the
  // save numbers it while REFER is empty.
  bool bCisloPriUlozeni = false;
  // A record written by code that starts anew (FReset or FRetrieve) before each of
  // its saves: nobody asks its register row's version after a save, so the save
  // reads none (nTS stays as it was).
  bool bBezVerzie = false;

  TSYS_ZaznamPopis Popis; // the header's table and columns
  TSYS_DataSet Hlavicka;

  // A field of the header.
  TSYS_Field& Pole(const char* sPole) { return Hlavicka.FieldByName(sPole); }

  // Builds Hlavicka's statements from Popis (nothing when Popis is empty: the
  // statements were written by hand). A column the table lacks raises EKolmar.
  virtual void Vytvor();

  // Starts a new record in folder nZlozka for year sRokZaznamu (empty: session year).
  virtual bool FReset(int nZlozka, const QString& sRokZaznamu = {});
  virtual bool FRetrieve(int npCS);
  // Saves; bKontrola runs FKontrola and FBeforeUpdate and, in a shown record, the
  // register's closed-period guard.
  virtual bool FUpdate(bool bKontrola, const QString& sRokZaznamu = {});
  // Drops the header's changes.
  virtual void FCancel();
  // Deletes record nCislo of the record's class in a transaction of its own: the
  // register row and the record's rows in the class's header and line tables, after
  // FBeforeDelete, and in the transaction FBeforeDeleteInTrans, the check that no
  // record refers to it and, in a shown record, the closed period; FAfterDelete
  // last. False after a reported failure.
  bool FDelete(int nCislo);
  // The same with hooks of the caller's (an overview's); bUzavierka: check the closed
  // period (a deletion a user asked for; code leaves it to its callers).
  struct TVymaz {
    std::function<bool(int)> fBeforeDelete, fBeforeDeleteInTrans;
    std::function<bool()> fAfterDelete;
    bool bUzavierka = false;
  };
  static bool Vymaz(int nCislo, const TVymaz& hooks);

  // A save is running: its own edits of the header are no user's edits.
  bool Ukladanie() const { return bUkladanie; }

  // The register row's version and year; bLock takes the row lock of the save.
  qint64 ReadTS(bool bLock, int* pRok = nullptr) const;
  // Has another user changed the register row since the record had version nTS, when
  // it now has version nPrecitana? Never while the row is this transaction's own: a
  // save inside a longer transaction leaves nTS as it was and learns the new version
  // with the commit, and until then the row stays locked for the transaction.
  bool ZmenilIny(qint64 nPrecitana) const;
  // Runs fBody in a nested transaction of the data module (RunInTransaction), where a
  // veto (EAbort) fails it as any other exception does: nothing of it is committed.
  static bool Transakcia(const QString& sContext, const std::function<void()>& fBody);

  // The form that shows the record, or none: its hooks follow the record's own.
  TSYS_ZaznamPohlad* pPohlad = nullptr;

protected:
  // The record's own hooks, run before the view's of the same name, except
  // FKontrola, which follows the view's check of what was typed. What each is for,
  // TSYS_ZaznamPohlad says.
  virtual bool FCanEdit(bool bPolozka);
  virtual bool FKontrola() { return true; }
  virtual bool FBeforeUpdate() { return true; }
  virtual bool FAfterUpdate() { return true; }
  virtual bool FAfterCommit() { return true; }
  virtual bool FBeforeReset() { return true; }
  virtual bool FAfterReset() { return true; }
  virtual bool FAfterRetrieve() { return true; }
  virtual bool FBeforeDelete(int nCislo) {
    (void)nCislo;
    return true;
  }
  virtual bool FBeforeDeleteInTrans(int nCislo) {
    (void)nCislo;
    return true;
  }
  virtual bool FAfterDelete() { return true; }

  // The record's details saved with its header (a document's lines): written in the
  // save's transaction after the register row, before FBeforeUpdate; made the new
  // base after the commit, before FAfterCommit; put back after a failed save
  // (bCommitFailed: the commit failed and the values stay for another try).
  virtual void WriteDetail(bool bKontrola) { (void)bKontrola; }
  // At the end of a save's writes in a transaction of its own: the details may ask
  // for reads that travel with the commit (TSYS_Connection::ReadAtCommit) for
  // CommitDetail; zije has expired when the record is gone before the answer.
  virtual void ReadDetailAtCommit(TSYS_Connection& c, const std::weak_ptr<bool>& zije) {
    (void)c, (void)zije;
  }
  virtual void CommitDetail() {}
  // What a load of record npCS reads after its header (its folder and version, a
  // document's lines): asked ahead, they travel with the header's read.
  virtual QList<TSYS_Connection::TRead> CitaniaNacitania(int npCS) const;
  // How many records numbered by their folder the save writes besides the register
  // row (a VAT record per line): their numbers are reserved in one trip with the
  // record's own, so that no insert waits for its number.
  virtual int CislovaneZapisy() const { return 0; }
  virtual void UndoDetail(bool bCommitFailed) { (void)bCommitFailed; }

  // A check's refusal: reports sText and tells the view the field to correct (sPole,
  // as TSYS_ZaznamPohlad::FOdmietnutePole says); false.
  bool Odmietni(const QString& sText, const QString& sPole);

private:
  // The framework's own work at a hook, run before the record's hook of that name
  // and the view's (an accounting document's state "Z" and its VAT records): the
  // framework's document classes override these, final, so that a module's record
  // overrides only the hooks and never calls a base.
  virtual bool RamecAfterReset() { return true; }
  virtual bool RamecBeforeUpdate() { return true; }

  // The first field the description requires that is empty is refused with its
  // message; false then.
  bool Vyplneny();
  // The framework's step (when there is one), the record's hook and then the view's:
  // false as soon as one refuses.
  bool Hook(bool (TSYS_Zaznam::*fZaznam)(), bool (TSYS_ZaznamPohlad::*fPohlad)(),
            bool (TSYS_Zaznam::*fRamec)() = nullptr);
  qint64 SaveInTransaction(bool bKontrola, const QString& sRokZapisu, const QString& sOp);
  // After a failed save (its transaction has ended).
  void UndoFailedSave(bool bCommitFailed, const QString& sOldMode, int nOldCislo);

  bool bUkladanie = false;
  // The connection's transaction that wrote the register row and reads its version
  // with its commit (0: none); the commit's answer reaches the record only while it lives.
  quint64 nTransakciaZapisu = 0;
  std::shared_ptr<bool> pZije = std::make_shared<bool>(true);

public:
  // Deletes records aCisla of the record's class as FDelete deletes one, all in one
  // transaction and in few trips whatever their number: each record's FBeforeDelete,
  // then in the transaction each one's FBeforeDeleteInTrans, the references of all
  // of them asked at once, the closed period of each in a shown record, their
  // register rows in one statement and their class tables' rows in statements that
  // travel with the next one;
  // FAfterDelete once per record. All or none go; false after a reported failure.
  bool FDelete(const QList<int>& aCisla);
  static bool Vymaz(const QList<int>& aCisla, const TVymaz& hooks);

  // ---- the save's own reads in its first trip
protected:
  // Reads a save in a transaction of its own asks inside it whatever its hooks
  // decide, with the row locks they take (a document's first VAT record, which a
  // line's closed-period check locks): they travel in the save's first trip right
  // behind the folder's lock, in the order the save would lock them anyway, and the
  // hook's read of the same statement and parameters takes the answer there.
  virtual QList<TSYS_Connection::TRead> CitaniaUlozenia() const { return {}; }
  // One more such read, of any number of rows, that goes in the statement which locks
  // the stored record right behind that lock, where the save has one (else it goes
  // with CitaniaUlozenia): rows the save locks for an update for what its hooks do
  // after it writes (a shown invoice's waiting payments, which it pairs).
  virtual std::optional<TSYS_Connection::TRead> CitanieSoZaznamom() const { return std::nullopt; }

  // ---- records a run loads many of
public:
  // What FRetrieve(npCS) reads (its header, then CitaniaNacitania): a run that loads
  // many records asks them all ahead (TSYS_Connection::ReadAhead) before it loads the
  // first, and each load then takes its answers without a trip of its own.
  QList<TSYS_Connection::TRead> CitaniaFRetrieve(int npCS) const;

private:
  // The read of the header of record npCS, as the header's dataset reads it.
  TSYS_Connection::TRead CitanieHlavicky(int npCS) const;

  // ---- the folders of the save's numbered records locked in its first trip
protected:
  // The folders the records CislovaneZapisy counts are numbered in (a line's VAT
  // record's): a save in a transaction of its own locks each and reads its next code
  // in its first trip, behind its own reads, so that those records' saves send no
  // trip of their own before their writes.
  virtual QList<int> ZlozkyCislovanychZapisov() const { return {}; }

private:
  // Those folders' reads for the first trip (TSYS_ZlozkaZapisu::CitaniaCislovania).
  QList<TSYS_Connection::TRead> CitaniaZloziekZapisov(TSYS_Connection& c) const;
  // After the trip, what they read held for the transaction.
  void DrzZlozkyZapisov(TSYS_Connection& c, const QList<TSYS_Connection::TRead>& aCitania) const;

  // ---- the register row's version read with the save's last read
protected:
  // A column giving the register row's version (kolmar_verzia) of the record whose
  // number is parameter :sParameter, for a read of the save's writes after the
  // register's write (a document's line check).
  static QString VerziaStlpec(const QString& sParameter);
  // That column's value, read in the running save: while the session writes the
  // register no more, the save in a transaction of its own takes it as the row's new
  // version instead of reading it with its commit.
  void VerziaPrecitana(const QVariant& v);

private:
  bool VerziaPlati(TSYS_Connection& c) const;
  struct TVerziaZapisu {
    quint64 nTransakcia = 0, nZapis = 0; // the transaction, and its writes of the register then
    qint64 nTS = 0;
  };
  std::optional<TVerziaZapisu> verziaZapisu;

  // ---- the classes of the records the saves write, read when the record is made
protected:
  // The classes whose records the record's saves make (a document line's VAT record):
  // their catalogue rows and header tables' columns are read when the record is made
  // (Vytvor), with its own tables' columns, not by its first save.
  virtual QList<int> TriedyZapisov() const { return {}; }

private:
  void VopredTriedyZapisov() const;
  void NacitajTriedyZapisov() const;

  // ---- the headers' columns of the records a save writes, read in its first trip
protected:
  // The records of TriedyZapisov a save writes besides its own, each started by FReset
  // in it (a line's VAT record): the record's reset asks ahead the header columns of
  // those whose header has not learned them in the session yet, and a save in a
  // transaction of its own that numbers some (CislovaneZapisy) reads in its first trip
  // those still unknown, so that their resets need no trip of their own.
  virtual QList<TSYS_Zaznam*> ZaznamyZapisov() { return {}; }

private:
  // The read of FReset's new header that gives its columns; none while it knows them.
  std::optional<TSYS_Connection::TRead> CitanieStlpcov() const;

  // ---- what the save's own reads answer besides
protected:
  // The reads that the save's own reads aVlastne (CitaniaUlozenia) answer besides
  // their own (a document line's closed-period check brings its year's parameters):
  // the saves before asked them, but this one does not ask them ahead in vain.
  virtual QList<TSYS_Connection::TRead> CitaniaZodpovedane(const QList<TSYS_Connection::TRead>& aVlastne) const {
    (void)aVlastne;
    return {};
  }

  // ---- the headers' columns of the records a save writes, learned by the reset
private:
  // The records of ZaznamyZapisov whose header has not learned its columns, each with
  // the read that gives them (CitanieStlpcov).
  QList<std::pair<TSYS_Zaznam*, TSYS_Connection::TRead>> CitaniaStlpcovZapisov();
  // FReset asks ahead the header columns of the records of ZaznamyZapisov
  // whose header has not learned them in the session, so that they travel with the
  // reset's trips and the first save of the new record asks them no more.
  QList<std::pair<TSYS_Zaznam*, TSYS_Connection::TRead>> StlpceZapisovVopred();
  // At the reset's end, those that came taken; the others the save reads.
  static void PrevezmiStlpceZapisov(TSYS_Connection& c, const QList<std::pair<TSYS_Zaznam*, TSYS_Connection::TRead>>& a);
};

// The record classes, by the name of the class's form in the catalogue
// (ksz.triedy.trieda_form): a class whose records code writes has one, and its form
// shows a record of it.
using TSYS_ZaznamRegistry = TSYS_ClassRegistry<TSYS_Zaznam>;

// Registers TClass as the record of the classes whose form is TForm. A form has one
// record class, one record class may serve several forms.
#define KOLMAR_REGISTER_ZAZNAM(TForm, TClass)                                                                  \
  static const bool bZaznam_##TForm = TSYS_ClassRegistry<TSYS_Zaznam>::Instance().Register(                   \
      QStringLiteral(#TForm), [] { return std::unique_ptr<TSYS_Zaznam>(new TClass()); })

// Registers the record of the classes whose form is TForm as a record of no hooks of
// its own, described by fPopis(): a code list whose form adds only its editors.
#define KOLMAR_REGISTER_ZAZNAM_POPIS(TForm, fPopis)                                                            \
  static const bool bZaznam_##TForm = TSYS_ClassRegistry<TSYS_Zaznam>::Instance().Register(                   \
      QStringLiteral(#TForm), [] {                                                                             \
        auto p = std::make_unique<TSYS_Zaznam>();                                                              \
        p->Popis = fPopis();                                                                                   \
        return p;                                                                                              \
      })

// A record of class nTrieda, not shown, with its class number set and its
// statements built; null when the class's form has no record class. Raises EKolmar
// when the class is missing.
std::unique_ptr<TSYS_Zaznam> NajdiTriedaZaznam(int nTrieda);
// The same, raising EKolmar also when the class has no record class.
std::unique_ptr<TSYS_Zaznam> CreateTriedaZaznam(int nTrieda);
