#pragma once
#include "money/settlements/UCT_VyrovnanieForm.h"

class TUCT_MimoZaznam;

// What tells an extraordinary payment document's form from a collection one's.
struct TMimoDruh {
  const char* sObjekt; // the form's component name
  const char* sNazov;  // caption
  int nTrieda;         // the documents' class, which tells their record the kind
};

// The record form of an extraordinary collection document (class 42), which shows
// its record TUCT_MimoZaznam: beside the settlement header and the paired invoice
// (TUCT_VyrovnanieForm), a line's contra account, by a posting template (ordinary
// ones only; its first row fills account, unit and activity) or directly: an
// analytic account, a unit and an activity allowed for the unit.
class TUCT_MimoInkForm : public TUCT_VyrovnanieForm {
  Q_OBJECT
public:
  TUCT_MimoInkForm();

  TUCT_MimoZaznam& Mimo();

  void AfterCiselnik(const QString& sField, int nCS) override;
  bool FRezimPolozka(const QString& sRezim) override;
  void VFocusPolozka() override;

  TSYS_ButtonEdit *DBKontacia_refer = nullptr, *DBUcet_refer = nullptr, *DBUtvar_refer = nullptr,
                  *DBOkruh_refer = nullptr;

protected:
  explicit TUCT_MimoInkForm(const TMimoDruh& druh);
  bool PlatiPohladavku() override;
};
