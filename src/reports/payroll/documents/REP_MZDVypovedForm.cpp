/*
 * Builds the dialog of the termination by agreement and prints the letter from it. The constructor
 * declares the fields in tblParam and lays out their editors, FormCreate gives the ground its
 * default, and FInit sets the date and shows the employee. FRun then posts the edits and fills the
 * report inside the callback of PrintReport. The employee row, the firm's data and the rich text
 * handling come from TREP_MZDDokumentZamestnanca; the letter's body lives in RTFTextEditor, not in
 * tblParam.
 */
#include "reports/payroll/documents/REP_MZDVypovedForm.h"

#include "reports/payroll/documents/REP_MZDDokumentZamestnanca.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TREP_MZDVypovedForm::TREP_MZDVypovedForm() {
  setObjectName(S("REP_MZDVypovedForm"));
  setWindowTitle(S("Výpoveď dohodou"));
  auto* pKlient = new QVBoxLayout(PanelClient);
  lblZamestnanec = TREP_MZDDokumentZamestnanca::ZamestnanecRow(PanelClient, pKlient);
  // The fields are added before the layout below, whose editors refer to them by the same names; a
  // renamed field has to be renamed there, in FInit and in FRun too.
  tblParam.AddField(S("edtVypovedZoDna"), TFieldType::DateTime);
  tblParam.AddField(S("edtTyp"), TFieldType::String, 250);
  auto* pPolia = new QWidget(PanelClient);
  TSYS_FormLayout(pPolia, tblParam)
      .Row("Výpoveď zo dňa:", Date(S("edtVypovedZoDna")))
      .Row("Typ:", Edit(S("edtTyp")));
  pKlient->addWidget(pPolia);
  pKlient->addWidget(new QLabel(S("Text (rozšírený RTF editor -> dvojklik myšou na text):"), PanelClient));
  RTFTextEditor = TREP_MZDDokumentZamestnanca::RichEdit(PanelClient, [this] { RTFTextEditorDblClick(); });
  pKlient->addWidget(RTFTextEditor, 1);
  chkTlacitRC = new QCheckBox(S("tlačiť rodné číslo"), PanelClient);
  chkTlacitRC->setObjectName(S("chkTlacitRC"));
  pKlient->addWidget(chkTlacitRC);
}

void TREP_MZDVypovedForm::FormCreate() {
  TREP_ParamForm::FormCreate();
  tblParam.FieldByName(S("edtTyp")).SetAsString(S("o skončenie pracovného pomeru dohodou podľa §60 Zákonníka práce"));
}

void TREP_MZDVypovedForm::RTFTextEditorDblClick() {
  TREP_MZDDokumentZamestnanca::OtvorEditor(RTFTextEditor, S("Text pre výpoveď dohodou"));
}

bool TREP_MZDVypovedForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  // The field is written only with the record in edit state; FRun ends that state with Post.
  if (!tblParam.Editing())
    tblParam.Edit();
  tblParam.FieldByName(S("edtVypovedZoDna")).SetAsDate(TSYS_Hodiny::Dnes());
  TREP_MZDDokumentZamestnanca::Zamestnanec(lblZamestnanec, nSubjektAkt);
  return true;
}

bool TREP_MZDVypovedForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // Edits still open are posted first, so the callback below reads the record as the user left it.
  if (tblParam.Editing())
    tblParam.Post();
  const TSYS_WaitCursor kurzor;
  PrintReport([this] {
    SYS_ReportForm->LoadReport(S("mzd_vypoved"));
    TSYS_Report& report = SYS_ReportForm->frxReport;
    TREP_MZDDokumentZamestnanca::RichText(report, S("RTFVypovedText"), RTFTextEditor->toHtml());
    QData = TREP_MZDDokumentZamestnanca::Zamestnanec(nSubjektAkt);
    // The report gets a bare pointer, so the data set is held by the member QData and not by a
    // local of this callback, which would free it on return.
    report.SetDataSet(S("frxDBData"), QData.get());
    const TREP_MZDDokumentZamestnanca::TFirma f = TREP_MZDDokumentZamestnanca::Firma();
    report.SetVariable(S("FIRMA"), f.Riadok());
    report.SetVariable(S("TYP"), tblParam.FieldByName(S("edtTyp")).AsString());
    report.SetVariable(S("S_FIRMA"), f.sNazov);
    report.SetVariable(S("S_SIDLO"), f.Sidlo());
    report.SetVariable(S("S_ICO"), f.sIco);
    report.SetVariable(S("S_DNA"),
                       TREP_MZDDokumentZamestnanca::Datum(tblParam.FieldByName(S("edtVypovedZoDna")).AsDate()));
    report.SetVariable(S("TLACIT_RC"), chkTlacitRC->isChecked() ? 1 : 0);
  });
  // The employee's data set is released only once PrintReport is back.
  QData.reset();
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDVypovedForm);
