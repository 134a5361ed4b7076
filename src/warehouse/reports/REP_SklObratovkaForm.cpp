/*
 * Runs the turnover report of stock cards: it asks for a range of months, queries the movements in
 * that range and hands them to the report. FInit sets the defaults, and FRun lets the base form go
 * first and then gives ZobrazZostavu two callbacks, one that makes the dataset through Data and
 * one that fills the report's variables. Titul and Data read the same two month boxes, so the
 * heading and the rows describe the same range.
 */
#include "warehouse/reports/REP_SklObratovkaForm.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace SYS_Layout;

TREP_SklObratovkaForm::TREP_SklObratovkaForm() {
  setObjectName(QStringLiteral("REP_SklObratovkaForm"));
  setWindowTitle(QStringLiteral("Obratová súpiska"));
  cmbOd = Mesiace("cmbOd", PanelClient);
  cmbDo = Mesiace("cmbDo", PanelClient);
  chkMedzisucty = CreateCheckBox(PanelClient, "chkMedzisucty", QStringLiteral("Tlačiť iba medzisúčty"));
  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pObdobie = new QHBoxLayout;
  pObdobie->addWidget(new QLabel(QStringLiteral("Obdobie od:"), PanelClient));
  pObdobie->addWidget(cmbOd);
  pObdobie->addWidget(new QLabel(QStringLiteral("do"), PanelClient));
  pObdobie->addWidget(cmbDo);
  pKlient->addLayout(pObdobie);
  // The lookups get a widget of their own because a Qt widget holds one layout and PanelClient
  // already has pKlient.
  auto* pOdkazy = new QWidget(PanelClient);
  pKlient->addWidget(pOdkazy);
  pKlient->addWidget(chkMedzisucty);
  pKlient->addStretch();
  TSYS_FormLayout(pOdkazy, tblParam)
      .Row("Skupina materiálu:", Lookup(QStringLiteral("SKP_MAT_REFER")), Lookup(QStringLiteral("SKP_MAT_NAZOV")))
      .Row("Sklad:", Lookup(QStringLiteral("SKLAD_REFER")), Lookup(QStringLiteral("SKLAD_NAZOV")));
}

bool TREP_SklObratovkaForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_SklObdobieForm::FInit(npTrieda, npZlozka))
    return false;
  // The boxes count months from 0, so a current date in May selects index 4. The default range
  // runs from the first month to the current one.
  cmbOd->setCurrentIndex(0);
  cmbDo->setCurrentIndex(SYS_Global->GetCurDate().month() - 1);
  chkMedzisucty->setChecked(false);
  return true;
}

QString TREP_SklObratovkaForm::Titul() const {
  return QStringLiteral("Obratová súpiska zásob (") + GetNazovMesiaca(Mesiac(cmbOd)) + QStringLiteral(" - ") +
         GetNazovMesiaca(Mesiac(cmbDo)) + QStringLiteral(")");
}

// The closing balance ignores the opening month. With 10 pieces in mnozstvo_11, a receipt of 5 in
// January, an issue of 3 in March and a range of February to April, only the March row is listed,
// yet it carries the balance 10 + 5 - 3 = 12. Types '5' to '8' put the value in cena_vydaj; all
// others, including a movement whose kind is not found, put it in cena_prijem.
std::unique_ptr<TSYS_DataSet> TREP_SklObratovkaForm::Data() {
  auto q = CreateQuery();
  // This text is joined straight after the month condition, so it must be empty or go on with "
  // AND ...". The sort order comes after it.
  const QString sObmedzenia = Obmedzenia(*q, false);
  // The balance of each card at the end of the closing month, computed once per card.
  q->SQL = QStringList{
      QStringLiteral("WITH z AS (SELECT z.cislo_subjektu, sum(coalesce(z.prijem, 0) - coalesce(z.vydaj, 0)) AS pohyb "
                     "FROM ksz.skl_karty_polozka z JOIN ksz.subjekty zs ON zs.cislo_subjektu = z.cislo_subjektu "
                     "WHERE zs.rok = :rok AND extract(month FROM z.datum) <= :do GROUP BY z.cislo_subjektu) "
                     "SELECT hl.cislo_subjektu, subjekty.refer, subjekty.nazov, subskl.refer AS sklad_refer, "
                     "subdp.refer AS pohyb_refer, subdp.nazov AS pohyb_nazov, submat.refer AS material_refer, "
                     "submat.nazov AS material_nazov, hl.mnozstvo_11 + coalesce(z.pohyb, 0) AS zostatok, "
                     "subdok.refer AS doklad_refer, p.datum, p.prijem, p.vydaj, submj.nazov AS mj_nazov, p.jedn_cena, "
                     "p.zmena_ceny AS cena, CASE WHEN dr.typ BETWEEN '5' AND '8' THEN p.zmena_ceny ELSE 0 END AS cena_vydaj, "
                     "CASE WHEN dr.typ BETWEEN '5' AND '8' THEN 0 ELSE p.zmena_ceny END AS cena_prijem, "
                     "subutv.refer AS utvar_refer, subokr.refer AS okruh_refer, substroj.refer AS stroj_refer ") +
      QLatin1String(sPohybyKariet) +
      QStringLiteral("LEFT JOIN ksz.skl_druhy_pohybov dr ON dr.cislo_subjektu = p.pohyb "
                     "LEFT JOIN z ON z.cislo_subjektu = hl.cislo_subjektu "
                     "WHERE subjekty.rok = :rok AND extract(month FROM p.datum) BETWEEN :od AND :do") +
      sObmedzenia + QStringLiteral(" ORDER BY subskl.refer, submat.refer, subdp.refer, p.datum, subdok.refer")};
  // Both ends of the range are included. An opening month later than the closing one, say 5 and 3,
  // makes BETWEEN match no movement.
  q->SetParam(QStringLiteral("od"), Mesiac(cmbOd));
  // The closing month is used twice in the statement, as the end of the listed range and as the
  // limit of the balance in z.
  q->SetParam(QStringLiteral("do"), Mesiac(cmbDo));
  q->Open();
  return q;
}

// A refusal by the base form ends the run before any query is made.
bool TREP_SklObratovkaForm::FRun() {
  if (!TREP_SklObdobieForm::FRun())
    return false;
  return ZobrazZostavu(QStringLiteral("skl_obratovka"), QStringLiteral("Master Data"), [this] { return Data(); },
                       [this](TSYS_Report& report, TSYS_DataSet&) {
                         // The switch is read once, so that TLACIT and the visibility of the band
                         // cannot disagree: ticked gives 0 and a hidden band, unticked gives 1 and
                         // a visible one.
                         const bool bMedzisucty = chkMedzisucty->isChecked();
                         report.SetVariable(QStringLiteral("TITLE"), Titul());
                         report.SetVariable(QStringLiteral("TLACIT"), bMedzisucty ? 0 : 1);
                         report.SetVariable(QStringLiteral("MENA"), SYS_Global->GetHlavnaMena());
                         // Only the subtotals: the movements' rows are not printed.
                         report.Band(QStringLiteral("MasterData")).Visible = !bMedzisucty;
                       });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_SklObratovkaForm);
