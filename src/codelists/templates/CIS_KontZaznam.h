#pragma once
#include "system/data/records/SYS_DokladZaznam.h"

// A posting template (class 17): its type (cost, revenue or both) and its lines,
// each an analytic account with its unit, activity and machine. A special template
// gives every line a fixed amount, an ordinary one none; the whole template is
// checked in the save that writes its lines.
class TCIS_KontZaznam : public TSYS_DokladZaznam {
public:
  TCIS_KontZaznam();
  // The posting template's header, as the record and its form read it.
  static TSYS_ZaznamPopis PopisTriedy();
  // The header as the overview lists it, ordered by code: the type as its text and
  // the account, unit and activity of the template's first line, which the record
  // itself does not read.
  static TSYS_ZaznamPopis PopisZoznamu();

protected:
  bool FAfterReset() override;
  bool FAfterResetPolozka() override;
  bool FKontrolaPolozka() override;
  bool FAfterUpdate() override;

private:
  bool JeSpecialna() const;
  bool KontrolaAnalytiky();
  // Amounts of the written lines against the kind of template; raises EKolmar on a
  // database error.
  bool KontrolaRiadkov();
};
