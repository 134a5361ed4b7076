#include "codelists/money/CIS_PokladnaZaznam.h"

TSYS_ZaznamPopis TCIS_PokladnaZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.pokladne"))
      .Stlpce({QStringLiteral("miesto"), QStringLiteral("datum"), QStringLiteral("poc_stav_tm"),
               QStringLiteral("poc_stav_cm"), QStringLiteral("preddef"), QStringLiteral("neponukat")})
      .Odkaz(QStringLiteral("mena"))
      .Odkaz(QStringLiteral("ucet"))
      .Odkaz(QStringLiteral("zlozka_pk"), QStringLiteral("ksz.zlozky"), QStringLiteral("cislo_zlozky"),
             {QStringLiteral("nazov")});
}

TCIS_PokladnaZaznam::TCIS_PokladnaZaznam()
    : TCIS_PenaznyUcetZaznam({QStringLiteral("ksz.pokladne"), QStringLiteral("zlozka_pk"), QStringLiteral("PD"), 1, 2,
                              false, QStringLiteral("Chyba pri aktualizácií pokladne !")}) {
  Popis = PopisTriedy();
}

bool TCIS_PokladnaZaznam::FKontrola() {
  if (Hodnota("refer").trimmed().isEmpty())
    return Odmietni(QStringLiteral("Kód pokladne je povinný údaj !"), QStringLiteral("refer"));
  if (Hodnota("nazov").trimmed().isEmpty())
    return Odmietni(QStringLiteral("Názov pokladne je povinný údaj !"), QStringLiteral("nazov"));
  if (Hodnota("miesto").trimmed().isEmpty())
    return Odmietni(QStringLiteral("Miesto pokladne je povinný údaj !"), QStringLiteral("miesto"));
  if (Pole("mena").AsInteger() <= 0)
    return Odmietni(QStringLiteral("Mena je povinný údaj !"), QStringLiteral("mena"));
  if (Pole("datum").IsNull())
    return Odmietni(QStringLiteral("Dátum otvorenia pokladne je povinný údaj !"), QStringLiteral("datum"));
  PocStavVHlavnejMene();
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TCIS_PokladnaForm, TCIS_PokladnaZaznam);
