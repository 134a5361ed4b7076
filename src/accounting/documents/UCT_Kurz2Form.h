#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/forms/SYS_BaseForm.h"

class QLabel;
class QPushButton;
class TSYS_DBCalcEdit;

// "Prepočet" of a payment in one foreign currency for a document in a second one,
// through the main currency, with both rates the amounts give. The caller runs
// Enter and reads SumaCM, SumaSK and SumaCM2.
class TUCT_Kurz2Form : public TSYS_BaseForm {
  Q_OBJECT
public:
  explicit TUCT_Kurz2Form(QWidget* pParent = nullptr);

  int Enter(const QString& sMena1, const QString& sMena2, const Currency& nSumaCM1, const Currency& nKurz1,
            const Currency& nPocetMeny1, const Currency& nSumaCM2, const Currency& nPocetMeny2,
            const Currency& nSumaSK);
  // Fills the dialog as Enter does, without showing it.
  void Napln(const QString& sMena1, const QString& sMena2, const Currency& nSumaCM1, const Currency& nKurz1,
             const Currency& nPocetMeny1, const Currency& nSumaCM2, const Currency& nPocetMeny2,
             const Currency& nSumaSK);
  Currency Hodnota(const QString& sPole) const;
  Currency SumaCM() const { return Hodnota(QStringLiteral("SUMA_CM")); }
  Currency SumaSK() const { return Hodnota(QStringLiteral("SUMA_SK")); }
  Currency SumaCM2() const { return Hodnota(QStringLiteral("SUMA_CM2")); }

  TSYS_DataSet tblParam{nullptr, QStringLiteral("tblParam")};
  QLabel *lblSumaCM = nullptr, *lblKurz = nullptr, *lblKurz2 = nullptr, *lblSumaCM2 = nullptr, *lblSumaSK = nullptr;
  TSYS_DBCalcEdit *edtSumaCM = nullptr, *edtKurz = nullptr, *edtPocetMeny = nullptr, *edtSumaSK = nullptr;
  TSYS_DBCalcEdit *edtKurz2 = nullptr, *edtPocetMeny2 = nullptr, *edtSumaCM2 = nullptr;
  QPushButton *btnOK = nullptr, *btnZrus = nullptr;

protected:
  void done(int nResult) override;

private:
  void Prepocitaj();
  bool bPlnenie = false;
};
