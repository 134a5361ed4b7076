#pragma once
#include "reports/tax/MZD_PrehladMesVstZaklad.h"

// The review form of the monthly tax statement of the working years up to 2015:
// row 7 the total of rows 4 to 6, payment dates beside rows 1 and 8, and two
// request blocks, each with its own way of payment and account: the tax-bonus
// difference of the quarter sStvrtrok and the employee-premium difference of the
// year sRok. The writer sets the four fields before it ticks a box.
class TMZD_PrehladMesVstForm12 : public TMZD_PrehladMesVstZaklad {
  Q_OBJECT
public:
  explicit TMZD_PrehladMesVstForm12(QWidget* pParent = nullptr);

  QList<QWidget*> Ziadost() const override;

  // Ticked: the period and the amount of the block filled from the fields;
  // unticked: the block's way of payment unticked and its account and period
  // emptied, the amount kept.
  void chkZiadostClick();
  void chkZiadostPClick();
  // Ticked: the configured account and the code of the configured bank; the
  // premium's account copies the bonus block's. Unticked: both edits emptied.
  void chkUcetClick();
  void chkUcetPClick();

  QString sRok, sStvrtrok;
  Currency nBonus, nPremium;
  QCheckBox *chkZiadost = nullptr, *chkPoukazka = nullptr, *chkUcet = nullptr;
  QLineEdit *edtStvrtrok = nullptr, *edtUcet = nullptr, *edtBanka = nullptr;
  TSYS_CurrencyEdit* edtRozdielBonus = nullptr;
  QCheckBox *chkZiadostP = nullptr, *chkPoukazkaP = nullptr, *chkUcetP = nullptr;
  QLineEdit *edtRok = nullptr, *edtUcetP = nullptr, *edtBankaP = nullptr;
  TSYS_CurrencyEdit* edtRozdielPremium = nullptr;

private:
  // One request block: its heading, box, period, ways of payment, account and
  // amount, the controls handed back through the references.
  struct TBlok {
    QCheckBox *&chkZiadost, *&chkPoukazka, *&chkUcet;
    QLineEdit *&edtObdobie, *&edtUcet, *&edtBanka;
    TSYS_CurrencyEdit*& edtRozdiel;
  };
  // The texts and names that differ between the blocks: the period's label and
  // edit, the ending of the other names ("P" for the premium's) and the amount edit.
  struct TMena {
    const char *sObdobie, *sObdobieEdit, *sPripona, *sRozdiel;
  };
  void Blok(const char* sNadpis, const char* sZiadost, const TMena& m, const TBlok& b);
  // The click of a block's request box.
  static void ZiadostBloku(const TBlok& b, const QString& sObdobie, const Currency& nSuma);
  TBlok Bonus();
  TBlok Premia();
};
