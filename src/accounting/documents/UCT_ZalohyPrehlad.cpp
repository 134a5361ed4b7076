#include "accounting/documents/UCT_ZalohyPrehlad.h"

#include "accounting/documents/UCT_ZalohyZaznam.h"
#include "system/data/SYS_SessionRoutines.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QAction>

TUCT_ZalohyPrehlad::TUCT_ZalohyPrehlad() {
  Vytvor(TUCT_ZalohyZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Číslo"), 80)
             .Zoznam(QStringLiteral("prv_doklad_refer"), QStringLiteral("Doklad"), 100)
             .Zoznam(QStringLiteral("prv_riadok"), QStringLiteral("Riadok"), 50)
             .Zoznam(QStringLiteral("partner_refer"), QStringLiteral("Partner"), 80)
             .Zoznam(QStringLiteral("partner_nazov"), QStringLiteral("Názov partnera"), 160)
             .Zoznam(QStringLiteral("parznak"), QStringLiteral("Párovací znak"), 100)
             .Zoznam(QStringLiteral("d_vystav"), QStringLiteral("Dátum"), 80)
             .Zoznam(QStringLiteral("typ"), QStringLiteral("Typ"), 40)
             .Zoznam(QStringLiteral("suma"), QStringLiteral("Suma"), 90)
             .Zoznam(QStringLiteral("suma_cerp"), QStringLiteral("Čerpané"), 90)
             .Zoznam(QStringLiteral("cerp_11"), QStringLiteral("Čerpanie 11"), 90)
             .Zoznam(QStringLiteral("dan_doklad_refer"), QStringLiteral("Daňový doklad"), 100)
             .Zoznam(QStringLiteral("mena_refer"), QStringLiteral("Mena"), 50)
             .Zoznam(QStringLiteral("datum_kurzu"), QStringLiteral("Dátum kurzu"), 80)
             .Zoznam(QStringLiteral("kurz"), QStringLiteral("Kurz"), 70)
             .Zoznam(QStringLiteral("suma_cm"), QStringLiteral("Suma (mena)"), 90)
             .Zoznam(QStringLiteral("suma_cerp_cm"), QStringLiteral("Čerpané (mena)"), 90)
             .Zoznam(QStringLiteral("cerp_11_cm"), QStringLiteral("Čerpanie 11 (mena)"), 90)
             .Zoznam(QStringLiteral("suma_dph"), QStringLiteral("DPH"), 90)
             .Zoznam(QStringLiteral("suma_dph_cerp"), QStringLiteral("DPH čerpaná"), 90));
}

bool TUCT_ZalohyPrehlad::FRetrieve(const QString& sFilter, bool bPred) {
  const bool bOk = TSYS_PrehladGridForm::FRetrieve(sFilter, bPred);
  // Advances are typed and deleted by hand only as the first year's opening state.
  const bool bPocStav = JeRokPocStavu();
  mniNovy->setEnabled(bPocStav);
  mniVymaz->setEnabled(bPocStav);
  return bOk;
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_ZalohyPrehlad);
