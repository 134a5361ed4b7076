#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

class TSYS_DBCheckBox;

// The record form of a movement kind (class 504): the sale can be ticked only for a
// retirement, and a type changed away from it takes the sale back.
class TMAJ_PohybyForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TMAJ_PohybyForm();

  bool FRezim(const QString& sRezim) override;
  void DBTypChange();

private:
  bool JeVyradenie() const;
  TSYS_DBCheckBox* DBPredaj = nullptr;
};
