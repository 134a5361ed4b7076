#pragma once
#include "reports/tax/REP_MZDPrehladZrazXml.h"
#include "reports/tax/REP_ZiadostOPoukazanie.h"
#include "system/ui/report/REP_ParamForm.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class TMZD_PrehladVstForm10;
struct TSYS_FormularStrana;

// "Prehľad o zrazených preddavkoch na daň": the employer's quarterly statement of
// the tax advances withheld from employment income, with its requests that the tax
// office pay out the differences of the tax bonus and of the employee premium. The
// dialog holds the statement's header and both requests; the statement computes the
// months of the working year and lets the user review the quarter's, then
// "Export ..." writes the XML for e-filing and the launcher's output the official
// forms of the statement and of its request (up to 2009 the print over the pictures
// of the older form). From 2013 the employer files the monthly statement instead, so
// the report refuses those years.
class TREP_MZDPrehladZrazForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_MZDPrehladZrazForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FRun() override;
  bool FCreateFDF() override;

  // The request group of the box clicked (a request box, a "na účet" box) kept
  // consistent: a withdrawn request loses its ways of payment and account, an
  // account chosen gets the configured one.
  void chkZiadostClick(QCheckBox* pBox);
  void chkUcetClick(QCheckBox* pBox);
  void btnExportClick();
  // The statement of 2010 to 2012: the month table computed, the quarter reviewed in
  // the input dialog and read back however it is closed; nMode 0 the filled PDF
  // forms, any other the XML. A failure is reported as "Chyba pri vytváraní zostavy !"
  // with its cause, and nothing is written.
  void PrintExportPrehlad2010(int nMode);
  // The statement of the years up to 2009 printed over the pictures of its form: the
  // month table (in crowns in 2008) reviewed in the older input dialog and read back
  // however it is closed, the variables of the template. A failure is reported as
  // "Chyba pri vytváraní zostavy !" with its cause, and nothing is printed.
  void PrintPrehlad2009();

  QLineEdit* edtHS_Urad = nullptr;
  QComboBox *cmbHS_Druh = nullptr, *cmbHS_Stvrtrok = nullptr;
  QDateEdit* edtHS_Datum = nullptr;
  QLineEdit *edtHS_Priezvisko = nullptr, *edtHS_Meno = nullptr, *edtHS_Titul = nullptr;
  QLineEdit *edtHS_Obchodne = nullptr, *edtHS_Forma = nullptr;
  QLineEdit* edtVyhotovil = nullptr;
  QCheckBox *chkZiadost = nullptr, *chkPoukazka = nullptr, *chkUcet = nullptr;
  QLineEdit *edtUcet = nullptr, *edtBanka = nullptr;
  QCheckBox *chkZiadostP = nullptr, *chkPoukazkaP = nullptr, *chkUcetP = nullptr;
  QLineEdit *edtUcetP = nullptr, *edtBankaP = nullptr;
  QPushButton* btnExport = nullptr;

private:
  TREP_ZiadostOPoukazanie Bonus() const;
  TREP_ZiadostOPoukazanie Premia() const;
  // The group whose request or "na účet" box pBox is.
  TREP_ZiadostOPoukazanie Skupina(const QCheckBox* pBox) const;
  // One request group under the rows: its box with sText, the ways of payment and
  // the account line, the names ending in sPripona.
  void Skupina(QGridLayout* g, int& r, const char* sText, const char* sPripona, TREP_ZiadostOPoukazanie& z);
  // The dialog's header and requests, the firm's data and what the review form f
  // holds of quarter nStvrtrok.
  // The statement's two forms filled from u: by the program when both blank forms
  // are installed, else their lines on our own page.
  void Tlac2010(const TREP_MZDPrehladZrazXml::TUdaje& u);
  TSYS_FormularStrana Strana2010(const TREP_MZDPrehladZrazXml::TUdaje& u) const;
  TREP_MZDPrehladZrazXml::TUdaje Udaje(const TMZD_PrehladVstForm10& f, int nStvrtrok,
                                       const std::array<bool, 12>& aBonus) const;
};
