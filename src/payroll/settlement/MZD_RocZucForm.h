#pragma once
#include "payroll/settlement/MZD_RocZucZaznam.h"
#include "system/ui/forms/SYS_SubjektForm.h"

class QLineEdit;
class QPushButton;

// The record form of an employee's annual tax settlement (class 927;
// TMZD_RocZucZaznam says what it holds): the numbered rows of the statutory form,
// beside them what the payroll withheld in the settled year, and the buttons that
// initialise, recompute and zero the settlement. Records come with the employees
// and the year closing: the form neither creates nor copies one.
class TMZD_RocZucForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TMZD_RocZucForm();

  void FormCreate() override;
  // Shown in browse mode: the employer's figures of the settled year read again.
  bool FRezim(const QString& sRezim) override;
  void VFocus() override;

  void btnInicializaciaClick();
  void btnAktualizaciaClick();
  void btnNulovatClick();
  // The gross or a contribution left: the base from what the rows now hold.
  void DBBruttoExit();

  QPushButton *btnInicializacia = nullptr, *btnAktualizacia = nullptr, *btnNulovat = nullptr;
  // The employer's figures, shown only.
  QLineEdit *DBNBr = nullptr, *DBNBrDoh = nullptr, *DBNFo = nullptr, *DBNSP = nullptr, *DBNZP = nullptr,
            *DBNDp = nullptr, *DBNPr = nullptr, *DBNBn = nullptr;
  QWidget* DBBrutto = nullptr;

private:
  TMZD_RocZucZaznam& RocZuc();
  void ZobrazZamestnavatela();
  // Runs a button's work on the shown record, an error told as the application tells one.
  void Tlacidlo(const std::function<void()>& f);

  TMZD_RocZucZaznam::TZamestnavatel zamestnavatel;
};
