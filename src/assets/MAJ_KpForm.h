#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

class TMAJ_KpZaznam;

// The record form of a production classification code (class 501). On a new code,
// leaving the item completes it from the items typed before (DBPolozkaExit) and
// leaving the code tells an incomplete one (DBReferExit).
class TMAJ_KpForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TMAJ_KpForm();

  void DBPolozkaExit();
  void DBReferExit();

protected:
  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;
  void VFocus() override;

private:
  bool Vklada() const;
  TMAJ_KpZaznam& Kp();
  TSYS_DBEdit* DBPolozka = nullptr;
};
