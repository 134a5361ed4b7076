/*
 * Shows the sum of the year's tax depreciation and asks for the expense kind to book it under.
 * FInit refuses to open until the depreciation is marked as computed, then reads the sum through
 * DanoveOdpisy into nOdpis and the label. BeforeCiselnik narrows the pick to one folder and the
 * working year, and FBeforeOK refuses to go on without a kind. The choice is left in tblParams.
 */
#include "invoices/FNC_JUUctOdpisForm.h"

#include "accounting/rules/UCT_StavJU.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

constexpr int nZlozkaVydavkov = 51;

// The parameter is named DRUH in tblParams; lower-casing makes the test hold however the name is
// written.
bool JeDruh(const QString& sField) { return sField.toLower() == QLatin1String("druh"); }

// The year's tax depreciation: the cards registered up to the year and not retired
// before it.
Currency DanoveOdpisy(int nRok) {
  // The inner coalesce counts a card without depreciation as 0. The outer one is for a year with
  // no cards, where sum gives NULL instead of 0.
  return SYS_ConnectionForm->SQLConnect
      .Exec(QStringLiteral("SELECT coalesce(sum(coalesce(k.d_odpis, 0)), 0)::numeric(19,4) FROM ksz.maj_karty k "
                           "JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu "
                           "WHERE %1")
                       .arg(KartyMajetkuRoka(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral(":rok"))),
            {{QStringLiteral("rok"), nRok}})
      .AsCurrency(0, 0);
}

} // namespace

TFNC_JUUctOdpisForm::TFNC_JUUctOdpisForm() {
  setObjectName(QStringLiteral("FNC_JUUctOdpisForm"));
  setWindowTitle(QStringLiteral("Zaúčtovanie daňových odpisov"));
  // DRUH holds the number of the chosen kind, which FBeforeOK tests; the two text fields are what
  // the lookups show.
  tblParams.AddField(QStringLiteral("DRUH"), TFieldType::Integer);
  tblParams.AddField(QStringLiteral("DRUH_REFER"), TFieldType::String, 30);
  tblParams.AddField(QStringLiteral("DRUH_NAZOV"), TFieldType::String, 50);
  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pSuma = new QHBoxLayout;
  pSuma->addWidget(new QLabel(QStringLiteral("Z dlhodobého majetku sa v tomto roku odpíše spolu:"), PanelClient));
  lblSuma = new QLabel(PanelClient);
  lblSuma->setObjectName(QStringLiteral("lblSuma"));
  QFont font = lblSuma->font();
  font.setBold(true);
  lblSuma->setFont(font);
  pSuma->addWidget(lblSuma);
  pSuma->addStretch();
  pKlient->addLayout(pSuma);
  auto* pDruh = new QWidget(PanelClient);
  TSYS_FormLayout(pDruh, tblParams)
      .Row("Druh výdavku:", Lookup(QStringLiteral("DRUH_REFER")).Do(DBDruh_refer),
           Lookup(QStringLiteral("DRUH_NAZOV")).Do(DBDruh_nazov));
  pKlient->addWidget(pDruh);
  pKlient->addStretch();
  resize(520, 160);
}

bool TFNC_JUUctOdpisForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  // A year not yet computed ends here, before the cards are summed, so no misleading sum is shown
  // for it.
  if (SYS_Global->GetLokalVar(SYS_Global->srDanovyOdpis) != QLatin1String("A")) {
    SYS_Error->SetFail(QStringLiteral("Nie sú vypočítané daňové odpisy za aktuálny rok !"));
    return false;
  }
  try {
    nOdpis = DanoveOdpisy(SYS_Global->sRok.toInt());
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
  lblSuma->setText(FormatCurr(QStringLiteral(",0.00"), nOdpis));
  return true;
}

int TFNC_JUUctOdpisForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  return JeDruh(sField) ? nVztahDruh : TFNC_ParamForm::FGetCisloVztahu(sField, bPolozka);
}

bool TFNC_JUUctOdpisForm::BeforeCiselnik(const QString& sField) {
  if (!TFNC_ParamForm::BeforeCiselnik(sField))
    return false;
  if (JeDruh(sField)) {
    SetFilterZlozka({nZlozkaVydavkov});
    // A bound of 0 or NULL is open, and the bounds themselves count as valid. With 2024 as the
    // working year, a kind valid from 2020 without an end is offered, as is one ending in 2024;
    // one starting in 2025 or ending in 2023 is not.
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.ju_druhpv d WHERE d.cislo_subjektu = "
                                     "subjekty.cislo_subjektu AND d.danzakl = 'A' AND coalesce(d.platnost_od, 0) <= "
                                     ":druh_rok AND (coalesce(d.platnost_do, 0) = 0 OR d.platnost_do >= :druh_rok))"),
                      {{QStringLiteral("druh_rok"), SYS_Global->sRok.toInt()}});
  }
  return true;
}

bool TFNC_JUUctOdpisForm::FBeforeOK() {
  if (!TFNC_ParamForm::FBeforeOK())
    return false;
  // The number is tested, not the text shown, and a value below 1 counts as not chosen.
  if (tblParams.FieldByName(QStringLiteral("DRUH")).AsInteger() < 1) {
    SYS_Error->SetFail(QStringLiteral("Druh výdavku nie je vyplnený !"));
    DBDruh_refer->setFocus();
    return false;
  }
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_JUUctOdpisForm);
