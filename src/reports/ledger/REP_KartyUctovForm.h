#pragma once
#include "reports/ledger/REP_UcetParamForm.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class TSYS_DataSet;
class TSYS_Report;

// "Karty účtov": one card per account for a range of months of the working year:
// the balance brought forward at the range's start from the monthly balances, then
// the account's journal lines of the range taken over into the balances, with
// footers per date, per month and per account. All accounts or one with its
// analytic accounts; partners, document texts and the number of turnovers printed
// on request, totals per month only, lines of a zero amount left out, the lines in
// date order or by the kind of document.
class TREP_KartyUctovForm : public TREP_UcetParamForm {
  Q_OBJECT
public:
  TREP_KartyUctovForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  void VFocus() override;
  // The pick list offers synthetic and analytic accounts, no groups or classes.
  bool BeforeCiselnik(const QString& sField) override;

  // One row per account with a balance row in the year: its balance brought forward.
  std::unique_ptr<TSYS_DataSet> Master() const;
  // The journal lines of the account given as its parameter "ucet", or with the
  // (opened) master those of all its accounts in one statement, each line once for
  // each account it carries, in column "ucet"; ordered by the account, then as its
  // card lists them. Not opened.
  std::unique_ptr<TSYS_DataSet> Detail(TSYS_DataSet* pMaster = nullptr) const;

  void rbtKAR_VsetkyClick();
  void rbtKAR_VybraneClick();

  QLabel* lblNeprevzate = nullptr;
  QComboBox *cmbKAR_Od = nullptr, *cmbKAR_Do = nullptr;
  QRadioButton *rbtKAR_Vsetky = nullptr, *rbtKAR_Vybrane = nullptr;
  QCheckBox *chkKAR_Partner = nullptr, *chkKAR_Texty = nullptr, *chkKAR_Mes = nullptr, *chkKAR_Nula = nullptr,
            *chkKAR_Pocet = nullptr;
  QRadioButton *rbtDatum = nullptr, *rbtTypDokladu = nullptr; // the radio group rbtTriedenie

private:
  void Pasy(TSYS_Report& report) const;
  static QString Ucty(TSYS_DataSet& master);
};
