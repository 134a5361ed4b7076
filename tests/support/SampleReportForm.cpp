/*
 * Prints the marked partners through the shared report window. The constructor defines the
 * parameters, FInit presets the title, and FRun turns parameters and marked records into a query
 * and hands its result to the loaded template. That template is the string below, which
 * WriteTemplate has to put on disk before a run can load it.
 */
#include "support/SampleReportForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/ui/editors/SYS_FieldLink.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QDir>
#include <QFile>

namespace {
// The names in here are tied to FRun: the dataset Partneri and its fields to SetDataSet and the
// SELECT, NADPIS and AKTUALNY to SetVariable, and the text object Aktualny to the Tag set at the
// end.
const char* const sTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<report font="Arial" size="9">
  <variable name="NADPIS"/>
  <variable name="AKTUALNY"/>
  <page name="Page1" paper="A4" margin-left="10" margin-top="10" margin-right="10" margin-bottom="10">
    <report-title name="ReportTitle" height="52">
      <text name="Nadpis" width="699" height="26" size="14" style="bold">[NADPIS]</text>
      <text name="Aktualny" top="28" width="300" height="20" description="PARTNER_REFER">Aktuálny: [AKTUALNY]</text>
    </report-title>
    <master-data name="MasterData" dataset="Partneri" height="18">
      <text name="DRefer" width="80" height="18">[Partneri."refer"]</text>
      <text name="DNazov" left="88" width="240" height="18">[Partneri."nazov"]</text>
      <text name="DObec" left="336" width="160" height="18">[Partneri."obec"]</text>
      <text name="DKredit" left="504" width="120" height="18" align="right" format="#,##0.00">[Partneri."kredit"]</text>
    </master-data>
  </page>
</report>
)";
} // namespace

TSMP_PartneriReportForm::TSMP_PartneriReportForm() {
  setWindowTitle(QStringLiteral("Zoznam partnerov"));
  tblParam.AddField(QStringLiteral("NADPIS"), TFieldType::String, 60);
  tblParam.AddField(QStringLiteral("MIN_KREDIT"), TFieldType::Currency).DisplayFormat = QStringLiteral("#,##0.00");
  tblParam.AddField(QStringLiteral("DATUM"), TFieldType::Date);
  // A check box value kept as a one-character string.
  tblParam.AddField(QStringLiteral("SUCET"), TFieldType::String, 1);
  TSYS_FormLayout(PanelClient, tblParam)
      .Row("Nadpis:", SYS_Layout::Edit(QStringLiteral("NADPIS")))
      .Row("Kredit od:", SYS_Layout::Calc(QStringLiteral("MIN_KREDIT")), "Dátum:", SYS_Layout::Date(QStringLiteral("DATUM")))
      .Row("", SYS_Layout::Check(QStringLiteral("SUCET"), QStringLiteral("so súčtom")));
}

bool TSMP_PartneriReportForm::FInit(int npTrieda, int npZlozka) {
  TREP_ParamForm::FInit(npTrieda, npZlozka);
  bVisibleAll = true;
  // The default title is set only when no saved parameters exist; otherwise it would overwrite the
  // restored one. The flag is read after the base class has done its own FInit.
  if (!bSavedParams)
    tblParam.FieldByName(QStringLiteral("NADPIS")).SetAsString(QStringLiteral("Zoznam partnerov"));
  return true;
}

bool TSMP_PartneriReportForm::FRun() {
  return PrintReport([this] {
    // Brings what is still being typed in an editor into tblParam, before the values are read
    // below.
    TSYS_FieldLink::UpdateRecord(tblParam);
    QStringList aCisla;
    // Entries of 0 are no records and are left out, so 12, 0, 15 becomes {12,15}.
    for (int n : aSubjekty)
      if (n != 0)
        aCisla.append(QString::number(n));
    // Held in a member, not a local, because the report gets only a raw pointer to it and the test
    // can look at the rows after the run.
    QData = CreateQuery();
    // All numbers travel as one array parameter, however many are marked; an empty list gives {}
    // and no rows. A null credit counts as 0, so such a partner is listed with MIN_KREDIT 0 but
    // not with 0.01.
    QData->SQL = {QStringLiteral("SELECT s.cislo_subjektu, s.refer, s.nazov, p.obec, p.kredit FROM ksz.subjekty s "
                                "JOIN ksz.smp_partner p ON p.cislo_subjektu = s.cislo_subjektu "
                                "WHERE s.cislo_subjektu = ANY (CAST(:cisla AS integer[])) "
                                "AND COALESCE(p.kredit, 0) >= :min_kredit ORDER BY s.refer")};
    QData->SetParam(QStringLiteral("cisla"), u'{' + aCisla.join(u',') + u'}');
    QData->SetParam(QStringLiteral("min_kredit"),
                   QVariant::fromValue(tblParam.FieldByName(QStringLiteral("MIN_KREDIT")).AsCurrency()));
    QData->Open();
    TSYS_Report& report = SYS_ReportForm->frxReport;
    // Loaded before the settings below, since Object looks up a text of this template.
    SYS_ReportForm->LoadReport(QStringLiteral("smp_partneri"));
    report.SetDataSet(QStringLiteral("Partneri"), QData.get());
    report.SetVariable(QStringLiteral("NADPIS"), tblParam.FieldByName(QStringLiteral("NADPIS")).AsString());
    report.SetVariable(QStringLiteral("AKTUALNY"),
                       SYS_ConnectionForm->SQLConnect
                           .Value(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :cislo"),
                                  {{QStringLiteral("cislo"), nSubjektAkt}})
                           .toString());
    // The printed text shows the reference code, while the Tag carries the record number that
    // identifies the record for the click in the preview.
    report.Object(QStringLiteral("Aktualny")).Tag = QString::number(nSubjektAkt);
  });
}

// sExePath has to end with a slash, as the names are appended directly: "/tmp/x/" gives
// "/tmp/x/reports/frx_smp_partneri.xml".
void TSMP_PartneriReportForm::WriteTemplate(const QString& sExePath) {
  QDir().mkpath(sExePath + QStringLiteral("reports"));
  // The file name is the name given to LoadReport with frx_ before it and .xml after it; change
  // both together.
  QFile file(sExePath + QStringLiteral("reports/frx_smp_partneri.xml"));
  if (file.open(QIODevice::WriteOnly))
    file.write(sTemplate);
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TSMP_PartneriReportForm);
