#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

class QPushButton;
class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;
class TSYS_DBCheckBox;
class TSYS_DBComboBox;
class TSYS_DBDateEdit;
class TSYS_DBEdit;
class TMZD_MzdoveUdajeZaznam;

// "Mzdové údaje": the record form of an employee's wage data (class 922), which
// shows its record TMZD_MzdoveUdajeZaznam: the insurers, the supplementary pension
// saving, the pension state, invalidity, payment method with the wage account and
// the pay point above; one line per contract below, with its wages, standing
// advance and vacation. Records and lines come with employees and contracts: the
// form creates and deletes neither. What the form adds: which editors may be
// changed in the record's state, the consequences of the picks, and the buttons to
// the standing incomes and deductions of the payroll month.
class TMZD_MzdoveUdajeForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TMZD_MzdoveUdajeForm();

  TMZD_MzdoveUdajeZaznam& MzdoveUdaje();

  void FormCreate() override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;
  bool FRezim(const QString& sRezim) override;
  void FZaznamZobrazeny() override;
  bool FRezimPolozka(const QString& sRezim) override;
  void VFocus() override;
  void VFocusPolozka() override;

  // The standing record of the payroll month in its own form, shown modally.
  void btnPrijmyClick();
  void btnZrazkyClick();
  void DBPobera_dochodokClick();

  TSYS_ButtonEdit *DBZdr_poist_refer = nullptr, *DBDochod_poist_refer = nullptr;
  TSYS_DBEdit* DBDds_cislo_zmluvy = nullptr;
  TSYS_DBComboBox *DBPre_prac = nullptr, *DBPre_podnik = nullptr;
  TSYS_DBCalcEdit *DBPre_prac_suma = nullptr, *DBPre_podnik_suma = nullptr;
  TSYS_DBCheckBox *DBPobera_dochodok = nullptr, *DBPocitat_mzdu = nullptr;
  TSYS_DBDateEdit* DBDochodok_datum = nullptr;
  TSYS_DBCalcEdit* DBMesacna_mzda = nullptr;
  QPushButton *btnFondy = nullptr, *btnNahrady = nullptr, *btnDPN = nullptr, *btnPrijmy = nullptr,
              *btnZrazky = nullptr;

private:
  // The employee's standing incomes or deductions of the payroll month: the class,
  // how its record is found, the button that shows whether it has lines, the
  // refusal when the month has none (it is closed), the failure to open it.
  struct TPravidelny {
    int nTrieda;
    int (TMZD_MzdoveUdajeZaznam::*fNajdi)(bool bPolozky);
    QPushButton* pTlacidlo;
    const char *sZatvoreny, *sChyba;
  };
  // Opens that record in its class's form, modally.
  void OtvorPravidelny(const TPravidelny& p);
  bool Upravuje() const; // the header is being inserted or edited
  // The pension date for a pensioner, the saving's contract and contributions with a
  // saving company, none of them in a new record; the deductions button pressed
  // while the month has standing deductions.
  void NastavEditory(bool bNovy);

public:
  // The sick-pay base of the current line in its dialog, shown modally.
  void btnDPNClick();
  // The manual fund switches and the averages for compensations of the current line
  // in their dialogs, shown modally.
  void btnFondyClick();
  void btnNahradyClick();
};
