/*
 * Prints the VAT working papers of a year before 2016 for one month, one quarter or a free range
 * of months. FInit turns away later years and sets the starting choices; after that the three
 * radio buttons decide which lists count. On FRun, Mesiace turns the choice into a first and last
 * month, Procedura picks the database function for them, and NacitajRiadky hands the statement and
 * its values to the base class, which shares the loading of rows and part of the controls. The
 * headings from Titul and Obdobie are set after the template is loaded.
 */
#include "reports/vat/REP_DPHPodkladyForm.h"

#include "reports/vat/REP_VolbyDPH.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using REP_VolbyDPH::Prepinac;
using REP_VolbyDPH::Zoznam;

TREP_DPHPodkladyForm::TREP_DPHPodkladyForm() : TREP_PodkladyDPHBase(false) {
  setObjectName(QStringLiteral("REP_DPHPodkladyForm"));
  setWindowTitle(QStringLiteral("Podklady pre DPH (do 31.12.2015)"));
  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pTlacit = new QGroupBox(QStringLiteral("  Tlačiť  "), PanelClient);
  pKlient->addWidget(pTlacit);
  auto* pBox = new QVBoxLayout(pTlacit);
  // StranaPanel, KodPanel, chkLenKoef and chkTlacitCM come from the base class; the constructor
  // only gives them their place among its own controls.
  pBox->addWidget(StranaPanel(pTlacit));
  auto* pObdobie = new QWidget(pTlacit);
  auto* pMriezka = new QGridLayout(pObdobie);
  pMriezka->setContentsMargins(0, 0, 0, 0);
  REP_VolbyDPH::Obdobie(pObdobie, pMriezka, rbtDPH_Mesiac, cmbDPH_Mesiac, rbtDPH_Stvrtrok, cmbDPH_Stvrtrok);
  rbtDPH_Obd = Prepinac("rbtDPH_Obd", QStringLiteral("podľa obdobia od"), pObdobie);
  cmbMesOd = Zoznam("cmbMesOd", pObdobie);
  cmbMesDo = Zoznam("cmbMesDo", pObdobie);
  // The range is not a starting choice, so its lists stay locked until rbtDPH_ObdClick opens them.
  cmbMesOd->setEnabled(false);
  cmbMesDo->setEnabled(false);
  pMriezka->addWidget(rbtDPH_Obd, 2, 0);
  pMriezka->addWidget(cmbMesOd, 2, 1);
  pMriezka->addWidget(new QLabel(QStringLiteral("do"), pObdobie), 2, 2);
  pMriezka->addWidget(cmbMesDo, 2, 3);
  pBox->addWidget(pObdobie);
  auto* pDalsie = new QGroupBox(QStringLiteral("  Ďalšie parametre  "), PanelClient);
  pKlient->addWidget(pDalsie);
  auto* pDalsieL = new QVBoxLayout(pDalsie);
  auto* pDruh = new QHBoxLayout;
  pDruh->addWidget(new QLabel(QStringLiteral("Druh priznania"), pDalsie));
  cmbDPH_Druh = Zoznam("cmbDPH_Druh", pDalsie);
  // The order matters, because the code tests the index: 2, the supplementary return, is the one
  // kind treated differently. The first two kinds send the same values to the database function.
  cmbDPH_Druh->addItems({QStringLiteral("riadne"), QStringLiteral("opravné"), QStringLiteral("dodatočné")});
  pDruh->addWidget(cmbDPH_Druh);
  pDruh->addStretch();
  pDalsieL->addLayout(pDruh);
  pDalsieL->addWidget(chkLenKoef);
  pDalsieL->addWidget(KodPanel(pDalsie));
  pDalsieL->addWidget(chkTlacitCM);
  pKlient->addStretch();
  connect(rbtDPH_Mesiac, &QRadioButton::clicked, this, [this] { rbtDPH_MesiacClick(); });
  connect(rbtDPH_Stvrtrok, &QRadioButton::clicked, this, [this] { rbtDPH_StvrtrokClick(); });
  connect(rbtDPH_Obd, &QRadioButton::clicked, this, [this] { rbtDPH_ObdClick(); });
  // Qt emits activated only when the user picks an entry. The setCurrentIndex calls in the two
  // handlers therefore do not set off each other.
  connect(cmbMesOd, &QComboBox::activated, this, [this] { cmbMesOdChange(); });
  connect(cmbMesDo, &QComboBox::activated, this, [this] { cmbMesDoChange(); });
}

