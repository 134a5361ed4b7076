/*
 * Prints invoices as work sheets by borrowing the queries and data sets of TREP_FakturaForm; this
 * form adds the template, two report variables and the file name.
 */
#include "reports/documents/REP_PracListForm.h"

#include "reports/documents/REP_FakturaForm.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/report/SYS_Report.h"

#include <QVBoxLayout>

TREP_PracListForm::TREP_PracListForm() : TREP_DokladForm(QStringLiteral("Pracovný list")) {
  setObjectName(QStringLiteral("REP_PracListForm"));
  PridajJazyk();
  chkSignPDF = Volba("chkSignPDF", QStringLiteral("Export do PDF s digitálnym podpisom"));
  pKlient->addStretch();
}

// Depends on the working year alone: 2025 and later take prac_list_0125, earlier years or an
// unreadable one prac_list.
QString TREP_PracListForm::Sablona() {
  return SYS_Global->sRok.toInt() >= 2025 ? QStringLiteral("prac_list_0125") : QStringLiteral("prac_list");
}

// The invoice form's statement is reused with h.d_vyhotovenia as its date column, while the rates
// passed to the query are those of the current date.
std::unique_ptr<TSYS_DataSet> TREP_PracListForm::Hlavicky() {
  return Dotaz(TREP_FakturaForm::SqlHlavicky(QStringLiteral("h.d_vyhotovenia"), QString(), Vyber(QStringLiteral("h.cislo_subjektu"))),
               [](TSYS_DataSet& q) { Sadzby(q, SYS_Global->GetCurDate()); });
}

bool TREP_PracListForm::FRun() {
  if (!TREP_DokladForm::FRun())
    return false;
  Tlac(Sablona(), TREP_FakturaForm::Data(*this, QStringLiteral("h.d_vyhotovenia"), QString(), SYS_Global->GetCurDate()),
       [](TSYS_Report& report) {
         report.SetVariable(QStringLiteral("TM"), SYS_Global->GetHlavnaMena());
         report.SetVariable(QStringLiteral("JE_PODPIS"), JeObrazok(QStringLiteral("podpis")));
       });
  return true;
}

QString TREP_PracListForm::FGetExportFileName() {
  // The class passed is that of invoices, since the printed records are invoices.
  return ExportPartnera(QStringLiteral("prac_list_"), TREP_FakturaForm::nTriedaFaktur);
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_PracListForm);
