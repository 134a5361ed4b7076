/*
 * Supplies the period dialog of the journal prints together with the SQL pieces and parameter
 * bindings its descendants combine. The constructor creates the fields OD and DO and the controls,
 * and FInit fills them. For a print, Zdroj gives the FROM part whose aliases Doklad relies on,
 * TypPodmienka adds the filter by source document, and Obdobie binds the dates and the year. The
 * static helpers Vybrane, Neprevzate and ObdobieRoka need no instance, so unrelated dialogs can
 * call them too.
 */
#include "reports/books/REP_JUObdobieForm.h"

#include "accounting/rules/UCT_Upozornenia.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/report/SYS_Report.h"
#include "system/ui/overview/SYS_FilterForm.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

// The classes of the source documents' folders: bank statements, cash documents,
// single-entry internal documents.
constexpr int nTriedaVypisov = 22, nTriedaPokladne = 21, nTriedaInternych = 52;

} // namespace

// The fields must exist in tblParam before the form layout binds editors to them. The layout
// object is local, so fViac may use it only during the call.
TREP_JUObdobieForm::TREP_JUObdobieForm(const std::function<void(TSYS_FormLayout&)>& fViac) {
  tblParam.AddField(QStringLiteral("OD"), TFieldType::Date);
  tblParam.AddField(QStringLiteral("DO"), TFieldType::Date);
  auto* pHlavny = new QVBoxLayout(PanelClient);
  lblNeprevzate = Neprevzate(PanelClient);
  pHlavny->addWidget(lblNeprevzate);
  auto* pTyp = new QWidget(PanelClient);
  auto* g = new QGridLayout(pTyp);
  g->setContentsMargins(0, 0, 0, 0);
  auto* pSkupina = new QButtonGroup(pTyp);
  T1 = new QRadioButton(QStringLiteral("podľa dátumu dokladu"), pTyp);
  T1->setObjectName(QStringLiteral("T1"));
  T2 = new QRadioButton(QStringLiteral("podľa dátumu pre jeden typ ->"), pTyp);
  T2->setObjectName(QStringLiteral("T2"));
  pSkupina->addButton(T1);
  pSkupina->addButton(T2);
  cmbTyp = new QComboBox(pTyp);
  cmbTyp->setObjectName(QStringLiteral("cmbTyp"));
  cmbTyp->addItems({QStringLiteral("Bankový výpis"), QStringLiteral("Príjmový pokl. doklad"),
                    QStringLiteral("Výdavkový pokl. doklad"), QStringLiteral("Interný doklad")});
  g->addWidget(T1, 0, 0);
  g->addWidget(T2, 1, 0);
  g->addWidget(cmbTyp, 1, 1);
  pHlavny->addWidget(pTyp);
  auto* pPolia = new QWidget(PanelClient);
  TSYS_FormLayout l(pPolia, tblParam);
  l.Row("Od:", Date(QStringLiteral("OD")), "Do:", Date(QStringLiteral("DO")));
  // Calling an empty std::function throws, and the default argument is empty.
  if (fViac)
    fViac(l);
  pHlavny->addWidget(pPolia);
  pHlavny->addStretch(1);
  T1->setChecked(true);
  cmbTyp->setEnabled(false);
  // The signal clicked comes only from the user, not from setChecked, so the constructor disables
  // cmbTyp itself. Code that switches T1 or T2 has to call T1Click afterwards.
  connect(T1, &QRadioButton::clicked, this, &TREP_JUObdobieForm::T1Click);
  connect(T2, &QRadioButton::clicked, this, &TREP_JUObdobieForm::T1Click);
}

bool TREP_JUObdobieForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  ObdobieRoka(tblParam);
  cmbTyp->setCurrentIndex(0);
  lblNeprevzate->setText(GetTextNerozuctovane(QString()));
  return true;
}

void TREP_JUObdobieForm::T1Click() {
  if (T1->isChecked())
    cmbTyp->setEnabled(false);
  else if (T2->isChecked())
    cmbTyp->setEnabled(true);
}

QDate TREP_JUObdobieForm::Od() const { return tblParam.FieldByName(QStringLiteral("OD")).AsDate(); }
QDate TREP_JUObdobieForm::Do() const { return tblParam.FieldByName(QStringLiteral("DO")).AsDate(); }

