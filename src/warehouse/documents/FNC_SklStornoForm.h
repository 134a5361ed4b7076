#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QCheckBox;
class TSYS_DBDateEdit;

// The dialog of the reversal of stock documents (functions 96 and 97): the date of
// the reversal documents and whether they are realised at once. A year not open for
// stock refuses the function before the dialog shows.
class TFNC_SklStornoForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_SklStornoForm();
  bool FInit(const QList<int>& aSubjekty) override;
  bool FBeforeOK() override;

  QDate Datum() const;
  bool Realizovat() const;

  TSYS_DBDateEdit* DBDatum = nullptr;
  QCheckBox* chkRealizovat = nullptr;
};
