#pragma once
#include "system/ui/forms/SYS_KonfigForm.h"

// The card of the year's payroll payment-order configuration ("Konfigurácia
// príkazov") over the row of TMZD_KonfigPrikazZaznam. Picking the employer's own
// bank account fills the bank, branch, account number, IBAN and deliverer from it.
class TMZD_KonfigPrikazForm : public TSYS_KonfigForm {
  Q_OBJECT
public:
  TMZD_KonfigPrikazForm();

  void AfterCiselnik(const QString& sField, int nCS) override;

private:
  // A titled group of editors on page pStrana; the groups' editors.
  static QWidget* Skupina(QWidget* pStrana, const char* sNadpis);
  void Platitel(QWidget* pSkupina);
  void Prijemcovia(QWidget* pSkupina);
};
