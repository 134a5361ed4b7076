/*
 * Prints an employee's notice and declaration from one of two templates, one for pensioners and
 * one for students. The click handlers keep the check boxes consistent while the user works,
 * FBeforeOK refuses an incomplete form, and FRun turns the state of the boxes, the radio buttons
 * and the two dates into report variables. FRun does not repeat the checks of FBeforeOK, so it
 * depends on them having passed. The dates live in tblParam, while the choices are read straight
 * from the widgets.
 */
#include "reports/payroll/documents/REP_MZDVyhlasenieOOPForm.h"

#include "reports/payroll/documents/REP_MZDDokumentZamestnanca.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }

// T needs a constructor taking a text and a parent, and setChecked; QCheckBox and QRadioButton
// both fit. The initial state is set here, before the constructor connects any handler.
template <class T>
T* Pridaj(QWidget* pParent, QVBoxLayout* pLayout, const char* sMeno, const char* sText, bool bZapnute) {
  auto* p = new T(S(sText), pParent);
  p->setObjectName(QLatin1String(sMeno));
  p->setChecked(bZapnute);
  pLayout->addWidget(p);
  return p;
}
} // namespace

TREP_MZDVyhlasenieOOPForm::TREP_MZDVyhlasenieOOPForm() {
  setObjectName(S("REP_MZDVyhlasenieOOPForm"));
  setWindowTitle(S("Oznámenie a čestné vyhlásenie k OOP"));
  auto* pKlient = new QVBoxLayout(PanelClient);
  lblZamestnanec = TREP_MZDDokumentZamestnanca::ZamestnanecRow(PanelClient, pKlient);
  chkOOPDochodca = Pridaj<QCheckBox>(PanelClient, pKlient, "chkOOPDochodca",
                                     "oznámenie a čestné vyhlásenie - dôchodcovia", true);
  chkOOPStudent = Pridaj<QCheckBox>(PanelClient, pKlient, "chkOOPStudent", "oznámenie a čestné vyhlásenie - študenti", false);
  pKlient->addWidget(new QLabel(S("Typ dohody:"), PanelClient));
  chkVykonaniePrace = Pridaj<QCheckBox>(PanelClient, pKlient, "chkVykonaniePrace", "dohoda o vykonaní práce", true);
  chkPracovnaCinnost =
      Pridaj<QCheckBox>(PanelClient, pKlient, "chkPracovnaCinnost", "dohoda o pracovnej činnosti", false);
  tblParam.AddField(S("edtDatumVzniku"), TFieldType::DateTime);
  tblParam.AddField(S("edtDnaOzn"), TFieldType::DateTime);
  auto* pVznik = new QWidget(PanelClient);
  TSYS_FormLayout(pVznik, tblParam).Row("Dátum vzniku dohody:", Date(S("edtDatumVzniku")));
  pKlient->addWidget(pVznik);
  // The three radio buttons share PanelClient as their parent, which makes them one exclusive
  // group even though a date row and other widgets stand around them.
  rbtOdVzniku = Pridaj<QRadioButton>(PanelClient, pKlient, "rbtOdVzniku", "Uplatňovať OOP od vzniku dohody", false);
  rbtOdNasledujucehoMesiaca = Pridaj<QRadioButton>(
      PanelClient, pKlient, "rbtOdNasledujucehoMesiaca",
      "Uplatňovať OOP od prvého dňa mesiaca, nasledujúceho po mesiaci, v ktorom bolo doručené toto oznámenie", true);
  rbtUkoncitOOP = Pridaj<QRadioButton>(PanelClient, pKlient, "rbtUkoncitOOP", "Ukončiť uplatňovanie OOP", false);
  auto* pOzn = new QWidget(PanelClient);
  TSYS_FormLayout(pOzn, tblParam).Row("Dňa:", Date(S("edtDnaOzn")));
  pKlient->addWidget(pOzn);
  pKlient->addStretch();
  // The signal clicked comes from the user's click and not from setChecked. The handlers can
  // therefore change one another's boxes without setting off a chain of further handlers, and a
  // state set by code does not trigger them either.
  connect(chkOOPDochodca, &QCheckBox::clicked, this, [this] { chkOOPDochodcaClick(); });
  connect(chkOOPStudent, &QCheckBox::clicked, this, [this] { chkOOPStudentClick(); });
  connect(chkPracovnaCinnost, &QCheckBox::clicked, this, [this] { chkPracovnaCinnostClick(); });
  connect(chkVykonaniePrace, &QCheckBox::clicked, this, [this] { chkVykonaniePraceClick(); });
}

// Ticking the pensioner's notice clears the student's and presets the agreement "o vykonaní
// práce". Unticking changes nothing else, so both notices can end up off; FBeforeOK catches that.
void TREP_MZDVyhlasenieOOPForm::chkOOPDochodcaClick() {
  if (!chkOOPDochodca->isChecked())
    return;
  chkOOPStudent->setChecked(false);
  chkVykonaniePrace->setChecked(true);
  chkPracovnaCinnost->setChecked(false);
}

// The student's notice presets no agreement: both boxes are cleared and the choice is left to the
// user.
void TREP_MZDVyhlasenieOOPForm::chkOOPStudentClick() {
  if (!chkOOPStudent->isChecked())
    return;
  chkOOPDochodca->setChecked(false);
  chkVykonaniePrace->setChecked(false);
  chkPracovnaCinnost->setChecked(false);
}

// Together with chkVykonaniePraceClick this keeps at most one agreement ticked. Unlike radio
// buttons, the pair can also be empty.
void TREP_MZDVyhlasenieOOPForm::chkPracovnaCinnostClick() {
  if (chkPracovnaCinnost->isChecked())
    chkVykonaniePrace->setChecked(false);
}