void TREP_DPHPodkladyForm::rbtDPH_MesiacClick() {
  REP_VolbyDPH::Prepni(rbtDPH_Mesiac, cmbDPH_Mesiac, {cmbDPH_Stvrtrok, cmbMesOd, cmbMesDo});
}

void TREP_DPHPodkladyForm::rbtDPH_StvrtrokClick() {
  REP_VolbyDPH::Prepni(rbtDPH_Stvrtrok, cmbDPH_Stvrtrok, {cmbDPH_Mesiac, cmbMesOd, cmbMesDo});
}

// This choice has two lists of its own, so the states are set one by one. The month and quarter
// lists are locked because Mesiace ignores them in this case.
void TREP_DPHPodkladyForm::rbtDPH_ObdClick() {
  cmbDPH_Mesiac->setEnabled(false);
  cmbDPH_Stvrtrok->setEnabled(false);
  cmbMesOd->setEnabled(true);
  cmbMesDo->setEnabled(true);
}

// The range never runs backwards: the list that was not changed follows.
void TREP_DPHPodkladyForm::cmbMesOdChange() {
  // With "to" at index 3, moving "from" to index 6 takes "to" along to 6, leaving a range of one
  // month.
  if (cmbMesDo->currentIndex() < cmbMesOd->currentIndex())
    cmbMesDo->setCurrentIndex(cmbMesOd->currentIndex());
}

void TREP_DPHPodkladyForm::cmbMesDoChange() {
  // The other way round: with "from" at index 6, moving "to" to index 3 pulls "from" back to 3.
  if (cmbMesDo->currentIndex() < cmbMesOd->currentIndex())
    cmbMesOd->setCurrentIndex(cmbMesDo->currentIndex());
}

// Each step that fails ends with false, and the steps after it are not done.
bool TREP_DPHPodkladyForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_PodkladyDPHBase::FInit(npTrieda, npZlozka))
    return false;
  if (SYS_Global->sRok.toInt() >= 2016) {
    SYS_Error->SetFail(QStringLiteral("Od 1.1.2016 používajte prosím zostavu \"Podklady pre DPH\" -> "
                                      "\"Podklady pre DPH (od 1.1.2016)\" !"));
    return false;
  }
  // The lists must be filled before an index is set, since an entry that does not exist cannot be
  // selected. Indexes 0 and 11 then preset the range to the whole year.
  for (QComboBox* p : {cmbDPH_Mesiac, cmbMesOd, cmbMesDo})
    FillMesiace(p);
  cmbDPH_Druh->setCurrentIndex(0);
  cmbMesOd->setCurrentIndex(0);
  cmbMesDo->setCurrentIndex(11);
  if (!REP_VolbyDPH::ObdobieZParametrov(rbtDPH_Mesiac, cmbDPH_Mesiac, rbtDPH_Stvrtrok, cmbDPH_Stvrtrok))
    return false;
  DisableCiselnik(DBKod_dph_refer);
  return true;
}

void TREP_DPHPodkladyForm::VFocus() {
  TREP_PodkladyDPHBase::VFocus();
  // The month list is enabled only while months are the choice; Qt gives no keyboard focus to a
  // disabled widget, so the quarter list is taken otherwise.
  VSetFocus(cmbDPH_Mesiac->isEnabled() ? cmbDPH_Mesiac : cmbDPH_Stvrtrok);
}

// Gives the period as month numbers, both ends included. Quarter index 1 gives 4 and 6; no quarter
// selected gives 0 and 0. The range is what remains when neither of the other two buttons is
// checked.
std::pair<int, int> TREP_DPHPodkladyForm::Mesiace() const {
  if (rbtDPH_Mesiac->isChecked()) {
    const int n = GetCisloMesiaca(cmbDPH_Mesiac->currentText());
    return {n, n};
  }
  if (rbtDPH_Stvrtrok->isChecked()) {
    const int i = cmbDPH_Stvrtrok->currentIndex();
    return i < 0 ? std::pair{0, 0} : std::pair{3 * i + 1, 3 * i + 3};
  }
  return {GetCisloMesiaca(cmbMesOd->currentText()), GetCisloMesiaca(cmbMesDo->currentText())};
}

