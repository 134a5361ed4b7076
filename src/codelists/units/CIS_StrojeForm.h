#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

class TSYS_ButtonEdit;

// The record form of a machine (class 18), the analytic dimension stroj of
// postings. A machine made from a fixed-asset card keeps its code, name, unit and
// activity from the card.
class TCIS_StrojeForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_StrojeForm();

  bool FRezim(const QString& sRezim) override;

private:
  // With the code and the name, the editors of what the asset card decides.
  TSYS_ButtonEdit *DBUtvar = nullptr, *DBUtvarNazov = nullptr, *DBOkruh = nullptr, *DBOkruhNazov = nullptr;
};
