/*
 * Prints the chart of accounts through TREP_ZoznamForm, whole or narrowed by one check box. The
 * box is read twice during a print, by Data for the condition and by Premenne for the heading, so
 * the two must test it alike.
 */
#include "reports/lists/REP_RozvrhForm.h"

#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportObject.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace {

// Has neither WHERE nor ORDER BY, because Data appends both.
QString RozvrhSql() {
  return QStringLiteral("SELECT r.cislo_subjektu, s.refer, s.nazov, r.aktivum FROM ksz.uctovny_rozvrh r "
                        "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = r.cislo_subjektu");
}

// With -1 the year is bound just when the text contains :rok, which here comes with the condition
// for used accounts.
const TREP_ZoznamForm::TPopis RozvrhPopis{"TREP_RozvrhForm", "Účtovný rozvrh", "rozvrh", RozvrhSql, -1, ""};

} // namespace

TREP_RozvrhForm::TREP_RozvrhForm() : TREP_ZoznamForm(RozvrhPopis) {
  auto* v = new QVBoxLayout(PanelClient);
  chkPouzite = new QCheckBox(QStringLiteral("tlačiť iba používané účty"), PanelClient);
  chkPouzite->setObjectName(QStringLiteral("chkPouzite"));
  v->addWidget(chkPouzite);
  v->addStretch();
}

std::unique_ptr<TSYS_DataSet> TREP_RozvrhForm::Data() {
  QString sSql = RozvrhSql();
  // Characters 4 to 6 of the code decide: "311..." stays without a balance, "311001" needs a
  // balance row of the year.
  if (chkPouzite->isChecked())
    sSql += QStringLiteral(" WHERE substring(s.refer from 4 for 3) = '...' OR EXISTS (SELECT 1 FROM ksz.msuc m "
                           "JOIN ksz.subjekty ms ON ms.cislo_subjektu = m.cislo_subjektu "
                           "WHERE m.ucet = r.cislo_subjektu AND ms.rok = :rok)");
  auto q = Dotaz(sSql + QStringLiteral(" ORDER BY s.refer"));
  q->Open();
  return q;
}

// Unticked, the title of the template stays as it is.
void TREP_RozvrhForm::Premenne(TSYS_Report& report) {
  if (chkPouzite->isChecked())
    report.Object(QStringLiteral("Title")).Text = QStringLiteral("Účtovný rozvrh (iba používané účty)");
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_RozvrhForm);
