#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

// The tax bonus granted for one child in the months of a year (class 903): the
// payroll computation writes these records through their record; shown, the form
// shows no data, only that the class's data are not to be viewed directly.
class TMZD_DanBonForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TMZD_DanBonForm();
  // The record as the computation writes it: the employee, the child's line of his
  // children record, the amounts of months 1 to 12.
  static TSYS_ZaznamPopis PopisTriedy();
  static inline const QString sUpozornenie = QStringLiteral("Priame prezeranie dát triedy nie je povolené !");

  void FormCreate() override;
};
