#pragma once
#include "system/ui/forms/SYS_BaseForm.h"

class TSYS_DataSet;

// A dialog of the wage-data form that edits the form's current line in place (with
// its header beside it): what it changes is stored when the wage-data record is
// saved. A calculator's value puts the line into edit mode.
class TMZD_MzdoveUdajeDialog : public TSYS_BaseForm {
  Q_OBJECT
public:
  TMZD_MzdoveUdajeDialog(TSYS_DataSet& polozka, TSYS_DataSet& hlavicka, QWidget* pParent);

protected:
  // The line in edit mode, unless it already is.
  void Uprav();

  TSYS_DataSet& polozka;
  TSYS_DataSet& hlavicka;
};
