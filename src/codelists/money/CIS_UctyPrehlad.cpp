#include "codelists/money/CIS_UctyPrehlad.h"

TCIS_UctyPrehlad::TCIS_UctyPrehlad()
    : TCIS_VlastnaZlozkaPrehlad(QStringLiteral("ksz.bankove_ucty"), QStringLiteral("zlozka_bv")) {
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.bankove_ucty.cislo_subjektu, subjekty.refer AS refer, subjekty.nazov AS nazov, "
                     "ksz.bankove_ucty.cislo_uctu, banka.refer AS kod_banky_refer, ksz.bankove_ucty.sidlo_pobocky, "
                     "ksz.bankove_ucty.iban, ksz.bankove_ucty.swift, ksz.bankove_ucty.datum, mena.refer AS mena_refer, "
                     "ksz.bankove_ucty.poc_stav_tm, ksz.bankove_ucty.poc_stav_cm, ucet.refer AS ucet_refer, "
                     "ksz.bankove_ucty.cesta, ksz.bankove_ucty.dorucitel, zlozka.nazov AS zlozka_bv_nazov, "
                     "ksz.bankove_ucty.preddef, ksz.bankove_ucty.neponukat, ksz.bankove_ucty.transakcny_ucet"),
      QStringLiteral("  FROM ksz.bankove_ucty"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.bankove_ucty.cislo_subjektu"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty banka ON banka.cislo_subjektu = ksz.bankove_ucty.kod_banky"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty mena ON mena.cislo_subjektu = ksz.bankove_ucty.mena"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty ucet ON ucet.cislo_subjektu = ksz.bankove_ucty.ucet"),
      QStringLiteral("  LEFT OUTER JOIN ksz.zlozky zlozka ON zlozka.cislo_zlozky = ksz.bankove_ucty.zlozka_bv"),
      QStringLiteral(" ORDER BY refer")};
  DevGrid->AddColumn(QStringLiteral("refer"), QStringLiteral("Kód"), 50);
  DevGrid->AddColumn(QStringLiteral("nazov"), QStringLiteral("Názov"), 200);
  DevGrid->AddColumn(QStringLiteral("cislo_uctu"), QStringLiteral("Číslo účtu"), 150);
  DevGrid->AddColumn(QStringLiteral("kod_banky_refer"), QStringLiteral("Kód banky"), 70);
  DevGrid->AddColumn(QStringLiteral("sidlo_pobocky"), QStringLiteral("Pobočka"), 120);
  DevGrid->AddColumn(QStringLiteral("iban"), QStringLiteral("IBAN"), 200);
  DevGrid->AddColumn(QStringLiteral("swift"), QStringLiteral("SWIFT"), 90);
  DevGrid->AddColumn(QStringLiteral("datum"), QStringLiteral("Dátum otvorenia"), 90);
  DevGrid->AddColumn(QStringLiteral("mena_refer"), QStringLiteral("Mena"), 50);
  DevGrid->AddColumn(QStringLiteral("poc_stav_tm"), QStringLiteral("Počiatočný stav v TM"), 120);
  DevGrid->AddColumn(QStringLiteral("poc_stav_cm"), QStringLiteral("Počiatočný stav v CM"), 120);
  DevGrid->AddColumn(QStringLiteral("ucet_refer"), QStringLiteral("Účet banky"), 80);
  DevGrid->AddColumn(QStringLiteral("cesta"), QStringLiteral("Export príkazov"), 150);
  DevGrid->AddColumn(QStringLiteral("dorucitel"), QStringLiteral("Doručiteľ príkazov"), 150);
  DevGrid->AddColumn(QStringLiteral("zlozka_bv_nazov"), QStringLiteral("Zložka"), 200);
  DevGrid->AddColumn(QStringLiteral("preddef"), QStringLiteral("Preddefinovaný"), 90);
  DevGrid->AddColumn(QStringLiteral("neponukat"), QStringLiteral("Neponúkať"), 70);
  DevGrid->AddColumn(QStringLiteral("transakcny_ucet"), QStringLiteral("Transakčná daň"), 90);
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("cislo_subjektu")), false);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_UctyPrehlad);
