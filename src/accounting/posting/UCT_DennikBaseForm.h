#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of a line of a journal. Journal lines are made only by posting,
// through their records: a user may look at a line but never create, copy or save
// one.
class TUCT_DennikBaseForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  // pZaznam: the record of the journal the form shows.
  explicit TUCT_DennikBaseForm(std::unique_ptr<TSYS_Zaznam> pZaznam);
  void FormCreate() override;
  bool FKontrola() override;
};
