/*
 * Builds the cash desk grid by adding the visible columns to the description that the record
 * itself uses.
 */
#include "codelists/money/CIS_PokladnaPrehlad.h"

#include "codelists/money/CIS_PokladnaZaznam.h"

// The table and folder column must match those TCIS_PokladnaZaznam gives its base, since both name
// the place where the desk's folder number is kept.
TCIS_PokladnaPrehlad::TCIS_PokladnaPrehlad()
    : TCIS_VlastnaZlozkaPrehlad(QStringLiteral("ksz.pokladne"), QStringLiteral("zlozka_pk")) {
  // PopisTriedy returns a new description by value, so the columns added here do not reach the
  // record or its form.
  Vytvor(TCIS_PokladnaZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Kód"), 50)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 200)
             .Zoznam(QStringLiteral("miesto"), QStringLiteral("Miesto"), 150)
             .Zoznam(QStringLiteral("datum"), QStringLiteral("Dátum otvorenia"), 90)
             .Zoznam(QStringLiteral("mena_refer"), QStringLiteral("Mena"), 50)
             .Zoznam(QStringLiteral("poc_stav_tm"), QStringLiteral("Počiatočný stav v TM"), 120)
             .Zoznam(QStringLiteral("poc_stav_cm"), QStringLiteral("Počiatočný stav v CM"), 120)
             .Zoznam(QStringLiteral("ucet_refer"), QStringLiteral("Účet pokladne"), 90)
             .Zoznam(QStringLiteral("zlozka_pk_nazov"), QStringLiteral("Zložka"), 200)
             .Zoznam(QStringLiteral("preddef"), QStringLiteral("Preddefinovaná"), 90)
             .Zoznam(QStringLiteral("neponukat"), QStringLiteral("Neponúkať"), 70));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_PokladnaPrehlad);
