#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

class TSYS_ButtonEdit;
class TSYS_DBComboBox;
class TSYS_DBEdit;

// The record form of VAT working papers (class 61), caption "Podklady pre DPH",
// which shows its record TUCT_PodkladyDPHZaznam: the return's number and text, its
// kind, month or quarter, year and months covered, the dates of creation, of the
// last change and of the payments counted (read-only); the lines in the order of
// the computation, with the claimed parts as amounts.
class TUCT_PodkladyDPHForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TUCT_PodkladyDPHForm();

  void VFocus() override;
  void VFocusPolozka() override;

  TSYS_DBComboBox *DBDruh = nullptr, *DBMesiac = nullptr, *DBStvrtrok = nullptr;
  TSYS_DBEdit* DBRok = nullptr;
  TSYS_ButtonEdit* DBPrv_doklad = nullptr;
};
