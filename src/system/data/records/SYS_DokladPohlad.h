#pragma once

class QString;

// What shows a document (its form) and takes part in the work on its lines: the
// line hooks a document form's descendants override. The document record runs its
// own hook of each name first and then the view's (FKontrolaPolozka the other way
// round, as TSYS_ZaznamPohlad's FKontrola), so that what a document needs wherever
// it is saved lives in the record, and what only a shown form needs in the form.
class TSYS_DokladPohlad {
public:
  virtual ~TSYS_DokladPohlad() = default;

  // The number of the line a new line of record n gets (TSYS_DokladZaznam says
  // which): a number is one answer, not a check, so the view gives it in place of
  // the record, and a document form asks its record unless a descendant numbers
  // otherwise. 0 after a reported failure.
  virtual int FGetNextRiadok(int n) = 0;
  // The running save is followed at once by a new line (a form's Ctrl+N): the new
  // line's number is read with the save's commit, in its trip, not in one after it.
  virtual bool FRiadokPoUlozeni() const { return false; }
  // In the save's transaction, after the lines were written: may line number r of
  // record n stay.
  virtual bool FKontrolaRiadok(int n, int r) {
    (void)n, (void)r;
    return true;
  }
  virtual bool FBeforeResetPolozka() { return true; }         // may a new line be started
  virtual bool FAfterResetPolozka() { return true; }          // defaults of a new line
  virtual bool FAfterRetrievePolozka() { return true; }       // after the lines were loaded
  virtual bool FBeforeDeletePolozka() { return true; }        // may the current line go (a checked delete)
  virtual bool FBeforeDeletePolozkaInTrans() { return true; } // in the delete's transaction, before the line goes
  virtual bool FAfterDeletePolozka() { return true; }         // header in edit: recompute totals
  virtual bool FAfterDeletePolozkaUpdate() { return true; }   // after the header was written
  virtual bool FKontrolaPolozka() { return true; }            // validation of the edited line
  virtual bool FBeforeUpdatePolozka() { return true; }        // in the save, before the line is written
  // The record's check refused the edited line over its field sPole (named as the
  // form binds it): the form focuses its editor.
  virtual void FOdmietnutaPolozka(const QString& sPole) { (void)sPole; }
};
