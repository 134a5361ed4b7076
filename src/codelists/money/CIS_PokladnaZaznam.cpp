/*
 * Supplies what sets a cash desk apart: its fields with the messages for missing ones, and the
 * settings that the shared save works with.
 */
#include "codelists/money/CIS_PokladnaZaznam.h"

// The folder link names its table and key column itself, while the currency and ledger account
// links give only their names.
TSYS_ZaznamPopis TCIS_PokladnaZaznam::PopisTriedy() {
  // The required fields in the order they are checked.
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.pokladne"))
      .Pole(QStringLiteral("refer"))
      .Povinny(QStringLiteral("Kód pokladne je povinný údaj !"), true)
      .Pole(QStringLiteral("nazov"))
      .Povinny(QStringLiteral("Názov pokladne je povinný údaj !"), true)
      .Stlpec(QStringLiteral("miesto"))
      .Povinny(QStringLiteral("Miesto pokladne je povinný údaj !"), true)
      .Odkaz(QStringLiteral("mena"))
      .Povinny(QStringLiteral("Mena je povinný údaj !"))
      .Stlpec(QStringLiteral("datum"))
      .Povinny(QStringLiteral("Dátum otvorenia pokladne je povinný údaj !"))
      .Stlpce({QStringLiteral("poc_stav_tm"), QStringLiteral("poc_stav_cm"), QStringLiteral("preddef"),
               QStringLiteral("neponukat")})
      .Odkaz(QStringLiteral("ucet"))
      .Odkaz(QStringLiteral("zlozka_pk"), QStringLiteral("ksz.zlozky"), QStringLiteral("cislo_zlozky"),
             {QStringLiteral("nazov")});
}

// Code 01 gives the folder mask PD01#####. The false means one default among all desks, whatever
// their currency.
TCIS_PokladnaZaznam::TCIS_PokladnaZaznam()
    : TCIS_PenaznyUcetZaznam({QStringLiteral("ksz.pokladne"), QStringLiteral("zlozka_pk"), QStringLiteral("PD"), 1, 2,
                              false, QStringLiteral("Chyba pri aktualizácií pokladne !")}) {
  Popis = PopisTriedy();
}

// Required fields are declared in PopisTriedy, so this only aligns the opening balances and
// refuses nothing.
bool TCIS_PokladnaZaznam::FKontrola() {
  PocStavVHlavnejMene();
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TCIS_PokladnaForm, TCIS_PokladnaZaznam);