// Tests from the newest function to the oldest, and the order counts because 2012 would also pass
// the second test. The first month decides only for years before 2008: October 2007 takes the
// _20071001 function, September 2007 the one without a date. A range is handled as a whole by the
// function of its first month.
QString TREP_DPHPodkladyForm::Procedura(int nRok, int nOd) {
  if (nRok >= 2012)
    return QStringLiteral("ksz.up_napocet_dph_podklady_20120101");
  if (nRok >= 2008 || nOd >= 10)
    return QStringLiteral("ksz.up_napocet_dph_podklady_20071001");
  return QStringLiteral("ksz.up_napocet_dph_podklady");
}

void TREP_DPHPodkladyForm::NacitajRiadky() {
  const int nRok = SYS_Global->sRok.toInt();
  // These two names are structured bindings, which a lambda cannot capture by default before
  // C++20; the captures nOd = nOd and nDo = nDo below make ordinary copies.
  const auto [nOd, nDo] = Mesiace();
  // The coefficient switch reaches the function only from 2012, which knows it.
  const bool bLenKoef = nRok >= 2012;
  // The class name is needed because this method hides the base method of the same name. The
  // function name is joined into the text, as a bound value cannot name a function; it can only be
  // one of the three constants of Procedura.
  TREP_PodkladyDPHBase::NacitajRiadky(
      QStringLiteral("SELECT * FROM ") + Procedura(nRok, nOd) +
          (bLenKoef ? QStringLiteral("(:strana, :od, :do, :rok, :dodatocne, :sumar, :len_koef)")
                    : QStringLiteral("(:strana, :od, :do, :rok, :dodatocne, :sumar)")),
      [&, nOd = nOd, nDo = nDo](TSYS_DataSet& q, int nSumar) {
        q.SetParam(QStringLiteral("strana"), Strana());
        q.SetParam(QStringLiteral("od"), nOd);
        q.SetParam(QStringLiteral("do"), nDo);
        q.SetParam(QStringLiteral("rok"), nRok);
        q.SetParam(QStringLiteral("dodatocne"), cmbDPH_Druh->currentIndex() == 2 ? QStringLiteral("A") : QStringLiteral("N"));
        q.SetParam(QStringLiteral("sumar"), nSumar);
        // Bound under the same condition that puts :len_koef into the text, so markers and values
        // stay matched.
        if (bLenKoef)
          q.SetParam(QStringLiteral("len_koef"), chkLenKoef->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
      });
}

// Only the supplementary return is named in the title; the other two kinds print the same one.
QString TREP_DPHPodkladyForm::Titul() const {
  return QStringLiteral("Podklady pre ") +
         (cmbDPH_Druh->currentIndex() == 2 ? QStringLiteral("dodatočné ") : QString()) + QStringLiteral("priznanie ") +
         StranaText() + QStringLiteral(" - rok ") + SYS_Global->sRok;
}

// Follows the same order of choices as Mesiace, so heading and rows describe the same period.
// Quarter index 1 prints as "( 2. štvrťrok )".
QString TREP_DPHPodkladyForm::Obdobie() const {
  QString s;
  if (rbtDPH_Mesiac->isChecked())
    s = QStringLiteral("( mesiac: ") + cmbDPH_Mesiac->currentText() + QStringLiteral(" )");
  else if (rbtDPH_Stvrtrok->isChecked())
    s = QStringLiteral("( ") + QString::number(cmbDPH_Stvrtrok->currentIndex() + 1) + QStringLiteral(". štvrťrok )");
  else
    s = QStringLiteral("( obdobie: ") + cmbMesOd->currentText() + QStringLiteral(" - ") + cmbMesDo->currentText() +
        QStringLiteral(" )");
  return chkLenKoef->isChecked() ? s + QStringLiteral(" - len doklady prepočítané koeficientom") : s;
}

bool TREP_DPHPodkladyForm::FRun() {
  if (!TREP_PodkladyDPHBase::FRun())
    return false;
  const TSYS_WaitCursor kurzor;
  PrintReport([&] {
    // The rows are read first; this class does not handle them itself and leaves them to the base
    // class.
    NacitajRiadky();
    TSYS_Report& report = SYS_ReportForm->frxReport;
    SYS_ReportForm->LoadReport(QStringLiteral("dph_podklady"));
    Premenne(report);
    report.SetVariable(QStringLiteral("TITUL"), Titul());
    report.SetVariable(QStringLiteral("OBDOBIE"), Obdobie());
  });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_DPHPodkladyForm);
