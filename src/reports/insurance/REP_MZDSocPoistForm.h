#pragma once
#include "reports/health/REP_MZDVykazForm.h"

#include <QDate>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class TSYS_DBDateEdit;
class TSYS_DBEdit;
struct TREP_SocPoistFondy;
struct TREP_MvppHlavicka;
struct TREP_MvppVerzia;
class TREP_MZDSocPoistUdaje;

// "Mesačný výkaz poistného a príspevkov do SP": the employer's monthly report of
// social insurance premiums of one month of the working year, printed over the
// pictures of the agency's form pages (the summary page or the attachment sheets)
// or written as the agency's XML of the schema version of the month.
class TREP_MZDSocPoistForm : public TREP_MZDVykazForm {
  Q_OBJECT
public:
  TREP_MZDSocPoistForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  bool FBeforeOK() override;

  // Keeps the report month at or before the payroll month and sets its pay day.
  void cmbDoChange();
  // Opens the agency's electronic services page.
  void Label2Click();
  // After the checks, the XML of the version of the report month.
  void btnExportClick();
  // The XML file of version v; its outcome reported.
  void ExportMVPP(const TREP_MvppVerzia& v);
  void PrintVykaz();
  void PrintPrilohy();

  // The pay day of month nMesiac of year nRok: day sDenVyp of the month after it,
  // or that month's last day when sDenVyp is no day of it.
  static QDate DenVyplaty(int nRok, int nMesiac, const QString& sDenVyp);
  // The amount's euros and cents as the form's two boxes take them: 1234.5 gives
  // "1234" and "50", -7.25 "-7" and "25".
  static QString Eura(const Currency& c);
  static QString Centy(const Currency& c);

  int Mesiac() const;

  QComboBox* cmbDo = nullptr;
  TSYS_DBDateEdit *DBVyplnenie = nullptr, *DBDen_vyplaty = nullptr;
  TSYS_DBEdit *DBFO_Priezvisko = nullptr, *DBFO_Meno = nullptr, *DBFO_Tel = nullptr, *DBFO_Mail = nullptr;
  QLabel* Label2 = nullptr;
  // The form version code of the month last read ("0322"), naming the print's
  // templates and pictures.
  QString sTypVykazu;

private:
  // The payroll month of the working year (13 once December is closed).
  static int MzdyMesiac();
  void NastavDenVyplaty();
  TREP_MvppHlavicka Hlavicka() const;
  // The run of both prints: the month's version code, the configuration and firm
  // rows, the template sSablona ("mzd_vyksoc_") of the code with the picture
  // sObrazok ("socvyk_") of the code under its first page, the heading's variables,
  // fPremenne's data and variables, those every report sets; then shown or printed.
  void Tlac(const char* sSablona, const char* sObrazok,
            const std::function<void(const TREP_MZDSocPoistUdaje&, TSYS_Report&)>& fPremenne);

  std::unique_ptr<TSYS_DataSet> QPriloha;

  // The configuration's bank (name and code, empty without one) and account number
  // into h, as the schemas before 2021 write them.
  void Banka(TREP_MvppHlavicka& h) const;
  // The report of a working year up to 2012: the template of the month's form
  // version filled and written as the agency's file.
  void ExportMVPP2012();
  // The run of every writer: the month's rows (the ended contracts kept by the
  // short-time work premium too with bKurzarbeit), the configuration and firm rows
  // and the header, the file of fObsah's bytes written and named; a failure
  // reported with its text and no file written.
  void Zapis(bool bKurzarbeit, const std::function<QByteArray(const TREP_SocPoistFondy&, TREP_MvppHlavicka&)>& fObsah);
  // The configuration's and the firm's address and contacts into h.
  void Adresa(TREP_MvppHlavicka& h) const;
};
