/*
 * Lists the posting rules by adding columns to the record's description: the kind, the department,
 * then each item followed by its two accounts.
 */
#include "assets/movements/MAJ_UctPohybPrehlad.h"

#include "assets/movements/MAJ_UctPohybZaznam.h"

TMAJ_UctPohybPrehlad::TMAJ_UctPohybPrehlad() {
  setWindowTitle(QStringLiteral("Účtovanie pohybov"));
  TSYS_ZaznamPopis p = TMAJ_UctPohybZaznam::PopisTriedy();
  p.Zoznam(QStringLiteral("maj_pohyb_refer"), QStringLiteral("Pohyb"), 60)
      .Zoznam(QStringLiteral("maj_odbor_refer"), QStringLiteral("Odbor"), 60);
  for (int i = 1; i <= 4; ++i)
    p.Zoznam(QStringLiteral("polozka%1").arg(i), QStringLiteral("Položka %1").arg(i), 130)
        .Zoznam(TMAJ_UctPohybZaznam::UcetPolozky(i, true) + QStringLiteral("_refer"), QStringLiteral("MD"), 70)
        .Zoznam(TMAJ_UctPohybZaznam::UcetPolozky(i, false) + QStringLiteral("_refer"), QStringLiteral("DAL"), 70);
  Vytvor(p);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMAJ_UctPohybPrehlad);
