/*
 * Builds the payment folder's grid from the record's own description, widened by joins and two
 * computed columns, and hands the listed columns to Vytvor. Afterwards it hides the menu items for
 * a new record and for deleting.
 */
#include "accounting/documents/UCT_UhradyPrehlad.h"

#include "accounting/documents/UCT_UhradyZaznam.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QAction>

TUCT_UhradyPrehlad::TUCT_UhradyPrehlad() {
  // PopisTriedy returns a description by value, so what is added here widens this overview alone.
  // The joins are outer ones: a payment without a paid document or partner keeps its row, with
  // those columns empty.
  TSYS_ZaznamPopis popis = TUCT_UhradyZaznam::PopisTriedy();
  // The due date of the paid document, whichever of the two invoice tables holds it,
  // and the partner's short name.
  popis.Spojenie(QStringLiteral("  LEFT OUTER JOIN ksz.pohladavky_hlavicka ph ON ph.cislo_subjektu = ksz.uhrady.parovy"))
      .Spojenie(QStringLiteral("  LEFT OUTER JOIN ksz.zavazky_hlavicka zh ON zh.cislo_subjektu = ksz.uhrady.parovy"))
      .Spojenie(QStringLiteral("  LEFT OUTER JOIN ksz.obchodni_partneri op ON op.cislo_subjektu = ksz.uhrady.partner"))
      .Vyraz(QStringLiteral("d_splatnosti"), QStringLiteral("coalesce(ph.d_splatnosti, zh.d_splatnosti)"))
      .Popis(QStringLiteral("Splatnosť"))
      .Vyraz(QStringLiteral("sknazov"), QStringLiteral("op.sknazov"))
      .Popis(QStringLiteral("Skrátený názov"));
  // Each Suma() belongs to the column named right before it (suma, suma_cm, kurz_roz), so a column
  // moved in this chain must take its Suma() along. The columns d_splatnosti and sknazov exist
  // only through the expressions added above.
  Vytvor(popis.Zoznam(QStringLiteral("refer"), QStringLiteral("Číslo"), 80)
             .Zoznam(QStringLiteral("prv_doklad_refer"), QStringLiteral("Doklad"), 100)
             .Zoznam(QStringLiteral("prv_riadok"), QStringLiteral("Riadok"), 50)
             .Zoznam(QStringLiteral("partner_refer"), QStringLiteral("Partner"), 80)
             .Zoznam(QStringLiteral("partner_nazov"), QStringLiteral("Názov partnera"), 160)
             .Zoznam(QStringLiteral("parznak"), QStringLiteral("Párovací znak"), 100)
             .Zoznam(QStringLiteral("suma"), QStringLiteral("Suma"), 90)
             .Suma()
             .Zoznam(QStringLiteral("suma_cm"), QStringLiteral("Suma (mena)"), 90)
             .Suma()
             .Zoznam(QStringLiteral("kurz_roz"), QStringLiteral("Kurzový rozdiel"), 90)
             .Suma()
             .Zoznam(QStringLiteral("mena_refer"), QStringLiteral("Mena"), 50)
             .Zoznam(QStringLiteral("parovy_refer"), QStringLiteral("Hradený doklad"), 100)
             .Zoznam(QStringLiteral("datum_uhrady"), QStringLiteral("Dátum úhrady"), 80)
             .Zoznam(QStringLiteral("d_splatnosti"), QStringLiteral("Splatnosť"), 80)
             .Zoznam(QStringLiteral("sknazov"), QStringLiteral("Skrátený názov"), 120));
  // Nobody types or deletes payments here; hidden these stay out of reach, also
  // when the overview enables its menu by the rights.
  mniNovy->setVisible(false);
  mniVymaz->setVisible(false);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_UhradyPrehlad);
