#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

#include <memory>

// A record form of a classification code (production or building): the chosen tax
// depreciation group shows its period beside it, and a cleared group clears it.
class TMAJ_KlasifikaciaForm : public TSYS_SubjektForm {
  Q_OBJECT
protected:
  explicit TMAJ_KlasifikaciaForm(std::unique_ptr<TSYS_Zaznam> pZaznam)
      : TSYS_SubjektForm(nullptr, std::move(pZaznam)) {}
  // The group box "  Daňové údaje  " with the group's lookup and its period (read
  // only), below the rows laid out so far on pStrana.
  void SkupinaDanovychUdajov(QWidget* pStrana);
  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;
};
