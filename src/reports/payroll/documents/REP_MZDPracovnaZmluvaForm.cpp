/*
 * Collects the terms of an employment contract in a dialog and prints them, with the employee's
 * and the employer's data, through one four-page template. The constructor adds the fields to
 * tblParam and binds the layouts to them, FInit refreshes the signing date and the employee's
 * name, and FRun posts the edits, decides which pages appear and fills the report variables. Most
 * of the text terms are driven by the table aTexty, which serves both the building of the dialog
 * and the printing. The body of the separate addendum lives in the rich-text edit instead of
 * tblParam and goes to the template as HTML.
 */
#include "reports/payroll/documents/REP_MZDPracovnaZmluvaForm.h"

#include "reports/payroll/documents/REP_MZDDokumentZamestnanca.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPage.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The typed terms: the control, its label, the text that follows it on its row
// (empty for none), the report variable it fills.
struct TPole {
  const char *sMeno, *sPopis, *sZa, *sPremenna;
};
// The order matters. Entries 0 and 1 are laid out by hand above the term of the contract, and a
// loop starting at index 2 places the rest below it. An entry added at the end gets its field, its
// row and its report variable from the loops; one inserted at the front would shift the captions
// of the hand-made rows away from their edits.
const TPole aTexty[] = {{"edtPraca", "Druh práce:", "", "PRACA"},
                        {"edtMiesto", "Miesto práce:", "", "MIESTO"},
                        {"edtSkusobnaDoba", "Skúšobná doba:", "", "SKUSOBNA_DOBA"},
                        {"edtDojednanie", "Mzdové dojednanie:", "", "DOJEDNANIE"},
                        {"edtVyplatnyTermin", "Výplatný termín je do:", "dňa nasledujúceho mesiaca", "VYPLATNY_TERMIN"},
                        {"edtDovolenka", "Výmera dovolenky je:", "týždňov", "DOVOLENKA"},
                        {"edtPodmienky", "Ďalšie prac. podm.:", "", "PODMIENKY"},
                        {"edtVypovednaDoba", "Výpovedná doba:", "", "VYPOVEDNA_DOBA"},
                        {"edtPracovnyCas", "Pracovný čas:", "hod / týždeň", "PRACOVNY_CAS"}};

} // namespace

