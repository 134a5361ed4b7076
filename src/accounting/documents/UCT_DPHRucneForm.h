#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/forms/SYS_BaseForm.h"

#include <QDate>

class QCheckBox;
class QLabel;
class QPushButton;
class TSYS_DBCalcEdit;

// "Ručný prepočet DPH": the user splits a line's gross amount into base, VAT and
// deductible VAT by hand, in the document's currency and, with chkTM ticked, in the
// main currency. Leaving a total splits it by the VAT code; leaving a VAT amount
// sets the base to the total less the VAT and the deductible VAT by the deduction
// code. There is no cancel: the caller always takes the values (Hodnota) after Enter.
class TUCT_DPHRucneForm : public TSYS_BaseForm {
  Q_OBJECT
public:
  explicit TUCT_DPHRucneForm(QWidget* pParent = nullptr);

  void Enter(int npSadzba, const Currency& npSumaCelkom, const Currency& npSumaZaklad, const Currency& npSumaDPH,
             const Currency& npSumaDPH_Upr, const Currency& npSumaCelkomTM, const Currency& npSumaZakladTM,
             const Currency& npSumaDPHTM, const Currency& npSumaDPH_UprTM, const QString& spOds, const QDate& dpDatum,
             int npDec);
  // Fills the dialog as Enter does, without showing it.
  void Napln(int npSadzba, const Currency& npSumaCelkom, const Currency& npSumaZaklad, const Currency& npSumaDPH,
             const Currency& npSumaDPH_Upr, const Currency& npSumaCelkomTM, const Currency& npSumaZakladTM,
             const Currency& npSumaDPHTM, const Currency& npSumaDPH_UprTM, const QString& spOds, const QDate& dpDatum,
             int npDec);
  // A value by its field: SUMA_CELKOM, SUMA_ZAKLAD, SUMA_DPH, SUMA_DPH_UPR and the
  // same with "_TM".
  Currency Hodnota(const QString& sPole) const;
  bool UpravitTM() const;
  // The enabled state of the editors after a click of chkTM.
  void chkTMClick();

  int nSadzba = 0;
  QDate dDatum;
  QString sOds;
  int nDec = 2;
  bool bDphCerpanie = false; // the line draws an advance: its totals stay as they are

  TSYS_DataSet tblParam{nullptr, QStringLiteral("tblParam")};
  QLabel *lblSumaCelkom = nullptr, *lblSumaCelkomTM = nullptr;
  TSYS_DBCalcEdit *edtSumaCelkom = nullptr, *edtSumaZaklad = nullptr, *edtSumaDPH = nullptr, *edtSumaDPH_Upr = nullptr;
  TSYS_DBCalcEdit *edtSumaCelkomTM = nullptr, *edtSumaZakladTM = nullptr, *edtSumaDPHTM = nullptr,
                  *edtSumaDPH_UprTM = nullptr;
  QCheckBox* chkTM = nullptr;
  QPushButton* btnOK = nullptr;

protected:
  void done(int nResult) override;

private:
  void Nastav(const QString& sPole, const Currency& c);
  // The total of the currency (sTM "" or "_TM") split by the VAT code.
  void RozdelCelkom(const QString& sTM, int nDecimals);
  // The base and the deductible VAT after the VAT was typed.
  void ZmenaDPH(const QString& sTM);
  bool bPlnenie = false;
};
