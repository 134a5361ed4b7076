/*
 * Builds two request blocks of the same layout with one routine, Blok, and handles their clicks.
 * TBlok is a set of references to the form's own pointers: Bonus and Premia choose the members,
 * Blok fills them and ZiadostBloku works on them. The period and amount come from sStvrtrok, sRok,
 * nBonus and nPremium at the moment a box is ticked, so a later change of these fields does not
 * reach the edits.
 */
#include "reports/tax/MZD_PrehladMesVstForm12.h"

#include "reports/tax/REP_ZiadostOPoukazanie.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const TMZD_PrehladMesVstZaklad::TPopis popis12{"MZD_PrehladMesVstForm12", 7, true, false};

} // namespace

TMZD_PrehladMesVstForm12::TMZD_PrehladMesVstForm12(QWidget* pParent) : TMZD_PrehladMesVstZaklad(popis12, pParent) {
  Blok("Žiadosť o poukázanie sumy rozdielu daňového bonusu", "žiadame o poukázanie sumy rozdielu daňového bonusu",
       {"Za štvrťrok:", "edtStvrtrok", "", "edtRozdielBonus"}, Bonus());
  Blok("Žiadosť o poukázanie sumy rozdielu zamestnaneckej prémie",
       "žiadame o poukázanie sumy rozdielu zamestnaneckej prémie", {"Za rok:", "edtRok", "P", "edtRozdielPremium"},
       Premia());
  pZiadostLayout->addStretch();
  // The boxes exist only after both Blok calls, so the connections come last. The signal toggled
  // also fires when code ticks a box, which lets the writer fill a block by setChecked.
  connect(chkZiadost, &QCheckBox::toggled, this, &TMZD_PrehladMesVstForm12::chkZiadostClick);
  connect(chkZiadostP, &QCheckBox::toggled, this, &TMZD_PrehladMesVstForm12::chkZiadostPClick);
  connect(chkUcet, &QCheckBox::toggled, this, &TMZD_PrehladMesVstForm12::chkUcetClick);
  connect(chkUcetP, &QCheckBox::toggled, this, &TMZD_PrehladMesVstForm12::chkUcetPClick);
}

TMZD_PrehladMesVstForm12::TBlok TMZD_PrehladMesVstForm12::Bonus() {
  return {chkZiadost, chkPoukazka, chkUcet, edtStvrtrok, edtUcet, edtBanka, edtRozdielBonus};
}

TMZD_PrehladMesVstForm12::TBlok TMZD_PrehladMesVstForm12::Premia() {
  return {chkZiadostP, chkPoukazkaP, chkUcetP, edtRok, edtUcetP, edtBankaP, edtRozdielPremium};
}

void TMZD_PrehladMesVstForm12::Blok(const char* sNadpis, const char* sZiadost, const TMena& m, const TBlok& b) {
  QGridLayout* g = ZiadostBlok(sNadpis);
  // Joins name and ending, "chkUcet" and "P" to "chkUcetP". The result is a temporary byte array,
  // so its constData holds only within the call it is passed to.
  const auto meno = [&m](const char* s) { return (QLatin1String(s) + QLatin1String(m.sPripona)).toLatin1(); };
  // Assigning through the reference sets the form's member, for instance chkZiadostP for the
  // premium block.
  b.chkZiadost = CreateCheckBox(pZiadost, meno("chkZiadost").constData(), S(sZiadost));
  g->addWidget(b.chkZiadost, 0, 0, 1, 3);
  g->addWidget(new QLabel(S(m.sObdobie), pZiadost), 1, 0);
  b.edtObdobie = CreateTextEdit(pZiadost, m.sObdobieEdit);
  g->addWidget(b.edtObdobie, 1, 1);
  b.chkPoukazka = CreateCheckBox(pZiadost, meno("chkPoukazka").constData(), S("poštovou poukážkou"));
  g->addWidget(b.chkPoukazka, 2, 0, 1, 3);
  b.chkUcet = CreateCheckBox(pZiadost, meno("chkUcet").constData(), S("na účet"));
  g->addWidget(b.chkUcet, 3, 0);
  auto* pUcet = new QHBoxLayout;
  b.edtUcet = CreateTextEdit(pZiadost, meno("edtUcet").constData());
  b.edtBanka = CreateTextEdit(pZiadost, meno("edtBanka").constData());
  pUcet->addWidget(b.edtUcet, 2);
  pUcet->addWidget(new QLabel(S("/"), pZiadost));
  pUcet->addWidget(b.edtBanka);
  g->addLayout(pUcet, 3, 1, 1, 2);
  g->addWidget(new QLabel(S("Suma:"), pZiadost), 4, 0);
  b.edtRozdiel = Castka(pZiadost, QLatin1String(m.sRozdiel));
  g->addWidget(b.edtRozdiel, 4, 1);
}

QList<QWidget*> TMZD_PrehladMesVstForm12::Ziadost() const {
  return {chkZiadost, edtStvrtrok, chkPoukazka, chkUcet, edtUcet, edtBanka, edtRozdielBonus,
          chkZiadostP, edtRok, chkPoukazkaP, chkUcetP, edtUcetP, edtBankaP, edtRozdielPremium};
}

// Ticking overwrites the period and the amount, even if they were edited by hand.
void TMZD_PrehladMesVstForm12::ZiadostBloku(const TBlok& b, const QString& sObdobie, const Currency& nSuma) {
  if (b.chkZiadost->isChecked()) {
    b.edtObdobie->setText(sObdobie);
    b.edtRozdiel->SetValue(nSuma);
    return;
  }
  // The helper is built for this one call from the block's controls; it does not know the period
  // edit, so that is emptied separately.
  TREP_ZiadostOPoukazanie{b.chkZiadost, b.chkPoukazka, b.chkUcet, b.edtUcet, b.edtBanka}.ZiadostKlik();
  b.edtObdobie->clear();
}

void TMZD_PrehladMesVstForm12::chkZiadostClick() { ZiadostBloku(Bonus(), sStvrtrok, nBonus); }

void TMZD_PrehladMesVstForm12::chkZiadostPClick() { ZiadostBloku(Premia(), sRok, nPremium); }

void TMZD_PrehladMesVstForm12::chkUcetClick() {
  TREP_ZiadostOPoukazanie{chkZiadost, chkPoukazka, chkUcet, edtUcet, edtBanka}.UcetKlik();
}

// The premium's account is taken from the bonus block's edits as they stand now, not from the
// configuration. If those are empty, the account here becomes empty too, and later changes there
// are not carried over.
void TMZD_PrehladMesVstForm12::chkUcetPClick() {
  if (!chkUcetP->isChecked()) {
    edtUcetP->clear();
    edtBankaP->clear();
    return;
  }
  edtUcetP->setText(edtUcet->text());
  // The code found by KodBanky serves only as a condition; the text copied is that of edtBanka.
  // Without a code edtBankaP keeps what it holds.
  if (TREP_ZiadostOPoukazanie::KodBanky())
    edtBankaP->setText(edtBanka->text());
}
