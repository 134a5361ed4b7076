/*
 * Prints the single-entry money journal of a period. The constructor adds one tick box to the
 * period dialog, and FRun then builds four datasets: the lines, two rows of totals from the same
 * source and type condition, and the opening state of the working year. Lines and totals share one
 * list of amount columns, so a column added there reaches both queries.
 */
#include "reports/books/REP_JUDennikForm.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportBand.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QCheckBox>

using namespace SYS_Layout;

namespace {

// The amount columns of a journal line, in the order of the print.
const char* const aSumy[] = {"phot", "vhot", "pban", "vban", "pcel", "vcel", "neov", "ppri", "vpri", "uver"};

} // namespace

// The lambda runs while the base class is being built, before DBZisk is initialised, so it uses
// only inherited members and the box is looked up afterwards.
TREP_JUDennikForm::TREP_JUDennikForm()
    : TREP_JUObdobieForm([this](TSYS_FormLayout& l) {
        tblParam.AddField(QStringLiteral("ZISK"), TFieldType::String, 1);
        l.Row(Check(QStringLiteral("ZISK"), QStringLiteral("tlačiť zisk")));
      }) {
  setWindowTitle(QStringLiteral("Peňažný denník"));
  // The box the layout made for the field, under the dialog's own name.
  DBZisk = PanelClient->findChild<QCheckBox*>(QStringLiteral("ZISK"));
  DBZisk->setObjectName(QStringLiteral("DBZisk"));
}

bool TREP_JUDennikForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_JUObdobieForm::FInit(npTrieda, npZlozka))
    return false;
  tblParam.FieldByName(QStringLiteral("ZISK")).SetAsString(QStringLiteral("N"));
  return true;
}

// Obdobie binds the parameters of this text, so their names must stay as it expects. The upper
// bound is exclusive, and within one day the sort goes by source document, its row and then
// s.refer.
std::unique_ptr<TSYS_DataSet> TREP_JUDennikForm::Riadky() const {
  auto q = CreateQuery();
  QString s = QStringLiteral("SELECT d.datum, ") + Doklad() + QStringLiteral(" AS doklad, s.nazov AS popis");
  for (const char* sSuma : aSumy)
    s += QStringLiteral(", d.") + QLatin1String(sSuma);
  q->SQL = QStringList{s + QStringLiteral(", d.prv_doklad ") + Zdroj() +
                       QStringLiteral("WHERE (d.datum >= :datum_od) AND (d.datum < :datum_po) AND (s.rok = :rok) ") +
                       TypPodmienka(QStringLiteral("zl.trieda"), QStringLiteral("ph.typ")) +
                       QStringLiteral(" ORDER BY d.datum, prv.refer, d.prv_riadok, s.refer")};
  Obdobie(*q);
  q->Open();
  return q;
}

// No lower date bound is set, only the year: for a period of 1 to 31 March, false sums up to the
// end of February and true binds 1 April with the strict comparison. With no matching line the
// single row holds NULLs, because coalesce works inside sum.
std::unique_ptr<TSYS_DataSet> TREP_JUDennikForm::Sumy(bool bDo) const {
  auto q = CreateQuery();
  QStringList a;
  for (const char* sSuma : aSumy)
    a << QStringLiteral("sum(coalesce(d.%1, 0)) AS %1").arg(QLatin1String(sSuma));
  q->SQL = QStringList{QStringLiteral("SELECT ") + a.join(QStringLiteral(", ")) + u' ' + Zdroj() +
                       QStringLiteral("WHERE (d.datum < :datum) AND (s.rok = :rok) ") +
                       TypPodmienka(QStringLiteral("zl.trieda"), QStringLiteral("ph.typ"))};
  // The sums at the last day take the whole of that day.
  q->SetParam(QStringLiteral("datum"), bDo ? Do().addDays(1) : Od());
  q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  q->Open();
  return q;
}

bool TREP_JUDennikForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  if (tblParam.Editing())
    tblParam.Post();
  // The report receives bare pointers, so the datasets are declared outside the lambda and live
  // until the call returns.
  std::unique_ptr<TSYS_DataSet> pData, pOd, pDo, pPocStav;
  ZobrazZostavuDat(QStringLiteral("ju_dennik"), [&](TSYS_Report& report) {
    pData = Riadky();
    pOd = Sumy(false);
    pDo = Sumy(true);
    pPocStav = CreateQuery();
    pPocStav->SQL = QStringList{QStringLiteral("SELECT * FROM ksz.ju_pocstav WHERE rok = :rok")};
    pPocStav->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
    pPocStav->Open();
    report.SetDataSet(QStringLiteral("Master Data"), pData.get());
    report.SetDataSet(QStringLiteral("DataOd"), pOd.get());
    report.SetDataSet(QStringLiteral("DataDo"), pDo.get());
    report.SetDataSet(QStringLiteral("PocStav"), pPocStav.get());
    report.Band(QStringLiteral("Child1")).Visible = DBZisk->isChecked();
    ObdobiePremenne(report, false);
  });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_JUDennikForm);
