#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <functional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct TREP_SuhrnnyVykaz;

// "Súhrnný výkaz": the EC sales list of a month or quarter of the working year, by
// the legal version of that year: from 2020 the print of its documents and the XML
// "SVDPHv20"; 2010 to 2019 the same print or, printed to PDF, the official form
// filled through two FDF files, and the XML "SVDPH-10" (also the export before
// 2010); before 2010 the print of the form over pictures of its pages.
class TREP_SuhrnnyForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_SuhrnnyForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  // The official form is filled through FDF files in the years 2010 to 2019.
  bool FCreateFDF() override;
  void btnHR_ExportClick();

  // From 2020: the XML (bXml) or the print of the documents.
  void SpracujSuhrnnyVykaz2020(bool bXml);
  // 2010 to 2019: the XML (bXml), the FDF files (print to PDF) or the print.
  void SpracujSuhrnnyVykaz(bool bXml);
  // Before 2010: the form over the pictures of its pages.
  void TlacSuhrnnyVykaz2009();

  // The first and the last month of the chosen period.
  int MesiacOd() const;
  int MesiacDo() const;
  // What the files take from the dialog, the firm and the period's rows.
  TREP_SuhrnnyVykaz Vykaz(bool bZDPH) const;

  QComboBox *cmbDPH_Druh = nullptr, *cmbMesiac = nullptr;
  QLineEdit* edtDPH_Osoba = nullptr;
  QDateEdit* edtDPH_Zost = nullptr;
  QRadioButton *rbtSuhr1 = nullptr, *rbtSuhr2 = nullptr, *rbtSuhr3 = nullptr, *rbtSuhr4 = nullptr,
               *rbtMesiac = nullptr;
  QPushButton* btnHR_Export = nullptr;

private:
  void Xml(const TREP_SuhrnnyVykaz& v, bool b2020);
  void Tlac();
  // The list's groups on the page of our own, where its official forms are not at hand.
  TSYS_FormularStrana Strana(const TREP_SuhrnnyVykaz& v) const;
  QString ObdobieText() const;
};