TREP_MZDPracovnaZmluvaForm::TREP_MZDPracovnaZmluvaForm() {
  setObjectName(S("REP_MZDPracovnaZmluvaForm"));
  setWindowTitle(S("Pracovná zmluva"));
  auto* pKlient = new QVBoxLayout(PanelClient);
  lblZamestnanec = TREP_MZDDokumentZamestnanca::ZamestnanecRow(PanelClient, pKlient);
  for (const char* s : {"edtZaciatokPPV", "edtZmluvaZoDna", "edtDna"})
    tblParam.AddField(QLatin1String(s), TFieldType::DateTime);
  for (const TPole& p : aTexty)
    tblParam.AddField(QLatin1String(p.sMeno), TFieldType::String, 250);
  // These texts are not in aTexty: their rows are built one by one further down, and FRun names
  // their report variables one by one too.
  for (const char* s : {"edtDobaUrcita", "edtCisloDodatku", "edtCisloSamostatnehoDodatku", "edtMesto"})
    tblParam.AddField(QLatin1String(s), TFieldType::String, 250);

  auto* pPodmienky = new QWidget(PanelClient);
  TSYS_FormLayout(pPodmienky, tblParam)
      .Row("Začiatok PPV:", Date(S("edtZaciatokPPV")))
      .Row(aTexty[0].sPopis, Edit(S("edtPraca")))
      .Row(aTexty[1].sPopis, Edit(S("edtMiesto")));
  pKlient->addWidget(pPodmienky);
  // The grid puts the edit for the end of the term in column 2 of row 0, beside "dobu určitú do",
  // while the other button stands alone in row 1.
  auto* pDoba = new QGridLayout;
  pDoba->addWidget(new QLabel(S("Dohoda sa uzatvára na"), PanelClient), 0, 0);
  rbtDobaUrcita = new QRadioButton(S("dobu určitú do"), PanelClient);
  rbtDobaUrcita->setObjectName(S("rbtDobaUrcita"));
  rbtDobaNeurcita = new QRadioButton(S("dobu neurčitú"), PanelClient);
  rbtDobaNeurcita->setObjectName(S("rbtDobaNeurcita"));
  // Both radio buttons have PanelClient as their parent, so Qt makes them exclusive: choosing one
  // clears the other. The indefinite term is the initial state.
  rbtDobaNeurcita->setChecked(true);
  pDoba->addWidget(rbtDobaUrcita, 0, 1);
  pDoba->addWidget(rbtDobaNeurcita, 1, 1);
  auto* pDobaText = new QWidget(PanelClient);
  TSYS_FormLayout(pDobaText, tblParam).Row(Edit(S("edtDobaUrcita")));
  pDoba->addWidget(pDobaText, 0, 2);
  pKlient->addLayout(pDoba);
  auto* pOstatne = new QWidget(PanelClient);
  TSYS_FormLayout ostatne(pOstatne, tblParam);
  // Starts at 2 because the first two entries already have their rows above the term.
  for (std::size_t i = 2; i < std::size(aTexty); ++i)
    ostatne.Row(aTexty[i].sPopis, Edit(QLatin1String(aTexty[i].sMeno)), aTexty[i].sZa);
  pKlient->addWidget(pOstatne);

  chkDodatok = new QCheckBox(S("tlačiť aj dodatok k zmluve"), PanelClient);
  chkDodatok->setObjectName(S("chkDodatok"));
  pKlient->addWidget(chkDodatok);
  auto* pDodatok = new QWidget(PanelClient);
  TSYS_FormLayout(pDodatok, tblParam).Row("Číslo dodatku:", Edit(S("edtCisloDodatku")));
  pKlient->addWidget(pDodatok);
  chkSamostatnyDodatok = new QCheckBox(S("tlačiť samostatný dodatok k zmluve s textom - číslo dodatku:"), PanelClient);
  chkSamostatnyDodatok->setObjectName(S("chkSamostatnyDodatok"));
  pKlient->addWidget(chkSamostatnyDodatok);
  auto* pSamostatny = new QWidget(PanelClient);
  TSYS_FormLayout(pSamostatny, tblParam)
      .Row(Edit(S("edtCisloSamostatnehoDodatku")))
      .Row("pracovná zmluva zo dňa:", Date(S("edtZmluvaZoDna")));
  pKlient->addWidget(pSamostatny);
  pKlient->addWidget(new QLabel(S("(rozšírený RTF editor -> dvojklik myšou na text):"), PanelClient));
  // The lambda reads the member RTFTextEditor only when a double click arrives, by which time this
  // assignment is done.
  RTFTextEditor = TREP_MZDDokumentZamestnanca::RichEdit(PanelClient, [this] { RTFTextEditorDblClick(); });
  pKlient->addWidget(RTFTextEditor, 1);

  auto* pPodpis = new QWidget(PanelClient);
  TSYS_FormLayout(pPodpis, tblParam).Row("V:", Edit(S("edtMesto")), "dňa:", Date(S("edtDna")));
  pKlient->addWidget(pPodpis);
  chkTlacitRC = new QCheckBox(S("tlačiť rodné číslo"), PanelClient);
  chkTlacitRC->setObjectName(S("chkTlacitRC"));
  pKlient->addWidget(chkTlacitRC);
}

void TREP_MZDPracovnaZmluvaForm::RTFTextEditorDblClick() {
  TREP_MZDDokumentZamestnanca::OtvorEditor(RTFTextEditor, S("Text dodatku ku zmluve"));
}

// Apart from the signing date and the label, the terms stay as the base class call left them.
bool TREP_MZDPracovnaZmluvaForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  if (!tblParam.Editing())
    tblParam.Edit();
  // The signing date is today on every opening, whatever was saved.
  tblParam.FieldByName(S("edtDna")).SetAsDate(TSYS_Hodiny::Dnes());
  TREP_MZDDokumentZamestnanca::Zamestnanec(lblZamestnanec, nSubjektAkt);
  return true;
}

// Suggests 5 mm and, unlike a form with forced margins, leaves nbFixOkraj as the call returns it.
bool TREP_MZDPracovnaZmluvaForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  return NavrhniOkraje(npHore, npVlavo, nbFixOkraj, 5);
}

