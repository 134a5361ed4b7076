/*
 * Prints the low-value assets acquired up to a chosen day through the report template
 * ju_kratkomaj. The constructor builds the controls, FInit sets the day to today, and FRun hands
 * the report a function that calls Majetok. Majetok turns the state of the controls into one SQL
 * statement, and the report variables are read from the same controls, so the rows and the
 * variables describe the same choice.
 */
#include "reports/books/REP_JUKratkoMajForm.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

// The starting order is set here and not in FInit, so a repeated FInit on the same dialog resets
// the day but keeps the chosen order and the check box.
TREP_JUKratkoMajForm::TREP_JUKratkoMajForm() {
  setWindowTitle(QStringLiteral("Krátkodobý majetok"));
  auto* g = new QGridLayout(PanelClient);
  auto* pPoradie = new QGroupBox(QStringLiteral("Zoradiť zoznam"), PanelClient);
  auto* v = new QVBoxLayout(pPoradie);
  auto* s = new QButtonGroup(pPoradie);
  D1 = new QRadioButton(QStringLiteral("podľa čísla"), pPoradie);
  D1->setObjectName(QStringLiteral("D1"));
  D2 = new QRadioButton(QStringLiteral("podľa miesta a čísla"), pPoradie);
  D2->setObjectName(QStringLiteral("D2"));
  for (QRadioButton* p : {D1, D2}) {
    s->addButton(p);
    v->addWidget(p);
  }
  D1->setChecked(true);
  g->addWidget(pPoradie, 0, 0, 1, 2);
  edtKuDnu = new QDateEdit(PanelClient);
  edtKuDnu->setObjectName(QStringLiteral("edtKuDnu"));
  edtKuDnu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  edtKuDnu->setCalendarPopup(true);
  g->addWidget(new QLabel(QStringLiteral("Ku dňu:"), PanelClient), 1, 0);
  g->addWidget(edtKuDnu, 1, 1);
  chkLenZaradene = new QCheckBox(QStringLiteral("len zaradené"), PanelClient);
  chkLenZaradene->setObjectName(QStringLiteral("chkLenZaradene"));
  g->addWidget(chkLenZaradene, 2, 0, 1, 2);
  g->setRowStretch(3, 1);
}

bool TREP_JUKratkoMajForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  edtKuDnu->setDate(QDate::currentDate());
  return true;
}

// The base runs first so that the date edit is the last to ask for the focus.
void TREP_JUKratkoMajForm::VFocus() {
  TREP_ParamForm::VFocus();
  edtKuDnu->setFocus();
}

// The joins are LEFT, so an asset without utvar or okruh is still listed, with null codes. One
// without datzar drops out, because a comparison with null is not true. With the box checked and
// D2 chosen, the text ends in "AND (km.datvyr IS NULL) ORDER BY km.miesto, subjekty.refer".
std::unique_ptr<TSYS_DataSet> TREP_JUKratkoMajForm::Majetok() const {
  auto q = CreateQuery();
  q->SQL = QStringList{
      QStringLiteral("SELECT km.cislo_subjektu, subjekty.refer, subjekty.nazov, km.utvar, subutv.refer AS utvar_refer, "
                     "km.okruh, subokr.refer AS okruh_refer, km.cena, km.datzar, km.datvyr, km.doklad, km.miesto, km.dovod "
                     "FROM ksz.ju_km km LEFT JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = km.cislo_subjektu "
                     "LEFT JOIN ksz.subjekty subutv ON subutv.cislo_subjektu = km.utvar "
                     "LEFT JOIN ksz.subjekty subokr ON subokr.cislo_subjektu = km.okruh "
                     "WHERE (km.datzar <= :datum) ") +
      (chkLenZaradene->isChecked() ? QStringLiteral("AND (km.datvyr IS NULL) ") : QString()) +
      (D1->isChecked() ? QStringLiteral("ORDER BY subjekty.refer") : QStringLiteral("ORDER BY km.miesto, subjekty.refer"))};
  q->SetParam(QStringLiteral("datum"), edtKuDnu->date());
  q->Open();
  return q;
}

bool TREP_JUKratkoMajForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  ZobrazZostavu(QStringLiteral("ju_kratkomaj"), QStringLiteral("Master Data"), [this] { return Majetok(); },
                [this](TSYS_Report& report, TSYS_DataSet&) {
                  report.SetVariable(QStringLiteral("DATUM"), edtKuDnu->date().toString(QStringLiteral("dd.MM.yyyy")));
                  // The working year is only passed on to the template; Majetok does not limit the
                  // rows by it.
                  report.SetVariable(QStringLiteral("ROK"), SYS_Global->sRok);
                  report.SetVariable(QStringLiteral("LEN_ZARADENE"), chkLenZaradene->isChecked() ? 1 : 0);
                });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_JUKratkoMajForm);
