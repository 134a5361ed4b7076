#pragma once

class QString;

// What shows a record (its form) and takes part in its load, reset and save: the
// hooks a record form's descendants override. The record runs its own hook of
// each name first and then the view's (FKontrola the other way round: the form
// checks what was typed, then the record what it needs), so that what a record needs wherever it is
// saved lives in the record, and what only a shown form needs (the focus on the
// refused editor, the lines edited in it) in the form. The framework's own checks
// run before any of these hooks, so an override never calls the base: every base
// hook here does nothing.
class TSYS_ZaznamPohlad {
public:
  virtual ~TSYS_ZaznamPohlad() = default;

  // May the header (bPolozka false) or a line be edited; asked in shown records only.
  virtual bool FCanEdit(bool bPolozka) {
    (void)bPolozka;
    return true;
  }
  // The framework's checks of what the view shows (its required editors, a record
  // written only by code), before FKontrola; not a hook for descendants.
  virtual bool KontrolaRamca() { return true; }
  virtual bool FKontrola() { return true; }      // validation before the save transaction
  virtual bool FBeforeUpdate() { return true; }  // in the save, before the header is written
  virtual bool FAfterUpdate() { return true; }   // in the save, after the header was written
  virtual bool FAfterCommit() { return true; }   // after the commit
  virtual bool FBeforeReset() { return true; }   // may a new record be started
  virtual bool FAfterReset() { return true; }    // defaults of the new record
  virtual bool FAfterRetrieve() { return true; } // after a load
  // The header's state changed (browse, edit, insert, closed); the record's sMode
  // tells the new one already.
  virtual void FStavZmeneny() {}
  // Another record is shown now: loaded (whatever FAfterRetrieve said) or started.
  virtual void FZaznamZobrazeny() {}
  // The record's own check refused the save over field sPole (the field to correct,
  // named as the form binds it: "ucet_refer" for a lookup): the form focuses its editor.
  virtual void FOdmietnutePole(const QString& sPole) { (void)sPole; }
};
