#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

class TSYS_DBDateEdit;
class TSYS_DBEdit;

// The record form of an item of low-value assets (TUCT_JUKratkoZaznam): a new item
// is put into use, a saved one retired, with the reason. Its overview
// (TUCT_JUKratkoPrehlad) lists the items in use at some time of the working year.
class TUCT_JUKratkoForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TUCT_JUKratkoForm();
  bool FRezim(const QString& sRezim) override;

  TSYS_DBDateEdit *DBDatzar = nullptr, *DBDatvyr = nullptr;
  TSYS_DBEdit* DBDovod = nullptr;
};
