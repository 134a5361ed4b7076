#pragma once
#include "assets/cards/MAJ_KlasifikaciaForm.h"

class TMAJ_KpZaznam;

// The record form of a production classification code (class 501). On a new code,
// leaving the item completes it from the items typed before (DBPolozkaExit) and
// leaving the code tells an incomplete one (DBReferExit).
class TMAJ_KpForm : public TMAJ_KlasifikaciaForm {
  Q_OBJECT
public:
  TMAJ_KpForm();

  void DBPolozkaExit();
  void DBReferExit();

protected:
  void VFocus() override;

private:
  bool Vklada() const;
  TMAJ_KpZaznam& Kp();
  TSYS_DBEdit* DBPolozka = nullptr;
};
