#pragma once
#include "reports/health/REP_MZDVykazForm.h"

#include <QFrame>
#include <functional>
#include <memory>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QWidget;
class TSYS_DBDateEdit;
class TSYS_DBEdit;
class TSYS_Report;
struct TREP_SocPoistFondy;
struct TREP_MvppHlavicka;
struct TREP_MvppVerzia;

// What the two reports of premiums to the Social Insurance Agency share: the
// payroll month chosen (cmbDo, never after the payroll month), the filling date,
// the person of the payroll office answering to the agency (four required
// fields), the link to the agency's electronic services, and the run of the XML
// export: the rows and totals read, the employer's part, the file written under a
// temporary name and its name shown, a failure reported with no file.
class TREP_MZDSPForm : public TREP_MZDVykazForm {
  Q_OBJECT
public:
  // Keeps the chosen month at or before the payroll month.
  void cmbDoChange();
  // Opens the agency's electronic services page.
  void Label2Click();
  // The chosen month, 1 to 12.
  int Mesiac() const;
  // The amount's euros and cents as the form's two boxes take them: 1234.5 gives
  // "1234" and "50", -7.25 "-7" and "25".
  static QString Eura(const Currency& c);
  static QString Centy(const Currency& c);

  QComboBox* cmbDo = nullptr;
  TSYS_DBDateEdit* DBVyplnenie = nullptr;
  TSYS_DBEdit *DBFO_Priezvisko = nullptr, *DBFO_Meno = nullptr, *DBFO_Tel = nullptr, *DBFO_Mail = nullptr;
  QLabel* Label2 = nullptr;
  // The form version code of the month last read ("0322"), naming the print's
  // templates and pictures.
  QString sTypVykazu;

protected:
  TREP_MZDSPForm();
  // The payroll month of the working year (13 once December is closed).
  static int MzdyMesiac();
  // What a change of the month changes besides (the pay day of the monthly report).
  virtual void MesiacZmeneny() {}

  // The editors of the parameter record tblParam, under the names the code knows.
  QWidget* Vyplnenie(QWidget* pRodic);
  QWidget* Osoba(QWidget* pRodic);
  // The export button, its note and the link to the agency's page.
  QLayout* Export(QWidget* pRodic);
  // The dialog's two columns: the report's choices, the filling, the period (with
  // pPoObdobi under it, when a report has more to ask there) and the person on the
  // left, the export on the right.
  QHBoxLayout* Stlpce(QWidget* pPoObdobi = nullptr);

  // A sunken line between groups of the dialog (QFrame::HLine or VLine).
  static QFrame* Ciara(QWidget* pRodic, QFrame::Shape nTvar);
  // The order Tab moves in, whatever the order the editors were made in.
  static void Poradie(std::initializer_list<QWidget*> aPoradie);
  // What FInit sets: the two outputs, today's filling date, a regular report, the
  // payroll month, the person from the year's payroll configuration, the user as
  // who filled it in, and the link of row sPortal of the delivered addresses
  // (hidden without one).
  void Predvolby(const QString& sPortal);
  // The four fields of the person, in this order; the first empty one reported.
  bool OsobaVyplnena();

  // The employer's part of the report of month nMesiac of year nRok from the
  // dialog, the configuration and the firm rows.
  TREP_MvppHlavicka Hlavicka(int nRok, int nMesiac) const;
  // The payroll configuration's account number and, where version v writes its
  // account block, the bank's name (in 2013 also its code); a bank not set, or not
  // found, leaves them empty (the look-up reports its own failure).
  void Banka(const TREP_MvppVerzia& v, TREP_MvppHlavicka& h) const;
  // The employer's address and contacts the templates of 2012 and before name: the
  // configuration's street, house number in two parts, fax and country, the firm's
  // postcode, municipality, telephone and e-mail.
  void Adresa(TREP_MvppHlavicka& h) const;
  // The document of version v over the rows of QPriloha, as the file's bytes; a
  // blank IBAN warned of.
  QByteArray Dokument(const TREP_MvppVerzia& v, const TREP_MvppHlavicka& h, const TREP_SocPoistFondy& f) const;
  // The run of every writer: fNacitaj's totals (it opens QPriloha), the
  // configuration and firm rows, fObsah's bytes written into the XML folder under
  // fSubor's name, which is shown; a failure reported with its text alone and no
  // file written.
  void Zapis(const std::function<TREP_SocPoistFondy()>& fNacitaj,
             const std::function<QByteArray(const TREP_SocPoistFondy&)>& fObsah,
             const std::function<QString()>& fSubor);

  // The run of both prints of both reports: the configuration and firm rows, the
  // template sSablona of the code sTypVykazu with the picture sObrazok of the code
  // under its first page, the period sObdobie and the variables every page has,
  // fPremenne's data and variables, those every report sets; shown or printed.
  void Tlac(const char* sSablona, const char* sObrazok, const QString& sObdobie,
            const std::function<void(TSYS_Report&)>& fPremenne);
  // The summary page's totals: per fund the persons (the short-time work fund's
  // with bPocetPfp), the euros and cents of the premiums, the grand total; the
  // bank's name and the person.
  void Fondy(TSYS_Report& report, const TREP_SocPoistFondy& f, bool bPocetPfp) const;

  std::unique_ptr<TSYS_DataSet> QPriloha;

public:
  // The summary page or the attachment pages, as cmbZostava chooses.
  bool FRun() override;
  virtual void PrintVykaz() = 0;
  virtual void PrintPrilohy() = 0;
};
