#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/forms/SYS_BaseForm.h"

class QLabel;
class QPushButton;
class TSYS_DBCalcEdit;
class TSYS_DBEdit;

// "Prepočet": an amount in a foreign currency against the same amount in the main
// currency, with the rate they give; optionally with the paid document, whose whole
// unpaid amount the user may load. The caller runs Enter and, whatever the result,
// reads SumaCM and SumaSK. It cannot be closed while the main-currency amount is 0.
class TUCT_Kurz1Form : public TSYS_BaseForm {
  Q_OBJECT
public:
  explicit TUCT_Kurz1Form(QWidget* pParent = nullptr);

  // Shows the dialog modally; its result (Accepted or Rejected). nParovy below 1: no
  // paid document.
  int Enter(const QString& sMena, const Currency& nSumaCM, const Currency& nKurz, const Currency& nPocetMeny,
            const Currency& nSumaSK, int nParovy);
  // Fills the dialog as Enter does, without showing it.
  void Napln(const QString& sMena, const Currency& nSumaCM, const Currency& nKurz, const Currency& nPocetMeny,
             const Currency& nSumaSK, int nParovy);
  Currency SumaCM() const;
  Currency SumaSK() const;
  Currency Kurz() const;
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;

  void btnNacitajClick();

  TSYS_DataSet tblParam{nullptr, QStringLiteral("tblParam")};
  QLabel *lblSumaCM = nullptr, *lblSumaSK = nullptr, *lblDoklad = nullptr;
  TSYS_DBCalcEdit *edtSumaCM = nullptr, *edtSumaSK = nullptr, *edtKurz = nullptr, *edtPocetMeny = nullptr;
  TSYS_DBEdit* DBDoklad_refer = nullptr;
  QPushButton *btnNacitaj = nullptr, *btnOK = nullptr, *btnZrus = nullptr;
  QWidget* pnlDoklad = nullptr; // the paid document and its button, shown only with one

protected:
  void done(int nResult) override;

private:
  void Prepocitaj();
  bool bPlnenie = false;
};
