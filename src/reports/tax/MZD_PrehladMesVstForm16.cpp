/*
 * Builds one request block in which two requests, tax bonus and employee premium, share a single
 * way of payment and a single account. Each request box passes its own edit and amount to Klik,
 * which adds the shared controls and calls the base's ZiadostKlik. The account edits are filled or
 * emptied by chkUcetClick alone in this class, from the payroll configuration.
 */
#include "reports/tax/MZD_PrehladMesVstForm16.h"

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

const TMZD_PrehladMesVstZaklad::TPopis popis16{"MZD_PrehladMesVstForm16", 7, true, false};

} // namespace

TMZD_PrehladMesVstForm16::TMZD_PrehladMesVstForm16(QWidget* pParent) : TMZD_PrehladMesVstZaklad(popis16, pParent) {
  QGridLayout* g = ZiadostBlok("Žiadosť o poukázanie sumy rozdielu daňového bonusu / zamestnaneckej prémie");
  // The two requests start at grid rows 0 and 2, and the shared controls follow from row 4; a
  // further request would have to move them down.
  ZiadostRiadok(g, 0, chkZiadostB, "chkZiadostB", "žiadame o poukázanie sumy rozdielu daňového bonusu", edtRozdielB,
                "edtRozdielB");
  ZiadostRiadok(g, 2, chkZiadostP, "chkZiadostP", "žiadame o poukázanie sumy rozdielu zamestnaneckej prémie",
                edtRozdielP, "edtRozdielP");
  chkPoukazka = CreateCheckBox(pZiadost, "chkPoukazka", S("poštovou poukážkou"));
  g->addWidget(chkPoukazka, 4, 0, 1, 3);
  chkUcet = CreateCheckBox(pZiadost, "chkUcet", S("na účet"));
  g->addWidget(chkUcet, 5, 0, 1, 3);
  auto* pUcet = new QHBoxLayout;
  edtPredcislie = CreateTextEdit(pZiadost, "edtPredcislie");
  edtUcet = CreateTextEdit(pZiadost, "edtUcet");
  edtBanka = CreateTextEdit(pZiadost, "edtBanka");
  pUcet->addWidget(edtPredcislie);
  pUcet->addWidget(new QLabel(S("-"), pZiadost));
  pUcet->addWidget(edtUcet, 2);
  pUcet->addWidget(new QLabel(S("/"), pZiadost));
  pUcet->addWidget(edtBanka);
  g->addLayout(pUcet, 6, 0, 1, 3);
  g->addWidget(new QLabel(S("IBAN"), pZiadost), 7, 0);
  edtIBAN = CreateTextEdit(pZiadost, "edtIBAN");
  g->addWidget(edtIBAN, 7, 1, 1, 2);
  pZiadostLayout->addStretch();
  // ZiadostRiadok hands the boxes back through its reference arguments, so they can be connected
  // only after those calls.
  connect(chkZiadostB, &QCheckBox::toggled, this, &TMZD_PrehladMesVstForm16::chkZiadostBClick);
  connect(chkZiadostP, &QCheckBox::toggled, this, &TMZD_PrehladMesVstForm16::chkZiadostPClick);
  connect(chkUcet, &QCheckBox::toggled, this, &TMZD_PrehladMesVstForm16::chkUcetClick);
}

QList<QWidget*> TMZD_PrehladMesVstForm16::Ziadost() const {
  return {chkZiadostB, edtRozdielB, chkZiadostP, edtRozdielP, chkPoukazka, chkUcet, edtPredcislie, edtUcet, edtBanka,
          edtIBAN};
}

// Both request boxes go along whichever was clicked, because the payment controls passed after
// them belong to the two together.
void TMZD_PrehladMesVstForm16::Klik(TSYS_CurrencyEdit* edt, const Currency& nSuma) {
  ZiadostKlik({chkZiadostB, chkZiadostP}, edt, nSuma, chkPoukazka, chkUcet, {edtPredcislie, edtUcet, edtBanka, edtIBAN});
}

void TMZD_PrehladMesVstForm16::chkZiadostBClick() { Klik(edtRozdielB, nBonus); }

void TMZD_PrehladMesVstForm16::chkZiadostPClick() { Klik(edtRozdielP, nPremium); }

void TMZD_PrehladMesVstForm16::chkUcetClick() {
  if (!chkUcet->isChecked()) {
    for (QLineEdit* p : {edtPredcislie, edtUcet, edtBanka, edtIBAN})
      p->clear();
    return;
  }
  const QString sUcet = GetMzdyVarS(S("UCET"));
  const qsizetype nPomlcka = sUcet.indexOf(u'-');
  // A configured "19-1234567890" gives the prefix "19" and the number "1234567890". The cut to ten
  // characters applies only after a "-"; without one the prefix is emptied and the whole text is
  // the number.
  edtPredcislie->setText(nPomlcka < 0 ? QString() : sUcet.left(nPomlcka));
  edtUcet->setText(nPomlcka < 0 ? sUcet : sUcet.mid(nPomlcka + 1, 10));
  edtIBAN->setText(GetMzdyVarS(S("IBAN")));
  // Without a bank code edtBanka is left as it is, while the other three edits are overwritten
  // even with an empty text.
  if (const std::optional<QString> sBanka = TREP_ZiadostOPoukazanie::KodBanky())
    edtBanka->setText(*sBanka);
}