// The result starts with AND, so it must follow an existing WHERE condition. Both arguments go
// into the text as they are and must be SQL column expressions. With T2, index 1 and columns a and
// b it gives " AND (a = 21) AND (b = 'P') "; index 2 gives 'V' instead.
QString TREP_JUObdobieForm::TypPodmienka(const QString& sTrieda, const QString& sTyp) const {
  if (!T2->isChecked())
    return QString();
  switch (cmbTyp->currentIndex()) {
  case 0:
    return QStringLiteral(" AND (%1 = %2) ").arg(sTrieda).arg(nTriedaVypisov);
  case 1:
  case 2:
    return QStringLiteral(" AND (%1 = %2) AND (%3 = '%4') ")
        .arg(sTrieda)
        .arg(nTriedaPokladne)
        .arg(sTyp, cmbTyp->currentIndex() == 1 ? QStringLiteral("P") : QStringLiteral("V"));
  default:
    return QStringLiteral(" AND (%1 = %2) ").arg(sTrieda).arg(nTriedaInternych);
  }
}

// The joins are LEFT so that a journal line without a source document or cash header stays in the
// print. The text ends in a space and has no WHERE, so the caller can append its own.
QString TREP_JUObdobieForm::Zdroj() {
  return QStringLiteral("FROM ksz.ju_dennik d "
                        "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu "
                        "LEFT JOIN ksz.subjekty prv ON prv.cislo_subjektu = d.prv_doklad "
                        "LEFT JOIN ksz.zlozky zl ON zl.cislo_zlozky = prv.zlozka "
                        "LEFT JOIN ksz.pokladnicne_doklady_hlavicka ph ON ph.cislo_subjektu = d.prv_doklad ");
}

QString TREP_JUObdobieForm::Doklad() {
  // A line number of more than three digits is written whole.
  return QStringLiteral("(coalesce(prv.refer, '') || lpad(coalesce(d.prv_riadok, 1)::text, "
                        "greatest(3, length(coalesce(d.prv_riadok, 1)::text)), '0') || coalesce(s.refer, ''))");
}

// The end is bound as an exclusive bound: a period up to 31 March binds 1 April, and the condition
// "< :datum_po" then covers the whole last day.
void TREP_JUObdobieForm::Obdobie(TSYS_DataSet& q) const {
  q.SetParam(QStringLiteral("datum_od"), Od());
  q.SetParam(QStringLiteral("datum_po"), Do().addDays(1));
  q.SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
}

void TREP_JUObdobieForm::ObdobiePremenne(TSYS_Report& report, bool bFilter) const {
  // SYS_FilterForm may be null; the variable is then set to an empty text.
  if (bFilter)
    report.SetVariable(QStringLiteral("FILTERSTRING"), SYS_FilterForm ? SYS_FilterForm->GetPrintString() : QString());
  report.SetVariable(QStringLiteral("DATUM_OD"), Od().toString(QStringLiteral("dd.MM.yyyy")));
  report.SetVariable(QStringLiteral("DATUM_DO"), Do().toString(QStringLiteral("dd.MM.yyyy")));
}

QLabel* TREP_JUObdobieForm::Neprevzate(QWidget* pRodic) {
  auto* p = new QLabel(pRodic);
  p->setObjectName(QStringLiteral("lblNeprevzate"));
  p->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  return p;
}

// Group rows carry numbers that are not positive, so marked rows 12, -3, 7 give 12, 7. With
// nothing usable marked the list is empty.
QList<int> TREP_JUObdobieForm::Vybrane(const TREP_ParamForm& dialog, bool bAktualny) {
  if (bAktualny)
    return {dialog.nSubjektAkt};
  QList<int> a;
  for (int n : dialog.aSubjekty)
    if (n > 0)
      a << n;
  return a;
}

void TREP_JUObdobieForm::ObdobieRoka(TSYS_DataSet& tblParam) {
  // Fields can be set only in edit mode; a data set already being edited is left in its state. The
  // values are not posted here.
  if (!tblParam.Editing())
    tblParam.Edit();
  tblParam.FieldByName(QStringLiteral("OD")).SetAsDate(QDate(SYS_Global->sRok.toInt(), 1, 1));
  tblParam.FieldByName(QStringLiteral("DO")).SetAsDate(SYS_Global->GetCurDate());
}
