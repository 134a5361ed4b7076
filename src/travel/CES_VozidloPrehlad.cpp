/*
 * Builds the grid of vehicles on a base that is told the table and the column with the vehicle's
 * folder. The columns start from the record's own description, so their formats are kept in one
 * place, and the constructor adds the choices and the list columns that the grid needs.
 */
#include "travel/CES_VozidloPrehlad.h"

#include "travel/CES_VozidloZaznam.h"

TCES_VozidloPrehlad::TCES_VozidloPrehlad()
    : TCIS_VlastnaZlozkaPrehlad(QStringLiteral("ksz.ces_vozidlo"), QStringLiteral("zlozka_ces")) {
  const TSYS_ComboColumn& anoNie = TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::AnoNie);
  // PopisTriedy returns a new description by value, so what is chained here does not reach the
  // record or its form. Each Volby belongs to the Pole just before it, so keep the pairs together
  // when adding fields.
  Vytvor(TCES_VozidloZaznam::PopisTriedy()
             .Pole(QStringLiteral("preddef"))
             .Volby(anoNie)
             .Pole(QStringLiteral("neponukat"))
             .Volby(anoNie)
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Číslo"), 60)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Evid. číslo"), 90)
             .Zoznam(QStringLiteral("typ_vozidla"), QStringLiteral("Typ vozidla"), 140)
             .Zoznam(QStringLiteral("kod_auta"), QStringLiteral("Druh vozidla"), 70)
             .Zoznam(QStringLiteral("spotreba"), QStringLiteral("Spotreba na 100km"), 90)
             .Zoznam(QStringLiteral("cena"), QStringLiteral("Cena paliva"), 80)
             .Zoznam(QStringLiteral("cena_km"), QStringLiteral("Sadzba"), 70)
             .Zoznam(QStringLiteral("tempo"), QStringLiteral("Priemerná rýchlosť"), 90)
             .Zoznam(QStringLiteral("meno"), QStringLiteral("Meno a priezvisko vodiča"), 160)
             .Zoznam(QStringLiteral("bydlisko"), QStringLiteral("Bydlisko vodiča"), 160)
             .Zoznam(QStringLiteral("odchod"), QStringLiteral("Stanovište vozidla"), 120)
             .Zoznam(QStringLiteral("pausal"), QStringLiteral("Paušál"), 60)
             .Skryty()
             .Zoznam(QStringLiteral("preddef"), QStringLiteral("Preddef."), 60)
             .Zoznam(QStringLiteral("neponukat"), QStringLiteral("Neponúkať v menu"), 90));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCES_VozidloPrehlad);
