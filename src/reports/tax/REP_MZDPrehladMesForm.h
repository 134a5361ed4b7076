#pragma once
#include "reports/tax/REP_MZDPrehladMesXml.h"
#include "system/ui/report/REP_ParamForm.h"

#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class TMZD_PrehladMesVstForm12;
class TMZD_PrehladMesVstForm16;
class TMZD_PrehladMesVstForm19;
class TMZD_PrehladMesVstZaklad;
struct TREP_MZDPrehladMesUdaje;

// "Prehľad o príjmoch zo závislej činnosti (mesačný)": the employer's monthly
// statement of employment income and withheld tax advances. The dialog holds the
// statement's header; "Export ..." computes the lines of the months of the quarter
// up to the chosen one, shows them in the review form of the working year's form
// version and writes the XML of what the form holds, handed to e-filing. The
// statement is not printed from 2013 on.
class TREP_MZDPrehladMesForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_MZDPrehladMesForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  bool FCreateFDF() override { return true; }
  // Runs the writer of the working year's form version.
  void btnExportClick();

  // The writers of the form versions of 2026 on, of 2024 and 2025, of 2019 to 2023,
  // of 2016 to 2018 and of 2013 to 2015.
  void ExportPrehlad2026();
  void ExportPrehlad2024();
  void ExportPrehlad2019();
  void ExportPrehlad2016();
  void ExportPrehlad2013();
  // The statement of 2012 and before: bExport the XML with part V's employees,
  // otherwise the FDF files of its PDF forms.
  void PrintExportPrehlad2012(bool bExport);

  QLineEdit* edtUrad = nullptr;
  QComboBox* cmbDruh = nullptr;
  QComboBox* cmbMesiac = nullptr;
  QDateEdit* edtDatum = nullptr;
  QDateEdit* edtDatumOpr = nullptr; // empty until the user gives the date
  QLineEdit *edtPriezvisko = nullptr, *edtMeno = nullptr, *edtTitul = nullptr;
  QLineEdit *edtObchodne = nullptr, *edtForma = nullptr;
  QLineEdit* edtVyhotovil = nullptr;
  QPushButton* btnExport = nullptr;

private:
  // One export: the quarter's months computed, the review form F filled, shown and
  // read back, the file of version v written and handed on. A failure is reported
  // as "Chyba pri vytváraní zostavy !" with its cause.
  // bTlac (2012): the statement printed over its forms instead (Tlac2012).
  template <class F>
  void Export(const TREP_MZDPrehladMesXml::TVerzia& v, bool bTlac = false);
  // The print of the statement of 2012 over its official forms: the FDF files of
  // the first page, the employee pages (each file over its own copy of the page
  // form, copied where the page form is in PDF/) and the closing page, then the
  // forms filled where all three are in PDF/, else Strana2012 on our own layout.
  void Tlac2012(const TREP_MZDPrehladMesUdaje& u);
  // The statement of 2012 on our own layout: the employer, its DIČ and seat, the
  // month and kind; the lines of parts I and II, the requests' amounts and the
  // employees of part V with their income, premiums, advances and tax bonus.
  TSYS_FormularStrana Strana2012(const TREP_MZDPrehladMesUdaje& u) const;
  // The review form filled with the lines of month nMesiac and the payment date; the
  // request part closed but in the last month of a quarter, where each form's own
  // routine gives it the quarter sums and ticks the requests that have one.
  static void Napln(TMZD_PrehladMesVstZaklad& f, const TREP_MZDPrehladMesUdaje& u);
  static void NaplnZiadost(TMZD_PrehladMesVstForm19& f, const TREP_MZDPrehladMesUdaje& u, bool bOtvorena);
  static void NaplnZiadost(TMZD_PrehladMesVstForm16& f, const TREP_MZDPrehladMesUdaje& u, bool bOtvorena);
  static void NaplnZiadost(TMZD_PrehladMesVstForm12& f, const TREP_MZDPrehladMesUdaje& u, bool bOtvorena);
  // What the review form holds, over the header of u: the rows and dates, then each
  // form's requests.
  static void Precitaj(const TMZD_PrehladMesVstZaklad& f, TREP_MZDPrehladMesUdaje& u);
  static void PrecitajZiadost(const TMZD_PrehladMesVstForm19& f, TREP_MZDPrehladMesUdaje& u);
  static void PrecitajZiadost(const TMZD_PrehladMesVstForm16& f, TREP_MZDPrehladMesUdaje& u);
  static void PrecitajZiadost(const TMZD_PrehladMesVstForm12& f, TREP_MZDPrehladMesUdaje& u);
  // The dialog's header and the firm's data of the statement of the working year.
  TREP_MZDPrehladMesUdaje Hlavicka() const;
};
