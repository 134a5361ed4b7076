#include "reports/documents/REP_DodaciListForm.h"

#include "reports/documents/REP_FakturaForm.h"
#include "system/core/SYS_Global.h"
#include "system/report/SYS_Report.h"

#include <QRadioButton>
#include <QVBoxLayout>

TREP_DodaciListForm::TREP_DodaciListForm() : TREP_DokladForm(QStringLiteral("Dodací list")) {
  setObjectName(QStringLiteral("REP_DodaciListForm"));
  PridajJazyk();
  chkSignPDF = Volba("chkSignPDF", QStringLiteral("Export do PDF s digitálnym podpisom"));
  pKlient->addStretch();
}

void TREP_DodaciListForm::VFocus() { rbtAkt->setFocus(); }

bool TREP_DodaciListForm::FRun() {
  if (!TREP_DokladForm::FRun())
    return false;
  const QString sVyber = Vyber(QStringLiteral("h.cislo_subjektu"));
  // The delivery note shows the codes' rates of the issue date.
  Tlac(QStringLiteral("dodacilist"),
       {{QStringLiteral("Master Data"),
         [&] {
           return Dotaz(TREP_FakturaForm::SqlHlavicky(QStringLiteral("h.d_vyhotovenia"), QStringLiteral("h.dic"), sVyber),
                        [](TSYS_DataSet& q) { Sadzby(q, SYS_Global->GetCurDate()); });
         }},
        {QStringLiteral("Firma Data"), [] { return Firma(); }},
        {QStringLiteral("Detail Data"),
         [&] { return Dotaz(TREP_FakturaForm::SqlRiadkov(QStringLiteral("h.d_vyhotovenia"), sVyber)); }}},
       [](TSYS_Report& report) { report.SetVariable(QStringLiteral("TM"), SYS_Global->GetHlavnaMena()); });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_DodaciListForm);
