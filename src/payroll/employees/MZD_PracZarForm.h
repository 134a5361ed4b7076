#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

class TMZD_PracZarZaznam;
class TSYS_ButtonEdit;
class TSYS_DBCalcEdit;
class TSYS_DBCheckBox;
class TSYS_DBComboBox;
class TSYS_DBDateEdit;
class TSYS_DBEdit;

// The record form of an employee's contracts (class 924, "Pracovné zaradenie"): the
// employee above, read-only; his contracts as lines. Which of a line's editors the
// clerk may change follows its kind, its switches and its dates; what a saved line
// must meet and what its save and deletion do besides, its record
// (TMZD_PracZarZaznam) does. The records come and go with the employees: none is
// made or copied here.
class TMZD_PracZarForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TMZD_PracZarForm();

  void FormCreate() override;
  bool FRezimPolozka(const QString& sRezim) override;
  // A kind chosen: the switches that depend on it.
  void AfterCiselnik(const QString& sField, int nCS) override;
  void VFocusPolozka() override;

  // The switches' handlers, acting while the line is edited.
  void DBBez_uvazkuClick();
  void DBNPClick();
  void DBVynimka_DPClick();
  void DBSezonna_pracaClick();
  void DBTrenerClick();
  void DBDlho_nezamPropertiesChange();
  // Leaving the hours: the year's full weekly hours of an employment relationship are
  // kept as 0.
  void DBUvazokExit();
  // The deductible item claimed or not: an employee of pension age is warned.
  void DBUplatnitClick();

  TSYS_DBEdit* DBZmluva = nullptr;
  TSYS_ButtonEdit *DBUtvar = nullptr, *DBDruh_ppv = nullptr, *DBDruh_ppv_nazov = nullptr;
  TSYS_DBDateEdit *DBZac_ppv = nullptr, *DBUkon_ppv = nullptr;
  TSYS_DBCalcEdit* DBUvazok = nullptr;
  TSYS_DBCheckBox *DBNP = nullptr, *DBBez_uvazku = nullptr, *DBVynimka_DP = nullptr, *DBSezonna_praca = nullptr,
                  *DBTrener = nullptr, *DBVpp_rucne = nullptr, *DBUplatnit_zp = nullptr,
                  *DBNeuplatnit_min_odvod_zp = nullptr, *DBKurzarbeit = nullptr;
  TSYS_DBComboBox* DBDlho_nezam = nullptr;

private:
  TMZD_PracZarZaznam& Zmluvy();
  bool Upravuje() const; // the line is being inserted or edited
  bool Zapnuty(const char* sPole) const;
  void Nastav(const char* sPole, const char* sHodnota);
  // "Uplatniť OOP pre dohody" for the agreements, seasonal work off.
  bool OopPreDohody() const;
  void PovolUplatnitZp();
};
