#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The record form of a building classification code (class 502).
class TMAJ_StavbyForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TMAJ_StavbyForm();

protected:
  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;
};
