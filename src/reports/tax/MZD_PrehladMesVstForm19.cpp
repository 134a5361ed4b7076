/*
 * Builds one request block with three requests, each having its own box and amount, and a shared
 * way of payment where the account is an IBAN alone. The click handlers differ only in the edit
 * and the field they pass to Klik, which calls the base's ZiadostKlik with the shared controls.
 */
#include "reports/tax/MZD_PrehladMesVstForm19.h"

#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const TMZD_PrehladMesVstZaklad::TPopis popis19{"MZD_PrehladMesVstForm19", 8, false, false};

} // namespace

// Hands its own description to the second constructor, which does all the building. A form with
// another description can be built with the same request block through that one.
TMZD_PrehladMesVstForm19::TMZD_PrehladMesVstForm19(QWidget* pParent) : TMZD_PrehladMesVstForm19(popis19, pParent) {}

TMZD_PrehladMesVstForm19::TMZD_PrehladMesVstForm19(const TPopis& popis, QWidget* pParent)
    : TMZD_PrehladMesVstZaklad(popis, pParent) {
  QGridLayout* g = ZiadostBlok("Žiadosť o poukázanie sumy rozdielu daňového bonusu");
  // The requests start at grid rows 0, 2 and 4, and the payment controls follow from row 6.
  ZiadostRiadok(g, 0, chkZiadostB, "chkZiadostB", "žiadame o poukázanie sumy rozdielu daňového bonusu", edtRozdielB,
                "edtRozdielB");
  ZiadostRiadok(g, 2, chkZiadostP, "chkZiadostP", "žiadame o poukázanie sumy rozdielu zamestnaneckej prémie",
                edtRozdielP, "edtRozdielP");
  ZiadostRiadok(g, 4, chkZiadostU, "chkZiadostU",
                "žiadame o poukázanie sumy rozdielu daňového bonusu na zaplatené úroky", edtRozdielU, "edtRozdielU");
  chkPoukazka = CreateCheckBox(pZiadost, "chkPoukazka", S("poštovou poukážkou"));
  g->addWidget(chkPoukazka, 6, 0, 1, 3);
  chkUcet = CreateCheckBox(pZiadost, "chkUcet", S("na účet"));
  g->addWidget(chkUcet, 7, 0);
  edtIBAN = CreateTextEdit(pZiadost, "edtIBAN");
  g->addWidget(edtIBAN, 7, 1, 1, 2);
  pZiadostLayout->addStretch();
  connect(chkZiadostB, &QCheckBox::toggled, this, &TMZD_PrehladMesVstForm19::chkZiadostBClick);
  connect(chkZiadostP, &QCheckBox::toggled, this, &TMZD_PrehladMesVstForm19::chkZiadostPClick);
  connect(chkZiadostU, &QCheckBox::toggled, this, &TMZD_PrehladMesVstForm19::chkZiadostUClick);
  connect(chkUcet, &QCheckBox::toggled, this, &TMZD_PrehladMesVstForm19::chkUcetClick);
}

QList<QWidget*> TMZD_PrehladMesVstForm19::Ziadost() const {
  return {chkZiadostB, edtRozdielB, chkZiadostP, edtRozdielP, chkZiadostU, edtRozdielU, chkPoukazka, chkUcet, edtIBAN};
}

// All three boxes must be in this list: they share chkPoukazka, chkUcet and edtIBAN, so a new
// request has to be added here as well as in Ziadost.
void TMZD_PrehladMesVstForm19::Klik(TSYS_CurrencyEdit* edt, const Currency& nSuma) {
  ZiadostKlik({chkZiadostB, chkZiadostP, chkZiadostU}, edt, nSuma, chkPoukazka, chkUcet, {edtIBAN});
}

void TMZD_PrehladMesVstForm19::chkZiadostBClick() { Klik(edtRozdielB, nBonus); }

void TMZD_PrehladMesVstForm19::chkZiadostPClick() { Klik(edtRozdielP, nPremium); }

// nUrok is read at the click, so it has to be set before the box is ticked, like the amounts of
// the other two.
void TMZD_PrehladMesVstForm19::chkZiadostUClick() { Klik(edtRozdielU, nUrok); }

// Ticking replaces whatever was typed with the configured IBAN, and unticking empties the edit; a
// number entered by hand survives neither.
void TMZD_PrehladMesVstForm19::chkUcetClick() {
  edtIBAN->setText(chkUcet->isChecked() ? GetMzdyVarS(S("IBAN")) : QString());
}
