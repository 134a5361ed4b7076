#pragma once
#include "warehouse/cards/SKL_ZmenaKarty.h"

#include "system/ui/functions/FNC_ParamForm.h"

class QCheckBox;
class QRadioButton;
class QStackedWidget;
class TSYS_DBCalcEdit;
class TSYS_DBDateEdit;
class TSYS_ButtonEdit;

// The dialog of function 93, the change of a stock card ("Zmena karty"): the kind of
// change and a page of its inputs, filled from the first marked card.
class TFNC_SklZmenaKartyForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_SklZmenaKartyForm();
  bool FInit(const QList<int>& aSubjekty) override;
  bool FBeforeOK() override;
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  bool BeforeCiselnik(const QString& sField) override;

  // The change as the dialog holds it.
  TSKL_ZmenaKarty Zmena() const;

  int nKarta = 0;
  QRadioButton *rbtMJ = nullptr, *rbtMnozstvo = nullptr, *rbtCena = nullptr, *rbtPrevod = nullptr,
               *rbtPrirazka = nullptr, *rbtDPH = nullptr, *rbtPredCena = nullptr;
  QStackedWidget* pStrany = nullptr;
  TSYS_ButtonEdit *edtMJ = nullptr, *edtPohyb = nullptr, *edtSklad = nullptr, *edtMaterial = nullptr,
                  *edtSadzba = nullptr;
  TSYS_DBCalcEdit *edtMin_poc = nullptr, *edtMax_poc = nullptr, *edtKrit_poc = nullptr, *edtCena = nullptr,
                  *edtMnozstvo = nullptr, *edtPrirazka = nullptr, *edtPredCena = nullptr;
  TSYS_DBDateEdit *edtDatum = nullptr, *edtDatum_prevodu = nullptr;
  QCheckBox *chkMJ_Kniha = nullptr, *chkRealizovatPrecenenie = nullptr;

private:
  void rbtMJClick();
  void rbtMnozstvoClick();
  void rbtCenaClick();
  void rbtPrevodClick();
  void rbtPrirazkaClick();
  void rbtDPHClick();
  void rbtPredCenaClick();
  // Lookup sPole set to record n with its code and name.
  void Odkaz(const char* sPole, int n);
  void Vycisti(const QStringList& aPolia);
  Currency Cislo(const char* sPole) const;
  int Cele(const char* sPole) const;
  QDate Datum(const char* sPole) const;
  bool Odmietni(const char* sText, QWidget* pEditor);
};
