#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class TSYS_ButtonEdit;

// "Zápočtový list": the certificate of employment an employer hands over when one of
// the employee's contracts ends, printed over the two pages of the official form:
// the contract's start, end and length in whole years and days, the reason it ended,
// the severance allowance, and the employee's periods of sickness, non-work injury
// and care of a family member of the months before the end, adjacent periods
// joined.
class TREP_MZDZapListForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_MZDZapListForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  bool FBeforeOK() override;
  bool FRun() override;
  // The print's data of the chosen employee and contract: qFirma, qPracovnik and
  // tblPN. Raises EKolmar when the chosen entry names no contract with a start.
  void Napln();

  TSYS_ButtonEdit *DBPracovnik_refer = nullptr, *DBPracovnik_nazov = nullptr;
  QComboBox* cmbZmluva = nullptr;
  QLineEdit* edtV = nullptr;
  QDateEdit* edtDna = nullptr;
  QCheckBox* chkOdchodne = nullptr;

  // The datasets of the last print, kept with the dialog: the firm, the employee
  // with the contract, and the joined absence periods.
  std::unique_ptr<TSYS_DataSet> qFirma, qPracovnik;
  TSYS_DataSet tblPN{nullptr, QStringLiteral("tblPN")};

private:
  // Fills tblPN with the absences of the window that ends in the month of dKoniec.
  void Absencie(int nPracovnik, const QDate& dKoniec);
};
