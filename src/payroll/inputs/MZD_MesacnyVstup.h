#pragma once
#include "system/data/records/SYS_DokladZaznam.h"

// An employee's input of one payroll month that is kept with lines: his sick leave,
// gross wages and standing incomes, deductions and irregular incomes. A record of a
// month before the payroll month is closed (each class tells it from what it holds):
// it is not edited, and its lines are neither added nor deleted. Every save and every
// deleted line marks the employee's pay to be computed again; a failure to mark it
// does not stop the save.
class TMZD_MesacnyVstup : public TSYS_DokladZaznam {
public:
  virtual bool Uzavrety() const = 0;

protected:
  // sVstup names the input in the refusals of a new line ("hrubej mzdy").
  // bVymazanieAkoOprava: the deletion of a closed record's line is refused with the
  // text of a refused edit, as the sick leave's record has always said it.
  explicit TMZD_MesacnyVstup(const char* sVstup, bool bVymazanieAkoOprava = false);

  bool FCanEdit(bool bPolozka) override;
  bool FBeforeUpdate() override;
  bool FBeforeDeletePolozka() override;
  bool FAfterDeletePolozka() override;

  int Pracovnik() const { return int(Hlavicka.FieldByName("pracovnik").AsInteger()); }
  // What a class's FBeforeResetPolozka asks first: false after the refusal of a new
  // line of a closed record.
  bool NovyRiadokPovoleny();
  // The refusal of a new line of a contract whose pay is not computed; false.
  bool OdmietniNepocitanuZmluvu() const;
  // The refusal of a deletion in a closed record; false.
  static bool OdmietniVymazanie();
  // The text of the refusal of a closed record's edit.
  static QString ZakazOpravy();

private:
  const char* sVstup;
  bool bVymazanieAkoOprava;
};
