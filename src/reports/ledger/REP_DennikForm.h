#pragma once
#include "reports/ledger/REP_UcetParamForm.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class TSYS_DataSet;

// "Účtovný denník": the double-entry journal of the working year in one of three
// layouts (totals per pair of accounts, the lines by account and document, the
// lines by date), for one month or a range of months, one account with its
// analytic accounts, one kind of source document, the lines taken over into the
// balances only or all, and with the mirror listing that repeats every line under
// its credit account.
class TREP_DennikForm : public TREP_UcetParamForm {
  Q_OBJECT
public:
  TREP_DennikForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  void VFocus() override;

  // The layout's rows as the template reads them; raises EKolmar.
  std::unique_ptr<TSYS_DataSet> Data() const;
  // The template of the chosen layout: "dennik_ucty", "dennik_doklad_dod" ...
  QString Sablona() const;
  // The caption texts of the print: ZAUCTOVANE, UCTY, OBDOBIE and, for the layouts
  // of lines, DOKLADY.
  QList<std::pair<QString, QString>> Premenne() const;

  // The enabling rules of the layouts and of the choices within them.
  void rbtUctyClick();
  void rbtDokladClick();
  void rbtDatumClick();
  void rbtD_MesiacClick();
  void rbtD_OdDoClick();
  void rbtD_DokladyClick();
  void rbtD_JedenDokladClick();
  void rbtD_UctyClick();
  void rbtD_JedenUcetClick();

  QGroupBox *grpMesiac = nullptr, *grpTyp = nullptr, *grpDoklad = nullptr, *grpUcet = nullptr;
  QRadioButton *rbtD_Mesiac = nullptr, *rbtD_OdDo = nullptr;
  QComboBox *cmbD_Od = nullptr, *cmbD_Do = nullptr;
  QRadioButton *rbtUcty = nullptr, *rbtDoklad = nullptr, *rbtDatum = nullptr;
  QCheckBox *chkD_IbaZauctovane = nullptr, *chkD_Analytika = nullptr, *chkZrkadlo = nullptr;
  QRadioButton *rbtD_Doklady = nullptr, *rbtD_JedenDoklad = nullptr;
  QComboBox* cmbD_TypyDokladov = nullptr;
  QRadioButton *rbtD_Ucty = nullptr, *rbtD_JedenUcet = nullptr;

private:
  // The conditions of the choices on the journal line d with its source document's
  // class t; their values bound on q.
  QString Podmienky(TSYS_DataSet& q, bool bDruh) const;
  void Povol(bool bDoklady, bool bAnalytika, bool bZrkadlo);
};
