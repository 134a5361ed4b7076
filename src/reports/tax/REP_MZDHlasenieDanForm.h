#pragma once
#include "reports/tax/REP_MZDHlasenie2009Fdf.h"
#include "reports/tax/REP_MZDHlasenie2010.h"
#include "reports/tax/REP_MZDHlasenieDanRiadky.h"
#include "reports/tax/REP_MZDHlasenieDanXml.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/report/REP_ParamForm.h"

#include <QHash>
#include <QList>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class TMZD_HlasenieVstZaklad;
struct TREP_MZDHlasenieDanUdaje;

// "Hlásenie o vyúčtovaní dane": the employer's annual statement of employment
// income and withheld tax of the working year. The dialog holds the statement's
// header; "Export ..." runs the writer of the working year's form version, which
// sums the year month by month, has the parts IV and V filled, shows the amounts
// in the review form and writes the XML of what the form holds, handed to
// e-filing. The statement is not printed from 2012 on.
class TREP_MZDHlasenieDanForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_MZDHlasenieDanForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FRun() override;
  bool FCreateFDF() override { return true; }
  // Runs the writer of the working year's form version.
  void btnExportClick();

  // A form version of the statement: the working years it takes (nRok itself
  // with bPresne, else every year up to nRok not taken before), its e-filing form
  // code and its writer.
  struct TVerzia {
    int nRok;
    bool bPresne;
    const char* sKod;
    void (TREP_MZDHlasenieDanForm::*fZapis)();
  };
  // The version of working year nRok: the first in order that takes it.
  static const TVerzia& Verzia(int nRok);

  // The writer of the form version of 2023 on.
  void ExportHlasenie2023();
  // The writers of 2022 and of 2021, reviewed in the form of 2019 to 2022.
  void ExportHlasenie2022();
  void ExportHlasenie2021();
  // 2019 and 2020 (HLASENIEv19, reviewed in the form of 2019), 2018 (HLASENIEv18),
  // 2017 and 2014 to 2016 (both HLASENIEv14), these three reviewed in the form of
  // 2012 to 2018.
  void ExportHlasenie2019();
  void ExportHlasenie2018();
  void ExportHlasenie2017();
  void ExportHlasenie2014();
  // 2013 (HLASENIEv13, summed month by month) and 2012 (Hlasenie-12, the caps on
  // the year's sums), both reviewed in the form of 2012 to 2018.
  void ExportHlasenie2013();
  void ExportHlasenie2012();
  // The form of 2010, for every year up to 2011: the year's sums reviewed in
  // TMZD_HlasenieVstForm10 and the employees of part III; with bXML the e-filing
  // file "Hlasenie-10", else the print of the official form.
  void PrintExportHlasenie2010(bool bXML);
  void ExportHlasenie2010() { PrintExportHlasenie2010(true); }
  // The parts IV and V of the working year into tblCast4 and tblCast5; a failure
  // is reported and leaves the table empty.
  void FillCast4();
  void FillCast5();
  // The children list of employee nPracovnik appended to aRiadky (nothing for 0 or
  // an employee without a child with a bonus); read for the year at the first call
  // of an export.
  void AddZoznamDeti(int nPracovnik, QStringList& aRiadky);

  QLineEdit* edtHR_Urad = nullptr;
  QComboBox* cmbHR_Druh = nullptr;
  QDateEdit *edtHR_Dodatocne = nullptr, *edtHR_Zuctovania = nullptr, *edtHR_Vypracovania = nullptr;
  QLineEdit* edtHR_Vypracoval = nullptr;
  QLineEdit *edtHR_Priezvisko = nullptr, *edtHR_Meno = nullptr, *edtHR_Titul = nullptr;
  QLineEdit *edtHR_Obchodne = nullptr, *edtHR_Forma = nullptr;
  QPushButton* btnExport = nullptr;

  QList<TREP_MZDHlasenieDanCast4> tblCast4;
  QList<TREP_MZDHlasenieDanCast5> tblCast5;

private:
  // The dialog's header, the firm's data and, with bUcet, the account of the
  // working year.
  TREP_MZDHlasenieDanUdaje Hlavicka(bool bUcet) const;
  // The export of form version v: the year summed month by month into the review
  // form f, the parts IV and V filled, the document of what f holds written.
  void Export(const TREP_MZDHlasenieDanXml::TVerzia& v, TMZD_HlasenieVstZaklad& f);
  // A failure of a part's filling, reported with its cause.
  static void ChybaPrilohy();

  QHash<int, QStringList> aDeti;
  bool bDeti = false;

public:
  // Part III of the statements up to 2011 (the per-employee attachment) into
  // tblCast3, emptied first and left on its first row: a failure is reported and
  // keeps the rows before it.
  void FillCast3();
  // One row an employee; the print's dataset "frxDBCast3" offers its fields.
  TSYS_DataSet tblCast3{nullptr, QStringLiteral("frxDBCast3")};

  // The print of the working years up to 2009: the monthly proposal reviewed in
  // TMZD_HlasenieVstForm, the yearly lines into the statement form's FDF file, the
  // employees of part III into the attachment's files (each over its own copy of
  // the attachment form, copied where that form is in PDF/); then the forms filled
  // where both are in PDF/, else Strana2009 on our own layout.
  void PrintHlasenie2009();

private:
  void DefinujCast3();
  // The row of the employee on which q stands.
  void PridajCast3(const TSYS_DataSet& q);
  // The statement up to 2009 on our own layout: the employer, its DIČ and seat, the
  // year and kind; the lines of parts I to IV, the counts, and the employees of
  // part III with their income, tax base, advances and tax bonus.
  TSYS_FormularStrana Strana2009(const TREP_MZDHlasenie2009Fdf::THlasenie& h);
  // The statement form's header of the print up to 2009 from the dialog and the firm.
  void NaplnHlavicku2009(TREP_MZDHlasenie2009Fdf::THlasenie& h) const;
  // The print of the form of 2010 from what the statement holds.
  // The statement file over the form PDF/hlasenie10_1.pdf and an attachment file a
  // thirty pages, each over its own copy of PDF/hlasenie10_2.pdf (where that form
  // is at hand); the forms filled where both are in PDF/, else Strana2010.
  void Tlac2010(const TREP_MZDHlasenie2010::THlasenie& h);
  // The form of 2010 on our own layout: parts I to IV, the counts, the employees.
  TSYS_FormularStrana Strana2010(const TREP_MZDHlasenie2010::THlasenie& h);
  // The page's title and header of the employer, its DIČ and seat, the year and kind.
  TSYS_FormularStrana StranaHlavicka(const TREP_MZDHlasenieDanUdaje& u) const;
  // The employees of part III with their income, tax base, advances and tax bonus.
  void ZamestnanciCast3(TSYS_FormularStrana& s);
  // The blank form sFormular copied onto sKopia, an older copy replaced only once
  // the new one is whole.
  static void KopiaFormulara(const QString& sFormular, const QString& sKopia);
};
