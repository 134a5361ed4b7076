/*
 * Prints a notice of the tax withheld in one payroll month. The constructor only builds the four
 * inputs; FInit gives them defaults once the base dialog has initialised, and FRun reads them
 * back, sums the tax in one query and passes the values to the report as variables. The query
 * helper and the payroll month come from static methods of TREP_MZDParamForm, although the dialog
 * does not derive from it.
 */
#include "reports/payroll/REP_MZDOznZrazForm.h"

#include "reports/payroll/REP_MZDParamForm.h"
#include "reports/payroll/REP_MZDPotvrdenie.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TREP_MZDOznZrazForm::TREP_MZDOznZrazForm() {
  setObjectName(S("REP_MZDOznZrazForm"));
  setWindowTitle(S("Oznámenie pre zrážkovú daň"));
  auto* g = new QGridLayout(PanelClient);
  cmbO_Mesiac = CreateComboBox(PanelClient, "cmbO_Mesiac", {});
  edtO_Vypracoval = CreateTextEdit(PanelClient, "edtO_Vypracoval");
  edtO_Datum = CreateDateEdit(PanelClient, "edtO_Datum");
  edtO_Druh = CreateTextEdit(PanelClient, "edtO_Druh");
  int r = 0;
  // The first pair spells out its type so that the braced pairs after it can convert to it. r ends
  // at 4, the empty row that takes up the spare height.
  for (const auto& [sPopis, p] : {std::pair<const char*, QWidget*>{"Mesiac:", cmbO_Mesiac},
                                  {"Vypracoval:", edtO_Vypracoval},
                                  {"Dátum:", edtO_Datum},
                                  {"Druh príjmu:", edtO_Druh}}) {
    g->addWidget(new QLabel(S(sPopis), PanelClient), r, 0);
    g->addWidget(p, r++, 1);
  }
  g->setRowStretch(r, 1);
}

bool TREP_MZDOznZrazForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  FillMesiace(cmbO_Mesiac);
  // The payroll month can be 13, which has no item of its own: 13 is bounded to 12 and selects
  // index 11, while 5 selects index 4.
  const int nMesiac = TREP_MZDParamForm::MzdyMesiac();
  cmbO_Mesiac->setCurrentIndex(qBound(1, nMesiac, 12) - 1);
  edtO_Vypracoval->setText(SYS_Global->GetSpracovalMeno());
  edtO_Datum->setDate(TSYS_Hodiny::Dnes());
  edtO_Druh->setText(S("§ 43 ods. 3 písm. j"));
  return true;
}

bool TREP_MZDOznZrazForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  return NavrhniOkraje(npHore, npVlavo, nbFixOkraj, 1);
}

bool TREP_MZDOznZrazForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  const int nMesiac = cmbO_Mesiac->currentIndex() + 1;
  const int nRok = SYS_Global->sRok.toInt();
  return PrintReport([this, nMesiac, nRok] {
    // A sum without GROUP BY gives one row even for a month with no results, and the outer
    // coalesce turns its NULL into 0, so SUMA can be read below without testing for an empty set.
    qMain = TREP_MZDParamForm::Otvor(S("SELECT coalesce(sum(coalesce(v.zvldan, 0)), 0) AS dan FROM ksz.mzd_vypocet v "
                                       "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
                                       "WHERE s.rok = :rok AND v.mesiac = :mesiac"),
                                     {{S("rok"), nRok}, {S("mesiac"), nMesiac}});
    SYS_ReportForm->LoadReport(S("mzd_oznzraz"));
    TSYS_Report& report = SYS_ReportForm->frxReport;
    REP_MZDPotvrdenie::Pozadie(report, 0, S("ozn_zraz_dan.jpg"));
    // The report gets a bare pointer; the rows belong to the member qMain, which outlives this
    // lambda.
    report.SetDataSet(S("Main"), qMain.get());
    const auto firma = [](const char* s) { return SYS_Global->GetUdajFirmy(QLatin1String(s)); };
    report.SetVariable(S("DATUM"), edtO_Datum->date());
    report.SetVariable(S("VYPRACOVAL"), edtO_Vypracoval->text());
    report.SetVariable(S("DIC"), firma("DIC"));
    report.SetVariable(S("NAZOV"), firma("FIRMA_NAZOV"));
    report.SetVariable(S("ULICA"), firma("ULICA") + u' ' + firma("CISLO"));
    report.SetVariable(S("PSC"), firma("PSC"));
    report.SetVariable(S("OBEC"), firma("OBEC"));
    report.SetVariable(S("DRUH"), edtO_Druh->text());
    report.SetVariable(S("SUMA"), QVariant::fromValue(qMain->FieldByName(S("dan")).AsCurrency()));
    report.SetVariable(S("MESIAC"), REP_MZDPotvrdenie::NasledujuciMesiac(nMesiac, nRok));
  });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDOznZrazForm);
