#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "payroll/employees/MZD_MzdoveUdajeDialog.h"

class QPushButton;

// "Pracovné náhrady": the averages for compensations of the wage-data form's
// current line, edited in place: the decisive periods of the usual and of the other
// income, their bases, days and hours worked summed from the contract's results of
// the period, and the average hourly earnings from them, each written on the user's
// Yes; what it changes is stored with the wage-data record.
class TMZD_MzdoveUdajeNahradyForm : public TMZD_MzdoveUdajeDialog {
  Q_OBJECT
public:
  TMZD_MzdoveUdajeNahradyForm(TSYS_DataSet& polozka, TSYS_DataSet& hlavicka, QWidget* pParent = nullptr);

  void btnOb_ZakladClick();
  void btnOb_dniClick();
  void btnOb_hodinyClick();
  void btnOs_zakladClick();
  void btnOs_dniClick();
  void btnOs_hodinyClick();
  void btnPriem_hod_mzdaClick();

  QPushButton *btnOb_Zaklad = nullptr, *btnOb_dni = nullptr, *btnOb_hodiny = nullptr, *btnOs_zaklad = nullptr,
              *btnOs_dni = nullptr, *btnOs_hodiny = nullptr, *btnPriem_hod_mzda = nullptr, *btnOk = nullptr;

  // One calculator: the contract results' column summed, the period's income ("ob"
  // usual, "os" other), what the question says before the value, whether the value
  // is an amount (two decimals and the currency) or a count (one decimal), and the
  // line's field written.
  struct TKalkulacka {
    const char* sStlpec;
    const char* sObdobie;
    const char* sText;
    bool bSuma;
    const char* sPole;
  };

private:
  void Spocitaj(const TKalkulacka& k);

};
