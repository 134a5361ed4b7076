#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

#include <QList>

class QAbstractButton;
class QToolButton;

// The dialog of the payroll calendar's setting (function 70, "Nastavenie
// kalendára"): the working year as twelve month grids of day buttons. Browsing
// after it opens; "&Oprav" lets the weekdays of the open months be toggled between
// working day and holiday (weekends and the months before the payroll month stay
// locked), "&Únik" drops the marks, "&Štandard" restores a year that lacks its
// months and drops the marks, "&Ulož" closes with OK for the function to store the
// marked days, "&Skonči" closes without storing. Each close makes the calendar be
// read again.
class TFNC_MzdKalendarForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_MzdKalendarForm();
  bool FInit(const QList<int>& aSubjekty) override;

  // A day marked: it becomes a holiday (nZnacka 1) or a working day again (-1).
  struct TZmena {
    int nMesiac, nDen, nZnacka;
  };
  QList<TZmena> Zmeny() const;
  // The day button of day nDen of month nMesiac (null for a day the month lacks).
  QToolButton* Den(int nMesiac, int nDen) const;

  QPushButton *btnUloz = nullptr, *btnUnik = nullptr, *btnStandard = nullptr, *btnOprav = nullptr,
              *btnSkonci = nullptr;

protected:
  void done(int nVysledok) override;

private:
  // The day buttons of the working year from its stored calendar.
  void NacitajKalendar();
  void ZrusKalendar();
  void Rezim(bool bOprava);
  void MyClick(QToolButton* pDen);
  void btnUnikClick();
  void btnStandardClick();

  QList<QToolButton*> aDni;
};
