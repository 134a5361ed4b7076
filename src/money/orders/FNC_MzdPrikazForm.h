#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TSYS_ButtonEdit;
class TSYS_DBDateEdit;

// "Výber položiek do príkazu" (function 79 of the payment orders): the payroll
// month, which sections go into the new order (deductions, net pay, advances,
// the statutory payments), its due and issue dates, the word that replaces the
// employees' names and the pay point and unit the net pay is limited to (VYPL, UTV).
// Advances go alone: checking them clears the other sections and the other way
// round. It opens only when the year's payroll payment-order configuration has the
// payer's account or IBAN, bank and branch.
class TFNC_MzdPrikazForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_MzdPrikazForm();
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  bool FBeforeOK() override;
  bool FInit(const QList<int>& aSubjekty) override;

  void chkZrazkyClick(QCheckBox* pSender);
  void chkZalohaClick();

  // The payroll month chosen, 1 to 12; 0 for none.
  int Mesiac() const;
  QDate Splatnost() const;
  QDate Vystavenie() const;

  static constexpr int nVztahVyplMiesto = 319, nVztahUtvar = 331;

  QComboBox* cmbMesiac = nullptr;
  QCheckBox* chkZrazky = nullptr;
  QCheckBox* chkVyplaty = nullptr;
  QCheckBox* chkZaloha = nullptr;
  QCheckBox* chkOstatne = nullptr;
  TSYS_DBDateEdit* edtSplatnosti = nullptr;
  TSYS_DBDateEdit* edtVystavenia = nullptr;
  QCheckBox* chkNahrada = nullptr;
  QLineEdit* edtNahrada = nullptr;
  TSYS_ButtonEdit* DBVypl_refer = nullptr;
  TSYS_ButtonEdit* DBVypl_nazov = nullptr;
  TSYS_ButtonEdit* DBUtv_refer = nullptr;
  TSYS_ButtonEdit* DBUtv_nazov = nullptr;

private:
  // Why the configuration cannot make an order ('' when it can); raises on a
  // database error.
  static QString ChybaKonfiguracie();
  bool Odmietni(const QString& sText, QWidget* pPole);
};
