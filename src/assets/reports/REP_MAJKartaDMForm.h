#pragma once
#include "system/ui/report/REP_ParamForm.h"

class QComboBox;
class QRadioButton;
class TSYS_DataSet;

// "Karty DM": the print of the current asset card or of the marked ones, in their
// current state or as archived at the closing of a month of the working year, with
// the tax and accounting depreciation rows of every year up to the working year and
// the firm of the working year.
class TREP_MAJKartaDMForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_MAJKartaDMForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;

  // The cards as chosen ("Master Data"); their record number is cislo_subjektu in
  // both states.
  std::unique_ptr<TSYS_DataSet> Data();
  // The depreciation rows of the cards up to the working year: bDanove the tax
  // columns ("Danove odpisy"), else the accounting ones ("Uctovne odpisy"); each row's
  // card in karta.
  std::unique_ptr<TSYS_DataSet> Odpisy(bool bDanove);

  QRadioButton *rbtKartyArch = nullptr, *rbtKartyAkt = nullptr;
  QComboBox* cmbKartyMes = nullptr;
  QRadioButton *rbtKartyOd = nullptr, *rbtKartyJeden = nullptr;

private:
  // The cards chosen as an array literal of their numbers; none marked is none.
  QString Karty() const;
};
