/*
 * Runs the stock status report: it lists the cards of the working year with their stored quantity,
 * price and value for a chosen month. The constructor ties two check boxes to the store and
 * material group lookups, and FInit puts all controls into a matching starting state. FRun then
 * passes Data to ZobrazZostavu as the source of rows, with a second callback that sets the title
 * and decides whether the single items are printed.
 */
#include "warehouse/reports/REP_SklStavZasobForm.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

using namespace SYS_Layout;

TREP_SklStavZasobForm::TREP_SklStavZasobForm() {
  setObjectName(QStringLiteral("REP_SklStavZasobForm"));
  setWindowTitle(QStringLiteral("Stav zásob"));
  cmbMesiac = Mesiace("cmbMesiac", PanelClient);
  chkVypis = CreateCheckBox(PanelClient, "chkVypis", QStringLiteral("Vypíš skladové položky"));
  chkNenulove =
      CreateCheckBox(PanelClient, "chkNenulove", QStringLiteral("Nevypisuj skladové položky s nulovým množstvom"));
  chkSKL_IbaSklad = CreateCheckBox(PanelClient, "chkSKL_IbaSklad", QStringLiteral("Tlačit iba sklad:"));
  chkSKL_IbaSkm = CreateCheckBox(PanelClient, "chkSKL_IbaSkm", QStringLiteral("Tlačit iba sk. mat.:"));
  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pMesiac = new QFormLayout;
  pMesiac->addRow(QStringLiteral("Mesiac:"), cmbMesiac);
  pKlient->addLayout(pMesiac);
  // The fourth box, chkSKL_IbaSkm, is left out here and added further down, so that each "only"
  // box stands directly above the lookup it switches.
  for (QCheckBox* p : {chkVypis, chkNenulove, chkSKL_IbaSklad})
    pKlient->addWidget(p);
  auto* pSklad = new QWidget(PanelClient);
  // Do stores the created editor in DBSklad. The pointer is null until this row is built, so the
  // connections below have to come after both layouts.
  TSYS_FormLayout(pSklad, tblParam).Row("Sklad:", Lookup(QStringLiteral("SKLAD_REFER")).Do(DBSklad));
  pKlient->addWidget(pSklad);
  pKlient->addWidget(chkSKL_IbaSkm);
  auto* pSkupina = new QWidget(PanelClient);
  TSYS_FormLayout(pSkupina, tblParam).Row("Skupina materiálu:", Lookup(QStringLiteral("SKP_MAT_REFER")).Do(DBSkm));
  pKlient->addWidget(pSkupina);
  pKlient->addStretch();
  // Ticking a box enables its lookup and clearing it disables the lookup again; the value in the
  // lookup is not touched here.
  connect(chkSKL_IbaSklad, &QCheckBox::toggled, DBSklad, &QWidget::setEnabled);
  connect(chkSKL_IbaSkm, &QCheckBox::toggled, DBSkm, &QWidget::setEnabled);
}

bool TREP_SklStavZasobForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_SklObdobieForm::FInit(npTrieda, npZlozka))
    return false;
  // The box counts from 0, so December is index 11.
  cmbMesiac->setCurrentIndex(SYS_Global->GetCurDate().month() - 1);
  chkVypis->setChecked(true);
  for (QCheckBox* p : {chkNenulove, chkSKL_IbaSklad, chkSKL_IbaSkm})
    p->setChecked(false);
  // Qt emits toggled only when the state really changes. On a new form the boxes are already
  // clear, setChecked(false) emits nothing, and without these two calls the lookups would stay
  // enabled.
  DBSklad->setEnabled(false);
  DBSkm->setEnabled(false);
  return true;
}

QString TREP_SklStavZasobForm::Titul() const {
  return QStringLiteral("Stav zásob (") + GetNazovMesiaca(Mesiac(cmbMesiac)) + QLatin1Char(' ') + SYS_Global->sRok +
         QLatin1Char(')');
}

// The month chooses the cards but does not recompute their quantity. A card first moved in March
// is missing for February and appears for March with the quantity the header holds now, and
// datum_pp may be later than the chosen month. The lateral subquery is an aggregate, so a card
// with no movements still gets one row, with both dates null, and the IS NULL test keeps it.
std::unique_ptr<TSYS_DataSet> TREP_SklStavZasobForm::Data() {
  auto q = CreateQuery();
  // These conditions follow the optional test for zero quantity, so both pieces have to begin with
  // their own AND. That test treats a null quantity as zero and drops such a card too.
  const QString sObmedzenia = Obmedzenia(*q, false);
  q->SQL = QStringList{
      QStringLiteral("SELECT subskl.refer AS sklad_refer, subskp.refer AS skupina_refer, subskp.nazov AS skupina_nazov, "
                     "submat.refer AS material_refer, submat.nazov AS material_nazov, hl.mnozstvo, submj.nazov AS mj_nazov, "
                     "hl.jedn_cena, hl.cena, pp.datum_pp "
                     "FROM ksz.skl_karty_hlavicka hl JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = hl.cislo_subjektu "
                     "LEFT JOIN ksz.subjekty subskl ON subskl.cislo_subjektu = hl.sklad "
                     "LEFT JOIN ksz.subjekty submat ON submat.cislo_subjektu = hl.material "
                     "LEFT JOIN ksz.subjekty submj ON submj.cislo_subjektu = hl.mj "
                     "LEFT JOIN ksz.skl_material mat ON mat.cislo_subjektu = hl.material "
                     "LEFT JOIN ksz.subjekty subskp ON subskp.cislo_subjektu = mat.skp_mat "
                     "LEFT JOIN LATERAL (SELECT max(pol.datum) AS datum_pp, min(pol.datum) AS datum_prvy "
                     "FROM ksz.skl_karty_polozka pol WHERE pol.cislo_subjektu = hl.cislo_subjektu) pp ON true "
                     "WHERE subjekty.rok = :rok AND (pp.datum_prvy IS NULL OR extract(month FROM pp.datum_prvy) <= :mesiac)") +
      (chkNenulove->isChecked() ? QStringLiteral(" AND coalesce(hl.mnozstvo, 0) <> 0") : QString()) + sObmedzenia +
      QStringLiteral(" ORDER BY subskl.refer, subskp.refer, submat.refer")};
  // The month is compared with the card's first movement only; later movements do not affect
  // whether the card is listed.
  q->SetParam(QStringLiteral("mesiac"), Mesiac(cmbMesiac));
  q->Open();
  return q;
}

// The base form decides first; when it returns false no dataset is opened.
bool TREP_SklStavZasobForm::FRun() {
  if (!TREP_SklObdobieForm::FRun())
    return false;
  return ZobrazZostavu(QStringLiteral("skl_stav"), QStringLiteral("Master Data"), [this] { return Data(); },
                       [this](TSYS_Report& report, TSYS_DataSet&) {
                         // These values are set in the callback, from the controls as they stand
                         // when the report is being prepared. VYPIS follows the same box as the
                         // band: 1 with the items shown, 0 with them hidden.
                         report.SetVariable(QStringLiteral("TITLE"), Titul());
                         report.SetVariable(QStringLiteral("VYPIS"), chkVypis->isChecked() ? 1 : 0);
                         // Without the single items only the groups' totals are printed.
                         report.Band(QStringLiteral("MasterData")).Visible = chkVypis->isChecked();
                       });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_SklStavZasobForm);