void TREP_MZDVyhlasenieOOPForm::chkVykonaniePraceClick() {
  if (chkVykonaniePrace->isChecked())
    chkPracovnaCinnost->setChecked(false);
}

bool TREP_MZDVyhlasenieOOPForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  if (!tblParam.Editing())
    tblParam.Edit();
  TSYS_Field& ozn = tblParam.FieldByName(S("edtDnaOzn"));
  // Today fills the day only when it is empty, so a valid day that the base class call brought
  // back is kept.
  if (!ozn.AsDate().isValid())
    ozn.SetAsDate(TSYS_Hodiny::Dnes());
  TREP_MZDDokumentZamestnanca::Zamestnanec(lblZamestnanec, nSubjektAkt);
  return true;
}

bool TREP_MZDVyhlasenieOOPForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  return NavrhniOkraje(npHore, npVlavo, nbFixOkraj, 5);
}

// Posts first, so that the checks read what the user has just typed. The conditions are tried in
// order and only the first failure is reported: with neither a date of origin nor a type of
// notice, the message is about the date. Returning false goes together with the text handed to
// SetFail.
bool TREP_MZDVyhlasenieOOPForm::FBeforeOK() {
  if (tblParam.Editing())
    tblParam.Post();
  const char* sChyba = !tblParam.FieldByName(S("edtDatumVzniku")).AsDate().isValid() ? "Dátum vzniku dohody je povinný údaj !"
                       : !chkOOPDochodca->isChecked() && !chkOOPStudent->isChecked() ? "Typ oznámenia je povinný údaj !"
                       : !tblParam.FieldByName(S("edtDnaOzn")).AsDate().isValid()   ? "Deň oznámenia je povinný údaj !"
                                                                                     : nullptr;
  if (!sChyba)
    return true;
  SYS_Error->SetFail(S(sChyba));
  return false;
}

bool TREP_MZDVyhlasenieOOPForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  if (tblParam.Editing())
    tblParam.Post();
  const TSYS_WaitCursor kurzor;
  PrintReport([this] {
    // Read separately because TFirma does not carry the type of organisation.
    const QString sTypOrg = SYS_Global->GetUdajFirmy(S("TYP_ORGANIZACIE"));
    const bool bDochodca = chkOOPDochodca->isChecked();
    // Only the pensioner's box is asked; anything else means the student's template. That holds
    // because FBeforeOK demands one of the two and the handlers clear the other.
    SYS_ReportForm->LoadReport(bDochodca ? S("mzd_vyhlasenie_oop_dochodca") : S("mzd_vyhlasenie_oop_student"));
    TSYS_Report& report = SYS_ReportForm->frxReport;
    // Calling front() on an empty list is undefined, so an empty template is turned into an
    // exception first. Only the first page receives a picture.
    if (report.Pages().empty())
      throw EKolmar(S("Šablóna oznámenia nemá žiadnu stranu !"));
    report.Pages().front()->Background =
        SYS_Global->sExePath + (bDochodca ? S("images/oop_dochodca.jpg") : S("images/oop_student.jpg"));
    QData = TREP_MZDDokumentZamestnanca::Zamestnanec(nSubjektAkt);
    report.SetDataSet(S("frxDBData"), QData.get());
    const TREP_MZDDokumentZamestnanca::TFirma f = TREP_MZDDokumentZamestnanca::Firma();
    report.SetVariable(S("FIRMA_NAZOV"), f.sNazov);
    report.SetVariable(S("FIRMA"), f.Riadok());
    report.SetVariable(S("SIDLO"), f.Sidlo());
    report.SetVariable(S("TYP_ORG"), sTypOrg);
    report.SetVariable(S("PRACOVNA_CINNOSTI"), chkPracovnaCinnost->isChecked() ? 1 : 0);
    report.SetVariable(S("VYKONANIE_PRACE"), chkVykonaniePrace->isChecked() ? 1 : 0);
    // Ending the exemption moves the mark and the date to the other pair of variables. With
    // rbtUkoncitOOP checked, VZNIK and DATUM_VZNIKU1 are empty while ZANIK is "x" and
    // DATUM_VZNIKU2 holds the date; otherwise it is the reverse. Both date variables take their
    // value from the same field, edtDatumVzniku.
    const bool bZanik = rbtUkoncitOOP->isChecked();
    const QString sVznikDohody =
        TREP_MZDDokumentZamestnanca::Datum(tblParam.FieldByName(S("edtDatumVzniku")).AsDate());
    report.SetVariable(S("VZNIK"), bZanik ? QString() : S("x"));
    report.SetVariable(S("ZANIK"), bZanik ? S("x") : QString());
    report.SetVariable(S("DATUM_VZNIKU1"), bZanik ? QString() : sVznikDohody);
    report.SetVariable(S("DATUM_VZNIKU2"), bZanik ? sVznikDohody : QString());
    // The radio buttons exclude one another, so at most one of OOP_OD_VZNIKU, OOP_OD_NASL and
    // OOP_ZANIK is 1.
    report.SetVariable(S("OOP_OD_VZNIKU"), rbtOdVzniku->isChecked() ? 1 : 0);
    report.SetVariable(S("OOP_OD_NASL"), rbtOdNasledujucehoMesiaca->isChecked() ? 1 : 0);
    report.SetVariable(S("OOP_ZANIK"), bZanik ? 1 : 0);
    report.SetVariable(S("DNA_OZN"), TREP_MZDDokumentZamestnanca::Datum(tblParam.FieldByName(S("edtDnaOzn")).AsDate()));
  });
  // The data set is freed only here, since the report works with the bare pointer during
  // PrintReport.
  QData.reset();
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDVyhlasenieOOPForm);
