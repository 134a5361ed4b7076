/*
 * Builds the bank account grid from the record's own description, to which it adds the visible
 * columns, and gives the base the table and the column that lead to each account's folder.
 */
#include "codelists/money/CIS_UctyPrehlad.h"

#include "codelists/money/CIS_UctyZaznam.h"

// This pair must equal the one in the constructor of TCIS_UctyZaznam; otherwise the overview would
// look for the folder number in another place than the save writes it.
TCIS_UctyPrehlad::TCIS_UctyPrehlad()
    : TCIS_VlastnaZlozkaPrehlad(QStringLiteral("ksz.bankove_ucty"), QStringLiteral("zlozka_bv")) {
  // The bank, currency and ledger account appear by the codes of their links. The swift column
  // belongs to the account: it holds the code taken when the bank was picked or typed later, so it
  // can differ from the bank's present one.
  Vytvor(TCIS_UctyZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Kód"), 50)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 200)
             .Zoznam(QStringLiteral("cislo_uctu"), QStringLiteral("Číslo účtu"), 150)
             .Zoznam(QStringLiteral("kod_banky_refer"), QStringLiteral("Kód banky"), 70)
             .Zoznam(QStringLiteral("sidlo_pobocky"), QStringLiteral("Pobočka"), 120)
             .Zoznam(QStringLiteral("iban"), QStringLiteral("IBAN"), 200)
             .Zoznam(QStringLiteral("swift"), QStringLiteral("SWIFT"), 90)
             .Zoznam(QStringLiteral("datum"), QStringLiteral("Dátum otvorenia"), 90)
             .Zoznam(QStringLiteral("mena_refer"), QStringLiteral("Mena"), 50)
             .Zoznam(QStringLiteral("poc_stav_tm"), QStringLiteral("Počiatočný stav v TM"), 120)
             .Zoznam(QStringLiteral("poc_stav_cm"), QStringLiteral("Počiatočný stav v CM"), 120)
             .Zoznam(QStringLiteral("ucet_refer"), QStringLiteral("Účet banky"), 80)
             .Zoznam(QStringLiteral("cesta"), QStringLiteral("Export príkazov"), 150)
             .Zoznam(QStringLiteral("dorucitel"), QStringLiteral("Doručiteľ príkazov"), 150)
             .Zoznam(QStringLiteral("zlozka_bv_nazov"), QStringLiteral("Zložka"), 200)
             .Zoznam(QStringLiteral("preddef"), QStringLiteral("Preddefinovaný"), 90)
             .Zoznam(QStringLiteral("neponukat"), QStringLiteral("Neponúkať"), 70)
             .Zoznam(QStringLiteral("transakcny_ucet"), QStringLiteral("Transakčná daň"), 90));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_UctyPrehlad);
