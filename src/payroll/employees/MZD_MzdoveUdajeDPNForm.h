#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "payroll/employees/MZD_MzdoveUdajeDialog.h"

class QPushButton;

// "Náhrady pri DPN": the employer's sick-pay base of the wage-data form's current
// line, edited in place: the decisive period, its calendar days and sum of
// assessment bases, and from them the monthly base, the daily base and the two
// tariffs, each written on the user's Yes; what it changes is stored with the
// wage-data record. OK marks the base as set by hand, "Zruš" puts the line's stored
// values back.
class TMZD_MzdoveUdajeDPNForm : public TMZD_MzdoveUdajeDialog {
  Q_OBJECT
public:
  TMZD_MzdoveUdajeDPNForm(TSYS_DataSet& polozka, TSYS_DataSet& hlavicka, QWidget* pParent = nullptr);

  void btnOd_dpnClick();
  void btnDo_dpnClick();
  void btnPocet_dniClick();
  void btnVym_zaklClick();
  void btnMes_zaklClick();
  void btnDen_zaklClick();
  void btnOkClick();
  void btnZrusClick();

  QPushButton *btnOd_dpn = nullptr, *btnDo_dpn = nullptr, *btnPocet_dni = nullptr, *btnVym_zakl = nullptr,
              *btnMes_zakl = nullptr, *btnDen_zakl = nullptr, *btnOk = nullptr, *btnZrus = nullptr;

private:
  // The days and bases are there; else the refusal is told and false.
  bool Vyplnene();
  QDate ZacPPV() const;
  // The sum of sVyraz over the line's contract's computed pay in the period (its
  // months as year, month and the period's first day); false after the failure
  // was told.
  bool Sucet(const QString& sVyraz, Currency& nSucet);

};
