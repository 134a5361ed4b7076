#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

class TCES_VozidloZaznam;

// The record form of a vehicle (TCES_VozidloZaznam says what it is). The rate per
// kilometre follows the consumption, the fuel price, the flat rate and the kind as
// they are left; the flat rate is typed only for an "AUV". The menu tree shows the
// folder the save creates or renames.
class TCES_VozidloForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCES_VozidloForm();

  bool FRezim(const QString& sRezim) override;
  bool FAfterCommit() override;
  void VFocus() override;

  // Leaving the consumption, the fuel price or the flat rate.
  void DBCenaExit();
  // The kind chosen.
  void DBKod_autaChange();

  TSYS_DBEdit *DBPausal = nullptr, *DBOdchod = nullptr, *DBSpotreba = nullptr, *DBCena = nullptr;
  QWidget* DBKod_auta = nullptr;

private:
  TCES_VozidloZaznam& Vozidlo();
  bool Upravuje() const;
};
