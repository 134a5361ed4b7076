#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

#include <memory>

// The record form of a table that only the module's functions fill: it shows a row
// and offers neither a new record nor a copy; its record refuses a save from it.
class TMAJ_OdvodenyForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  void FormCreate() override;

protected:
  explicit TMAJ_OdvodenyForm(std::unique_ptr<TSYS_Zaznam> pZaznam) : TSYS_SubjektForm(nullptr, std::move(pZaznam)) {}
};
