/*
 * Prints the payroll posting records of one month next to the journal lines posted from them.
 * FInit fills the month box and preselects a month; after that the form's methods read the month
 * through Mesiac. FRun opens the records, the firm's row and the journal lines inside the report
 * callback and hands them over as three datasets, with the period text and three signature flags.
 * Data and Dennik build on one shared FROM and WHERE text and bind the same parameters, so that
 * the journal lines belong to just the records that are listed.
 */
#include "reports/payroll/REP_MZDRozuctForm.h"

#include "accounting/posting/UCT_DennikDokladov.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

const TREP_MZDParamForm::TPopis popisRozuct{"TREP_MZDRozuctForm", "Rozúčtovanie pohybov miezd",
                                            TREP_MZDParamForm::TObdobie::Ziadne, false, false, false, false, false};

// The posting records of month :mesiac of year :rok: their register row's year,
// whatever year their date names.
const char* const sZaznamyMesiaca = "FROM ksz.mzd_uctovne_pohyby u LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = "
                                    "u.cislo_subjektu %1WHERE EXTRACT(MONTH FROM u.datum) = :mesiac AND s.rok = :rok";

// The parameters of a statement over the month's records: the year, and the month
// when one is named.
TSYS_Params Parametre(int nMesiac) {
  TSYS_Params p{{QStringLiteral("rok"), SYS_Global->sRok.toInt()}};
  // Month 0 leaves :mesiac unbound, for the statement on ksz.firma, which names only :rok.
  if (nMesiac > 0)
    p.Set(QStringLiteral("mesiac"), nMesiac);
  return p;
}

} // namespace

TREP_MZDRozuctForm::TREP_MZDRozuctForm() : TREP_MZDParamForm(popisRozuct) {
  auto* pTlacit = new QGroupBox(QStringLiteral("  Tlačiť  "), PanelClient);
  pTlacit->setObjectName(QStringLiteral("grpTlacit"));
  auto* g = new QGridLayout(pTlacit);
  cmbMZDPohMes = new QComboBox(pTlacit);
  cmbMZDPohMes->setObjectName(QStringLiteral("cmbMZDPohMes"));
  auto* pMesiac = new QLabel(QStringLiteral("Rozúčtovanie pohybov za mesiac:"), pTlacit);
  pMesiac->setBuddy(cmbMZDPohMes);
  g->addWidget(pMesiac, 0, 0);
  g->addWidget(cmbMZDPohMes, 0, 1);
  pVlastne->addWidget(pTlacit, 0, 0, 1, 2);
  pVlastne->addWidget(new QLabel(QStringLiteral("Tlačiť podpis pre:"), PanelClient), 1, 0, 1, 2);
  chkRozuctoval = Zaskrtnutie("chkRozuctoval", QStringLiteral("rozúčtoval"), true);
  chkKontroloval = Zaskrtnutie("chkKontroloval", QStringLiteral("kontroloval"), false);
  chkSchvalil = Zaskrtnutie("chkSchvalil", QStringLiteral("schválil"), false);
}

bool TREP_MZDRozuctForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_MZDParamForm::FInit(npTrieda, npZlozka))
    return false;
  // The months have to be in the box before one is selected, since an index set on an empty box
  // has no effect.
  FillMesiace(cmbMZDPohMes);
  // The last closed month: January while January is processed, December when the
  // whole year is closed.
  const int m = MzdyMesiac();
  // MzdyMesiac 1 gives index 0 and 13 gives index 11; otherwise the month before is taken, so 5
  // gives index 3, which is April.
  cmbMZDPohMes->setCurrentIndex(m == 1 ? 0 : m == 13 ? 11 : m - 2);
  return true;
}

void TREP_MZDRozuctForm::VFocus() {
  TREP_MZDParamForm::VFocus();
  cmbMZDPohMes->setFocus();
}

