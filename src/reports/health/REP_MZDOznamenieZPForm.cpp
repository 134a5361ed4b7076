/*
 * Builds the dialog of an employee's notice from a TOznamenie and prints it. The constructor makes
 * a date field and an editor for each entry of aDatumy, FInit presets the dates to today and shows
 * the employee, and FRun hands the template the employee's row, the firm and the dates. The
 * variable name of a date ties these steps together: it is the field in tblParam, the key of
 * Datum() and the variable in the report. The two classes at the end supply the data of their
 * notices.
 */
#include "reports/health/REP_MZDOznamenieZPForm.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TREP_MZDOznamenieZPForm::TREP_MZDOznamenieZPForm(const TOznamenie& o) : o(o) {
  setWindowTitle(S(o.sNazov));
  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pZamestnanec = new QHBoxLayout;
  pZamestnanec->addWidget(new QLabel(S("Zamestnanec:"), PanelClient));
  lblZamestnanec = new QLabel(S("( lblZamestnanec )"), PanelClient);
  lblZamestnanec->setObjectName(S("lblZamestnanec"));
  QFont font = lblZamestnanec->font();
  font.setBold(true);
  lblZamestnanec->setFont(font);
  pZamestnanec->addWidget(lblZamestnanec, 1);
  pKlient->addLayout(pZamestnanec);
  auto* pDatumy = new QWidget(PanelClient);
  TSYS_FormLayout layout(pDatumy, tblParam);
  for (const TDatum& d : o.aDatumy) {
    tblParam.AddField(QLatin1String(d.sPremenna), TFieldType::DateTime);
    TItem item = MakeItem(TKind::Date, QLatin1String(d.sPremenna));
    // The entry d is captured by value, so the callback does not depend on the loop variable still
    // existing. The editors have to be appended in the order of aDatumy, because Datum() finds
    // them by position.
    item.fDo = [this, d](QWidget* p) {
      p->setObjectName(QLatin1String(d.sMeno));
      aEditory << static_cast<TSYS_DBDateEdit*>(p);
    };
    layout.Row(d.sPopis, item);
  }
  pKlient->addWidget(pDatumy);
  pKlient->addStretch();
}

// The index in aDatumy serves as the index in aEditory: for "DNA" in the first notice below it is
// 1, the editor edtDna. An unknown variable gives nullptr, and so does value(i) when the list of
// editors is shorter.
TSYS_DBDateEdit* TREP_MZDOznamenieZPForm::Datum(const char* sPremenna) const {
  for (int i = 0; i < o.aDatumy.size(); ++i)
    if (qstrcmp(o.aDatumy[i].sPremenna, sPremenna) == 0)
      return aEditory.value(i);
  return nullptr;
}

bool TREP_MZDOznamenieZPForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  if (!tblParam.Editing())
    tblParam.Edit();
  for (const TDatum& d : o.aDatumy)
    tblParam.FieldByName(QLatin1String(d.sPremenna)).SetAsDate(TSYS_Hodiny::Dnes());
  // Without a current employee the label keeps the text it already has.
  if (nSubjektAkt > 0)
    lblZamestnanec->setText(GetReferSubjektu(nSubjektAkt) + S(" - ") + GetNazovSubjektu(nSubjektAkt));
  return true;
}

bool TREP_MZDOznamenieZPForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  return NavrhniOkraje(npHore, npVlavo, nbFixOkraj, 5);
}

// The separators are fixed, so an empty item leaves its comma or space behind: without a street
// the text starts "Firma,  5, ".
QString TREP_MZDOznamenieZPForm::Firma() {
  const auto u = [](const char* s) { return SYS_Global->GetUdajFirmy(S(s)); };
  return u("FIRMA_NAZOV") + S(", ") + u("ULICA") + u' ' + u("CISLO") + S(", ") + u("PSC") + u' ' + u("OBEC");
}

bool TREP_MZDOznamenieZPForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // The dates are read from tblParam further down, so an edit still open is posted first.
  if (tblParam.Editing())
    tblParam.Post();
  const TSYS_WaitCursor kurzor;
  PrintReport([this] {
    SYS_ReportForm->LoadReport(QLatin1String(o.sSablona));
    TSYS_Report& report = SYS_ReportForm->frxReport;
    // front() needs at least one page, hence the check before the picture is set.
    if (report.Pages().empty())
      throw EKolmar(S("Šablóna oznámenia nemá žiadnu stranu !"));
    report.Pages().front()->Background = SYS_Global->sExePath + S("images/") + QLatin1String(o.sObrazok);
    // The query is held in a member because the report gets a bare pointer to it; a local would be
    // destroyed when the lambda ends.
    QData = CreateQuery();
    // The LEFT JOINs keep the employee's row when his state or marital status is not filled in.
    QData->SQL = QStringList{
        S("SELECT z.cislo_subjektu, z.meno, z.priezvisko, z.titul, z.rodne_cislo, trim(coalesce(z.ulica, '')) AS ulica, "
          "trim(coalesce(z.cislo, '')) AS cislo, coalesce(z.obec, '') AS obec, coalesce(z.psc, '') AS psc, "
          "st.kod AS stat, rs.nazov AS rodinny_stav FROM ksz.mzd_zakladne_udaje z "
          "LEFT JOIN ksz.mzd_stat st ON st.cislo_subjektu = z.stat "
          "LEFT JOIN ksz.subjekty rs ON rs.cislo_subjektu = z.rod_stav WHERE z.cislo_subjektu = :cislo")};
    QData->SetParam(S("cislo"), nSubjektAkt);
    QData->Open();
    report.SetDataSet(S("frxDBData"), QData.get());
    report.SetVariable(S("FIRMA"), Firma());
    for (const TDatum& d : o.aDatumy) {
      const QDate dDatum = tblParam.FieldByName(QLatin1String(d.sPremenna)).AsDate();
      // A date left empty is passed as an empty text, so nothing is printed for it.
      report.SetVariable(QLatin1String(d.sPremenna), dDatum.isValid() ? dDatum.toString(S("dd.MM.yyyy")) : QString());
    }
  });
  QData.reset();
  return true;
}

TREP_MZDOznamenieMinOdvodZPForm::TREP_MZDOznamenieMinOdvodZPForm()
    : TREP_MZDOznamenieZPForm({"Oznámenie o neuplatňovaní si dopočtu preddavku na ZP",
                               {{"edtNarokDna", "Nárok odo dňa:", "NAROK_DNA"},
                                {"edtDna", "Oznámenie dňa:", "DNA"},
                                {"edtPrevzateDna", "Prevzaté dňa:", "PREVZATE_DNA"}},
                               "mzd_oznamenie_min_odvod_zp",
                               "mz_oznamenie_min_odvod_zp.jpg"}) {
  setObjectName(S("REP_MZDOznamenieMinOdvodZPForm"));
}

TREP_MZDOznamenieOPZPForm::TREP_MZDOznamenieOPZPForm()
    : TREP_MZDOznamenieZPForm({"Oznámenie zamestnanca na uplatnenie OP pre ZP",
                               {{"edtDna", "Dňa:", "DNA"}, {"edtPrevzateDna", "Prevzaté dňa:", "PREVZATE_DNA"}},
                               "mzd_oznamenie_odp_zp",
                               "mz_oznamenie_odp_zp.jpg"}) {
  setObjectName(S("REP_MZDOznamenieOPZPForm"));
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDOznamenieMinOdvodZPForm);
KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDOznamenieOPZPForm);
