#pragma once
#include "codelists/money/CIS_PenaznyUcetZaznam.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <memory>

class TSYS_ButtonEdit;

// The record form of an own bank account or a cash desk (TCIS_PenaznyUcetZaznam
// says what they share); the menu tree shows the folder its save creates or
// renames.
class TCIS_PenaznyUcetForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  explicit TCIS_PenaznyUcetForm(std::unique_ptr<TCIS_PenaznyUcetZaznam> pUcet);

  bool BeforeCiselnik(const QString& sField) override;
  // Single-entry books name no ledger account.
  bool FRezim(const QString& sRezim) override;
  // The menu tree is told once the folder's change is committed.
  bool FAfterCommit() override;

protected:
  TCIS_PenaznyUcetZaznam& Ucet() { return static_cast<TCIS_PenaznyUcetZaznam&>(Zaznam()); }

  TSYS_ButtonEdit *DBMena = nullptr, *DBUcet = nullptr;
  TSYS_DBEdit* DBDatum = nullptr;
};
