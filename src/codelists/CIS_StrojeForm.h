#pragma once
#include "codelists/CIS_ZoznamForm.h"

// The record form of a machine (class 18), the analytic dimension stroj of
// postings. A machine made from a fixed-asset card keeps its code, name, unit and
// activity from the card.
class TCIS_StrojeForm : public TCIS_ZoznamForm {
  Q_OBJECT
public:
  TCIS_StrojeForm();

  bool FAfterReset() override;
  bool FRezim(const QString& sRezim) override;

private:
  QList<QWidget*> aZKarty; // the editors of what the asset card decides
};