// A refusal by the base class ends the run before anything is posted or loaded. The edits are
// posted next, so that the values read for the report include the last one typed.
bool TREP_MZDPracovnaZmluvaForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  if (tblParam.Editing())
    tblParam.Post();
  const TSYS_WaitCursor kurzor;
  PrintReport([this] {
    SYS_ReportForm->LoadReport(S("mzd_pracovna_zmluva"));
    TSYS_Report& report = SYS_ReportForm->frxReport;
    const bool bSamostatny = chkSamostatnyDodatok->isChecked();
    // The separate addendum takes precedence over the attached one. With both boxes ticked only
    // Page4 prints; with chkDodatok alone Page1 to Page3 print; with neither, Page1 alone.
    const bool bDodatok = chkDodatok->isChecked() && !bSamostatny;
    // Page by page: its picture and whether it prints; a hidden page keeps no picture
    // that the installation would have to hold.
    const struct {
      const char *sStrana, *sObrazok;
      bool bTlacit;
    } aStrany[] = {{"Page1", "mz_pracovna_zmluva.jpg", !bSamostatny},
                   {"Page2", "mz_pracovna_zmluva_dodatok_1.jpg", bDodatok},
                   {"Page3", "mz_pracovna_zmluva_dodatok_2.jpg", bDodatok},
                   {"Page4", "mz_pracovna_zmluva_dodatok_samostatne.jpg", bSamostatny}};
    // The template needs all four pages, even those that will not print, because the loop sets
    // Visible on each of them and throws when one is not found.
    for (const auto& a : aStrany) {
      TSYS_ReportPage* pPage = report.FindPage(QLatin1String(a.sStrana));
      if (!pPage)
        throw EKolmar(S("Šablóna pracovnej zmluvy nemá stranu %1 !").arg(QLatin1String(a.sStrana)));
      pPage->Visible = a.bTlacit;
      pPage->Background = a.bTlacit ? SYS_Global->sExePath + S("images/") + QLatin1String(a.sObrazok) : QString();
    }
    // The rich-text object is looked up only when Page4 prints, so a template without it still
    // serves for the contract and its attached addendum.
    if (bSamostatny)
      TREP_MZDDokumentZamestnanca::RichText(report, S("RTFZmluvaText"), RTFTextEditor->toHtml());
    // Held in the member because the report receives a bare pointer; it is released after
    // PrintReport returns.
    QData = TREP_MZDDokumentZamestnanca::Zamestnanec(nSubjektAkt);
    report.SetDataSet(S("frxDBData"), QData.get());
    const TREP_MZDDokumentZamestnanca::TFirma f = TREP_MZDDokumentZamestnanca::Firma();
    const auto text = [this](const char* s) { return tblParam.FieldByName(QLatin1String(s)).AsString(); };
    const auto datum = [this](const char* s) { return tblParam.FieldByName(QLatin1String(s)).AsDate(); };
    report.SetVariable(S("FIRMA"), f.Riadok());
    // Passed as a date value, whereas DNA and S_DNA below are passed as text already formatted by
    // Datum, which is empty for an unset date.
    report.SetVariable(S("ZACIATOK_PPV"), datum("edtZaciatokPPV"));
    for (const TPole& p : aTexty)
      report.SetVariable(QLatin1String(p.sPremenna), text(p.sMeno));
    // The choice goes out as 1 or 0, and the text of the end date is passed whichever button is
    // checked. The template therefore has to go by DOBA_URCITA, not by whether the text is empty.
    report.SetVariable(S("DOBA_URCITA"), rbtDobaUrcita->isChecked() ? 1 : 0);
    report.SetVariable(S("DOBA_URCITA_TEXT"), text("edtDobaUrcita"));
    report.SetVariable(S("MESTO"), text("edtMesto"));
    report.SetVariable(S("DNA"), TREP_MZDDokumentZamestnanca::Datum(datum("edtDna")));
    report.SetVariable(S("CISLO_DODATKU"), text("edtCisloDodatku"));
    report.SetVariable(S("TLACIT_RC"), chkTlacitRC->isChecked() ? 1 : 0);
    // The variables beginning with S_ are filled on every print, not only for the separate
    // addendum. They carry the firm in parts, where FIRMA holds it as one line.
    report.SetVariable(S("S_FIRMA"), f.sNazov);
    report.SetVariable(S("S_SIDLO"), f.Sidlo());
    report.SetVariable(S("S_ICO"), f.sIco);
    report.SetVariable(S("S_DNA"), TREP_MZDDokumentZamestnanca::Datum(datum("edtZmluvaZoDna")));
    report.SetVariable(S("S_CISLO_DODATKU"), text("edtCisloSamostatnehoDodatku"));
  });
  QData.reset();
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDPracovnaZmluvaForm);
