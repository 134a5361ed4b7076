#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The bank accounts of the working year's employees not removed in it or before,
// one row per employee with his net-pay account "M1", by personal number. Records
// are made by code only, so neither a new record nor a deletion is started here.
class TMZD_UctyPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TMZD_UctyPrehlad();

  QString FGetFilter() override;
  QString FGetDataField() override { return QStringLiteral("pracovnik_refer"); }

  // The condition of the payroll's lists over table sTabulka's employee (pracovnik):
  // he is in the register of the working year or before and not removed in it or before.
  static QString FilterZamestnanca(const QString& sTabulka);
  // The condition over table sTabulka's employee: he has a contract line not ended,
  // or ended in the working year no earlier than payroll month nMesiac.
  static QString FilterNeukoncenaZmluva(const QString& sTabulka, int nMesiac);
};