// Before FInit fills the box its index is -1 and the result 0, for which Parametre binds no month.
int TREP_MZDRozuctForm::Mesiac() const { return cmbMZDPohMes->currentIndex() + 1; }

// A state other than 'Z' or 'R', null included, reads as "Stornovaný". The join to the employee is
// a left one, so records without an employee stay in the list and come first.
std::unique_ptr<TSYS_DataSet> TREP_MZDRozuctForm::Data() const {
  return Otvor(QStringLiteral("SELECT s.refer, CASE u.stav WHEN 'Z' THEN 'Zapísaný' WHEN 'R' THEN 'Rozúctovaný' "
                              "ELSE 'Stornovaný' END AS stav, p.refer AS pracovnik, u.dm, s.nazov AS dm_nazov, "
                              "u.suma, u.datum ") +
                   QString::fromLatin1(sZaznamyMesiaca)
                       .arg(QStringLiteral("LEFT JOIN ksz.subjekty p ON p.cislo_subjektu = u.pracovnik ")) +
                   QStringLiteral(" ORDER BY p.refer NULLS FIRST, u.datum, u.polozka, u.cislo_subjektu"),
               Parametre(Mesiac()));
}

// The subquery repeats the month's selection with the %1 slot empty, as it needs no employee. A
// change to the shared text therefore moves the records and their journal lines together.
std::unique_ptr<TSYS_DataSet> TREP_MZDRozuctForm::Dennik() const {
  return Otvor(TUCT_DennikDokladov::Vyber(QStringLiteral(", pd.refer AS prv_doklad_refer"),
                                          QStringLiteral("LEFT JOIN ksz.subjekty pd ON pd.cislo_subjektu = j.prv_doklad")) +
                   QStringLiteral(" WHERE j.prv_doklad IN (SELECT u.cislo_subjektu ") +
                   QString::fromLatin1(sZaznamyMesiaca).arg(QString()) +
                   QStringLiteral(") ORDER BY prv_doklad_refer, j.cislo_subjektu"),
               Parametre(Mesiac()));
}

bool TREP_MZDRozuctForm::FRun() {
  if (!TREP_MZDParamForm::FRun())
    return false;
  // The report gets plain pointers, so the datasets are owned out here and live until
  // ZobrazZostavuDat has returned, not just until the callback ends.
  std::unique_ptr<TSYS_DataSet> pData, pFirma, pDennik;
  ZobrazZostavuDat(QStringLiteral("mzd_rozuct"), [&](TSYS_Report& report) {
    pData = Data();
    pFirma = Otvor(QStringLiteral("SELECT * FROM ksz.firma WHERE rok = :rok"), Parametre(0));
    pDennik = Dennik();
    report.SetDataSet(QStringLiteral("Master Data"), pData.get());
    report.SetDataSet(QStringLiteral("Detail Data"), pDennik.get());
    report.SetDataSet(QStringLiteral("Firma Data"), pFirma.get());
    report.SetVariable(QStringLiteral("OBDOBIE"),
                       QStringLiteral("Obdobie: ") + GetNazovMesiaca(Mesiac()) + u' ' + SYS_Global->sRok);
    // The signatures print the firm's second signature picture, where one is kept.
    const bool bPodpis = !pFirma->Eof() && !pFirma->FieldByName(QStringLiteral("podpis2")).IsNull();
    // Each flag is 1 only with both a picture and a tick; when the year has no firm row, all three
    // are 0 whatever the boxes say.
    report.SetVariable(QStringLiteral("JE_PODPIS_ROZUCTOVAL"), bPodpis && chkRozuctoval->isChecked() ? 1 : 0);
    report.SetVariable(QStringLiteral("JE_PODPIS_KONTROLOVAL"), bPodpis && chkKontroloval->isChecked() ? 1 : 0);
    report.SetVariable(QStringLiteral("JE_PODPIS_SCHVALIL"), bPodpis && chkSchvalil->isChecked() ? 1 : 0);
  });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_MZDRozuctForm);
