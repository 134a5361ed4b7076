/*
 * Shows a printed list of one month's stock card movements, with a month list and optional lookups
 * for material group, movement kind and store. The lookups edit fields that the base class puts
 * into tblParam, and the base turns them into SQL limits. When run, the form hands the report one
 * callback that opens the query and one that sets the title, and both take the month from the same
 * list.
 */
#include "warehouse/reports/REP_SklDennikZasobForm.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

using namespace SYS_Layout;

TREP_SklDennikZasobForm::TREP_SklDennikZasobForm() {
  setObjectName(QStringLiteral("REP_SklDennikZasobForm"));
  setWindowTitle(QStringLiteral("Denník zásob"));
  cmbMesiac = Mesiace("cmbMesiac", PanelClient);
  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pMesiac = new QFormLayout;
  pMesiac->addRow(QStringLiteral("Mesiac:"), cmbMesiac);
  pKlient->addLayout(pMesiac);
  auto* pOdkazy = new QWidget(PanelClient);
  pKlient->addWidget(pOdkazy);
  pKlient->addStretch();
  // The field names must match those the base constructor has already added to tblParam: the
  // _REFER and _NAZOV companions of each lookup.
  TSYS_FormLayout(pOdkazy, tblParam)
      .Row("Skupina materiálu:", Lookup(QStringLiteral("SKP_MAT_REFER")), Lookup(QStringLiteral("SKP_MAT_NAZOV")))
      .Row("Druh pohybu:", Lookup(QStringLiteral("POHYB_REFER")), Lookup(QStringLiteral("POHYB_NAZOV")))
      .Row("Sklad:", Lookup(QStringLiteral("SKLAD_REFER")), Lookup(QStringLiteral("SKLAD_NAZOV")));
}

bool TREP_SklDennikZasobForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_SklObdobieForm::FInit(npTrieda, npZlozka))
    return false;
  // List positions count from 0 and months from 1: March is set as index 2, and Mesiac gives back
  // 3 for the query.
  cmbMesiac->setCurrentIndex(SYS_Global->GetCurDate().month() - 1);
  return true;
}

QString TREP_SklDennikZasobForm::Titul() const {
  return QStringLiteral("Denník zásob za mesiac ") + GetNazovMesiaca(Mesiac(cmbMesiac));
}

// Joins the shared movement rows to the debit and credit accounts of the document line, which only
// this report needs. A card line written from a document fills either prijem or vydaj, so their
// sum is the moved quantity: an issue of 5 gives 0 + 5 = 5, without a sign. The text from
// Obmedzenia starts with " AND", so it has to follow the WHERE conditions.
std::unique_ptr<TSYS_DataSet> TREP_SklDennikZasobForm::Data() {
  auto q = CreateQuery();
  const QString sObmedzenia = Obmedzenia(*q, true);
  q->SQL = QStringList{
      QStringLiteral("SELECT subskl.refer AS sklad_refer, subdp.refer AS pohyb_refer, subdp.nazov AS pohyb_nazov, "
                     "subdok.refer AS doklad_refer, submat.refer AS material_refer, submat.nazov AS material_nazov, "
                     "p.datum, coalesce(p.prijem, 0) + coalesce(p.vydaj, 0) AS mnozstvo, submj.nazov AS mj_nazov, "
                     "p.jedn_cena, p.zmena_ceny AS cena, subutv.refer AS utvar_refer, subokr.refer AS okruh_refer, "
                     "substroj.refer AS stroj_refer, submd.refer AS ucet_md_refer, subdal.refer AS ucet_dal_refer ") +
      QLatin1String(sPohybyKariet) +
      QStringLiteral("LEFT JOIN ksz.subjekty submd ON submd.cislo_subjektu = dokpol.md_ucet "
                     "LEFT JOIN ksz.subjekty subdal ON subdal.cislo_subjektu = dokpol.dal_ucet "
                     "WHERE subjekty.rok = :rok AND extract(month FROM p.datum) = :mesiac") +
      sObmedzenia +
      QStringLiteral(" ORDER BY subskl.refer, subdp.refer, subdok.refer, submat.refer, p.datum")};
  // Obmedzenia has bound the year and the chosen lookups; the month is left to bind here, before
  // the query opens.
  q->SetParam(QStringLiteral("mesiac"), Mesiac(cmbMesiac));
  q->Open();
  return q;
}

bool TREP_SklDennikZasobForm::FRun() {
  if (!TREP_SklObdobieForm::FRun())
    return false;
  return ZobrazZostavu(QStringLiteral("skl_dennik"), QStringLiteral("Master Data"), [this] { return Data(); },
                       [this](TSYS_Report& report, TSYS_DataSet&) { report.SetVariable(QStringLiteral("TITLE"), Titul()); });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_SklDennikZasobForm);
