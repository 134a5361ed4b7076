#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

class TMZD_ZakladneZaznam;

// The record form of an employee (class 902): his personal data, address and
// documents; the display name is composed from the name fields as they are left,
// the birth number's first half from the date of birth and the sex. What every
// saved employee must meet, and the records a new one gets, his record
// (TMZD_ZakladneZaznam) does.
class TMZD_ZakladneForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TMZD_ZakladneForm();

  // Leaving the first name, the surname or the title composes the display name.
  void DBMenoExit();
  // Another sex clears the birth data and the marital status, which depend on it.
  void DBPohlavieChange();
  // Leaving the date of birth (or a date of the deductible item) derives the birth
  // number's first half.
  void DBDatum_narExit();

private:
  TMZD_ZakladneZaznam& Zamestnanec();
  bool Upravuje() const; // the header is being inserted or edited
};
