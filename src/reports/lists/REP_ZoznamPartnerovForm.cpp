/*
 * Prints the partners in one of six orders through TREP_ZoznamForm. The checked button settles
 * three things that must stay in step: the ORDER BY in Data, the printed heading in Title and the
 * name column chosen in Premenne. The shared filter form, when there is one, narrows the rows and
 * supplies its own description for the print.
 */
#include "reports/lists/REP_ZoznamPartnerovForm.h"

#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportObject.h"
#include "system/ui/overview/SYS_FilterForm.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The printed name is the long one when filled and the name in ksz.subjekty otherwise. There is no
// WHERE here, so Data has to start one for the filter.
QString PartneriSql() {
  return QStringLiteral(
      "SELECT p.cislo_subjektu, subjekty.refer, CASE WHEN coalesce(p.dlhy_nazov, '') <> '' THEN p.dlhy_nazov "
      "ELSE subjekty.nazov END AS nazov, p.nazov2, p.adresa, p.obec, p.psc, p.sknazov, p.penurok, p.skupina, "
      "xskupina.refer AS skupina_refer, xskupina.nazov AS skupina_nazov, p.ico, p.dic, p.ucet, p.kod_banky, "
      "xkod_banky.refer AS kod_banky_refer, xkod_banky.nazov AS kod_banky_nazov, p.sidlo_banky, p.telefon, p.mobil, "
      "p.email, p.zastupca, p.poznamky, p.cislo_du, xcislo_du.refer AS cislo_du_refer, xcislo_du.nazov AS cislo_du_nazov, "
      "p.zlava, p.p_nazov, p.p_nazov2, p.p_adresa, p.p_obec, p.p_psc FROM ksz.obchodni_partneri p "
      "LEFT JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = p.cislo_subjektu "
      "LEFT JOIN ksz.subjekty xskupina ON xskupina.cislo_subjektu = p.skupina "
      "LEFT JOIN ksz.subjekty xkod_banky ON xkod_banky.cislo_subjektu = p.kod_banky "
      "LEFT JOIN ksz.subjekty xcislo_du ON xcislo_du.cislo_subjektu = p.cislo_du");
}

const TREP_ZoznamForm::TPopis PartneriPopis{"TREP_ZoznamPartnerovForm", "Zoznam obchodných partnerov",
                                            "zoznampartnerov", PartneriSql, -1, ""};

} // namespace

TREP_ZoznamPartnerovForm::TREP_ZoznamPartnerovForm() : TREP_ZoznamForm(PartneriPopis) {
  auto* v = new QVBoxLayout(PanelClient);
  v->addWidget(new QLabel(QStringLiteral("Tlačiť podľa:"), PanelClient));
  // The table ties each member to its caption. Its order is the order on screen and also gives the
  // object names, as n counts from T1 to T6.
  const std::pair<QRadioButton**, const char*> aTlacidla[] = {
      {&T1, "poradového čísla partnera (obchodný názov)"}, {&T2, "poradového čísla partnera (skrátený názov)"},
      {&T3, "obchodného názvu"}, {&T4, "skráteného názvu"}, {&T5, "sídla firmy"}, {&T6, "PSČ sídla firmy"}};
  int n = 0;
  for (const auto& [pp, sText] : aTlacidla) {
    *pp = new QRadioButton(QString::fromUtf8(sText), PanelClient);
    (*pp)->setObjectName(QStringLiteral("T%1").arg(++n));
    v->addWidget(*pp);
  }
  v->addStretch();
  // One button is checked from the start, and the group keeps it so; Data and Title rely on that
  // for their last branch.
  T1->setChecked(true);
}

void TREP_ZoznamPartnerovForm::VFocus() {
  TREP_ZoznamForm::VFocus();
  T1->setFocus();
}

std::unique_ptr<TSYS_DataSet> TREP_ZoznamPartnerovForm::Data() {
  QString sSql = PartneriSql();
  // The filter's condition without its leading "AND".
  const QString sFilter = SYS_FilterForm ? SYS_FilterForm->GetFilterString() : QString();
  // Cuts at the first AND and leaves later ones in place: " AND a = 1 AND b = 2" becomes " a = 1
  // AND b = 2". With no AND found there is no WHERE, and the list is whole.
  const int nAnd = sFilter.indexOf(QLatin1String("AND"));
  if (nAnd >= 0)
    sSql += QStringLiteral(" WHERE ") + sFilter.mid(nAnd + 3);
  // T1 and T2 share the last branch, the order by number; they differ just in the name that
  // Premenne prints. Town and postcode are followed by the name, to order partners of the same
  // place.
  const char* sPoradie = T3->isChecked()   ? "subjekty.nazov"
                         : T4->isChecked() ? "p.sknazov"
                         : T5->isChecked() ? "p.obec, subjekty.nazov"
                         : T6->isChecked() ? "p.psc, subjekty.nazov"
                                           : "subjekty.refer";
  // The partner's number ends the sort, so equal names or codes keep a fixed order.
  auto q = Dotaz(sSql + QStringLiteral(" ORDER BY ") + QLatin1String(sPoradie) + QStringLiteral(", p.cislo_subjektu"));
  q->Open();
  return q;
}

// The caption of the button completes the sentence, so rewording a button also changes the printed
// heading.
QString TREP_ZoznamPartnerovForm::Title() const {
  const QRadioButton* p = T1->isChecked()   ? T1
                          : T2->isChecked() ? T2
                          : T3->isChecked() ? T3
                          : T4->isChecked() ? T4
                          : T5->isChecked() ? T5
                                            : T6;
  return QStringLiteral("Zoznam obchodných partnerov podľa ") + p->text();
}

void TREP_ZoznamPartnerovForm::Premenne(TSYS_Report& report) {
  // T2 and T4 print the short name by pointing the template's object at another column. "Master
  // Data" must match the name under which the base FRun gives the rows to the report.
  if (T2->isChecked() || T4->isChecked())
    report.Object(QStringLiteral("Nazov")).Text = QStringLiteral("[\"Master Data\".\"sknazov\"]");
  report.SetVariable(QStringLiteral("TITLE"), Title());
  report.SetVariable(QStringLiteral("FILTERSTRING"), SYS_FilterForm ? SYS_FilterForm->GetPrintString() : QString());
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_ZoznamPartnerovForm);
