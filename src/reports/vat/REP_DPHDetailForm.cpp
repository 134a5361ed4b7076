/*
 * Prints the VAT detail of bank statement lines for one month or quarter. The constructor builds
 * the choices with the REP_VolbyDPH helpers, FInit presets them, and FRun gives ZobrazZostavu one
 * callback for the rows and one for the heading variables. Both callbacks read the widgets
 * directly, so the buttons for side and period decide the query and the printed heading alike.
 */
#include "reports/vat/REP_DPHDetailForm.h"

#include "accounting/rules/UCT_VypocetDPH.h"
#include "reports/vat/REP_VolbyDPH.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using REP_VolbyDPH::Prepinac;
using REP_VolbyDPH::Zoznam;

TREP_DPHDetailForm::TREP_DPHDetailForm() {
  setObjectName(QStringLiteral("REP_DPHDetailForm"));
  setWindowTitle(QStringLiteral("Detailný výpis DPH"));
  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pTlacit = new QGroupBox(QStringLiteral("  Tlačiť  "), PanelClient);
  pKlient->addWidget(pTlacit);
  auto* pBox = new QVBoxLayout(pTlacit);
  pBox->addWidget(REP_VolbyDPH::Strana(pTlacit, rbtVstup, rbtVystup));
  auto* pObdobie = new QWidget(pTlacit);
  auto* pMriezka = new QGridLayout(pObdobie);
  pMriezka->setContentsMargins(0, 0, 0, 0);
  REP_VolbyDPH::Obdobie(pObdobie, pMriezka, rbtDPH_Mesiac, cmbDPH_Mesiac, rbtDPH_Stvrtrok, cmbDPH_Stvrtrok);
  pBox->addWidget(pObdobie);
  auto* pTyp = new QHBoxLayout;
  pTyp->addWidget(new QLabel(QStringLiteral("Typ dokladu:"), PanelClient));
  cmbTyp = Zoznam("cmbTyp", PanelClient);
  cmbTyp->addItem(QStringLiteral("Bankové výpisy"));
  pTyp->addWidget(cmbTyp);
  pKlient->addLayout(pTyp);
  pKlient->addStretch();
  // The period buttons are null members until REP_VolbyDPH::Obdobie has filled them in, so the
  // connections must come after it.
  connect(rbtDPH_Mesiac, &QRadioButton::clicked, this, [this] { rbtDPH_MesiacClick(); });
  connect(rbtDPH_Stvrtrok, &QRadioButton::clicked, this, [this] { rbtDPH_StvrtrokClick(); });
}

void TREP_DPHDetailForm::rbtDPH_MesiacClick() {
  REP_VolbyDPH::Prepni(rbtDPH_Mesiac, cmbDPH_Mesiac, {cmbDPH_Stvrtrok});
}

void TREP_DPHDetailForm::rbtDPH_StvrtrokClick() {
  REP_VolbyDPH::Prepni(rbtDPH_Stvrtrok, cmbDPH_Stvrtrok, {cmbDPH_Mesiac});
}

bool TREP_DPHDetailForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  cmbTyp->setCurrentIndex(0);
  // The month list is filled before the period is preset, since the next call works on the same
  // box.
  FillMesiace(cmbDPH_Mesiac);
  return REP_VolbyDPH::ObdobieZParametrov(rbtDPH_Mesiac, cmbDPH_Mesiac, rbtDPH_Stvrtrok, cmbDPH_Stvrtrok);
}

std::pair<int, int> TREP_DPHDetailForm::Mesiace() const {
  if (rbtDPH_Mesiac->isChecked()) {
    // A single month is a range with equal ends, so the query needs no separate case for it.
    const int n = GetCisloMesiaca(cmbDPH_Mesiac->currentText());
    return {n, n};
  }
  // The quarter's index counts from 0: index 2 gives months 7 to 9. With no quarter chosen the
  // range is 0 to 0, which matches no month, so the query returns no rows.
  const int i = cmbDPH_Stvrtrok->currentIndex();
  return i < 0 ? std::pair{0, 0} : std::pair{3 * i + 1, 3 * i + 3};
}

QString TREP_DPHDetailForm::Titul() const {
  // The side is printed with its button's own label, so a changed label also changes the report's
  // title.
  return (rbtVstup->isChecked() ? rbtVstup->text() : rbtVystup->text()) + QStringLiteral(" - detailný výpis - rok ") +
         SYS_Global->sRok;
}

QString TREP_DPHDetailForm::Obdobie() const {
  if (rbtDPH_Mesiac->isChecked())
    return QStringLiteral("( mesiac: ") + cmbDPH_Mesiac->currentText() + QStringLiteral(" )");
  return QStringLiteral("( ") + QString::number(cmbDPH_Stvrtrok->currentIndex() + 1) + QStringLiteral(". štvrťrok )");
}

std::unique_ptr<TSYS_DataSet> TREP_DPHDetailForm::Data() {
  auto q = CreateQuery();
  // The conditions on p, s and d in WHERE drop the rows their left joins would leave empty, so a
  // line without a VAT record is not listed. The rate row kp stays optional: its validity test
  // sits in the join, and a line whose code has no rate valid on its date is kept with an empty
  // rate and description. A line with two VAT records of the chosen side gives two rows.
  q->SQL = QStringList{QStringLiteral(
      "SELECT s.refer AS doklad, p.riadok, p.text_r AS text_riadku, p.datum_o AS datum, k.refer AS kod_dph, "
      "p.suma_r AS suma_riadku, d.zaklad, d.dph, kp.sadzba AS sadzba_dph, kp.popis, h.cislo_subjektu "
      "FROM ksz.bankove_vypisy_hlavicka h "
      "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
      "LEFT JOIN ksz.bankove_vypisy_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
      "LEFT JOIN ksz.subjekty k ON k.cislo_subjektu = p.sadzba "
      "LEFT JOIN ksz.suma_dph d ON d.prv_doklad = p.cislo_subjektu AND d.prv_riadok = p.riadok "
      "LEFT JOIN ksz.kody_dph_polozka kp ON kp.cislo_subjektu = p.sadzba AND ") +
      PlatnyRiadokKoduDPH(QStringLiteral("kp"), QStringLiteral("p.datum_o")) +
      QStringLiteral(" WHERE p.sadzba IS NOT NULL AND s.rok = :rok AND extract(month FROM p.datum_o) BETWEEN :od AND :do "
      "AND d.strana = :strana "
      "ORDER BY s.refer, p.riadok")};
  // Only the month is tested on the line's date; the year is compared with that of the statement's
  // own record, s.rok.
  const auto [nOd, nDo] = Mesiace();
  q->SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  q->SetParam(QStringLiteral("od"), nOd);
  q->SetParam(QStringLiteral("do"), nDo);
  // The side must be spelled as suma_dph.strana stores it; whatever is not input counts as output.
  q->SetParam(QStringLiteral("strana"), rbtVstup->isChecked() ? QStringLiteral("VST") : QStringLiteral("VYS"));
  q->Open();
  return q;
}

bool TREP_DPHDetailForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  ZobrazZostavu(
      QStringLiteral("dph_detail"), QStringLiteral("Detail"), [this] { return Data(); },
      [this](TSYS_Report& report, TSYS_DataSet&) {
        report.SetVariable(QStringLiteral("TITUL"), Titul());
        // The document type only goes into the heading; the query does not depend on it.
        report.SetVariable(QStringLiteral("TYP"), cmbTyp->currentText());
        report.SetVariable(QStringLiteral("OBDOBIE"), Obdobie());
      });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_DPHDetailForm);
