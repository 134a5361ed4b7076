/*
 * Prints advance invoices with the data sets that the ordinary invoice form builds, so a change to
 * TREP_FakturaForm::Data reaches this print as well. The form itself adds the language choice, two
 * options and three template variables, and names the export file.
 */
#include "reports/documents/REP_ZalFakturaForm.h"

#include "reports/documents/REP_FakturaForm.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/report/SYS_Report.h"

#include <QCheckBox>
#include <QVBoxLayout>

TREP_ZalFakturaForm::TREP_ZalFakturaForm() : TREP_DokladForm(QStringLiteral("Zálohová faktúra")) {
  setObjectName(QStringLiteral("REP_ZalFakturaForm"));
  PridajJazyk();
  chkSignPDF = Volba("chkSignPDF", QStringLiteral("Export do PDF s digitálnym podpisom"));
  chkQRKod = Volba("chkQRKod", QStringLiteral("Tlačiť QR kód na platbu mobilom"), true);
  pKlient->addStretch();
}

bool TREP_ZalFakturaForm::FRun() {
  if (!TREP_DokladForm::FRun())
    return false;
  // An advance invoice corrects none: its codes' rates are those of its delivery date.
  Tlac(QStringLiteral("zalfaktura"),
       TREP_FakturaForm::Data(*this, QStringLiteral("h.d_dodania"), QStringLiteral("h.dic"), SYS_Global->GetCurDate()),
       [this](TSYS_Report& report) {
         report.SetVariable(QStringLiteral("TM"), SYS_Global->GetHlavnaMena());
         report.SetVariable(QStringLiteral("JE_PODPIS"), JeObrazok(QStringLiteral("podpis")));
         // The template gets the choice as a number, 1 or 0, not as a truth value.
         report.SetVariable(QStringLiteral("TLACIT_QR"), chkQRKod->isChecked() ? 1 : 0);
       });
  return true;
}

// The class number 34 goes along with the file name's prefix.
QString TREP_ZalFakturaForm::FGetExportFileName() { return ExportPartnera(QStringLiteral("zalohova_faktura_"), nTriedaFaktur); }

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_ZalFakturaForm);
