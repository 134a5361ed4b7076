/*
 * Shows the asset accounting records in a grid whose columns are added to the description of the
 * record. Adding and deleting are switched off, because the records come from the movement
 * routines and a hand-made change would part them from the movement they document.
 */
#include "assets/movements/MAJ_UctDoklPrehlad.h"

#include "assets/movements/MAJ_UctDoklZaznam.h"

#include <QAction>

TMAJ_UctDoklPrehlad::TMAJ_UctDoklPrehlad() {
  setWindowTitle(QStringLiteral("Účtovné doklady"));
  // The _refer columns show the codes of linked subjects and rest on the Odkaz entries of
  // PopisTriedy: a link renamed there, such as "md", must be renamed here as "md_refer" too.
  Vytvor(TMAJ_UctDoklZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Interné číslo"), 90)
             .Zoznam(QStringLiteral("stav"), QStringLiteral("Stav"), 90)
             .Zoznam(QStringLiteral("karta_refer"), QStringLiteral("Karta"), 80)
             .Zoznam(QStringLiteral("polozka"), QStringLiteral("Pol."), 40)
             .Zoznam(QStringLiteral("datum"), QStringLiteral("Dátum"), 80)
             .Zoznam(QStringLiteral("maj_pohyb_refer"), QStringLiteral("Pohyb"), 60)
             .Zoznam(QStringLiteral("hodnota"), QStringLiteral("Suma"), 90)
             .Zoznam(QStringLiteral("md_refer"), QStringLiteral("MD"), 70)
             .Zoznam(QStringLiteral("dal_refer"), QStringLiteral("DAL"), 70)
             .Zoznam(QStringLiteral("doklad"), QStringLiteral("Doklad"), 90)
             .Zoznam(QStringLiteral("maj_odbor_refer"), QStringLiteral("Odbor"), 60)
             .Zoznam(QStringLiteral("utvar_refer"), QStringLiteral("Útvar"), 60)
             .Zoznam(QStringLiteral("okruh_refer"), QStringLiteral("Okruh"), 60)
             .Zoznam(QStringLiteral("pracovnik_refer"), QStringLiteral("Pracovník"), 70)
             .Zoznam(QStringLiteral("stroj_refer"), QStringLiteral("Stroj"), 60)
             .Zoznam(QStringLiteral("storno"), QStringLiteral("Storno"), 50));
  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMAJ_UctDoklPrehlad);
