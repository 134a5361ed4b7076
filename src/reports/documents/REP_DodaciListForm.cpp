/*
 * Prints the chosen issued invoices as delivery notes, reusing the header, firm and line datasets
 * of the invoice print under another template, without its advances dataset.
 */
#include "reports/documents/REP_DodaciListForm.h"

#include "reports/documents/REP_FakturaForm.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/report/SYS_Report.h"

#include <QRadioButton>
#include <QVBoxLayout>

TREP_DodaciListForm::TREP_DodaciListForm() : TREP_DokladForm(QStringLiteral("Dodací list")) {
  setObjectName(QStringLiteral("REP_DodaciListForm"));
  // The order of these calls is the order of the controls on the panel; the stretch comes last to
  // keep them at the top.
  PridajJazyk();
  chkSignPDF = Volba("chkSignPDF", QStringLiteral("Export do PDF s digitálnym podpisom"));
  pKlient->addStretch();
}

void TREP_DodaciListForm::VFocus() { rbtAkt->setFocus(); }

bool TREP_DodaciListForm::FRun() {
  if (!TREP_DokladForm::FRun())
    return false;
  // The delivery note shows the codes' rates of the issue date.
  Tlac(QStringLiteral("dodacilist"),
       TREP_FakturaForm::Data(*this, QStringLiteral("h.d_vyhotovenia"), QStringLiteral("h.dic"), SYS_Global->GetCurDate()),
       [](TSYS_Report& report) { report.SetVariable(QStringLiteral("TM"), SYS_Global->GetHlavnaMena()); });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_DodaciListForm);
