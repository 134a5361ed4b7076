#include "codelists/money/CIS_PokladnaPrehlad.h"

TCIS_PokladnaPrehlad::TCIS_PokladnaPrehlad()
    : TCIS_VlastnaZlozkaPrehlad(QStringLiteral("ksz.pokladne"), QStringLiteral("zlozka_pk")) {
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.pokladne.cislo_subjektu, subjekty.refer AS refer, subjekty.nazov AS nazov, "
                     "ksz.pokladne.miesto, ksz.pokladne.datum, mena.refer AS mena_refer, ksz.pokladne.poc_stav_tm, "
                     "ksz.pokladne.poc_stav_cm, ucet.refer AS ucet_refer, zlozka.nazov AS zlozka_pk_nazov, "
                     "ksz.pokladne.preddef, ksz.pokladne.neponukat"),
      QStringLiteral("  FROM ksz.pokladne"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.pokladne.cislo_subjektu"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty mena ON mena.cislo_subjektu = ksz.pokladne.mena"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty ucet ON ucet.cislo_subjektu = ksz.pokladne.ucet"),
      QStringLiteral("  LEFT OUTER JOIN ksz.zlozky zlozka ON zlozka.cislo_zlozky = ksz.pokladne.zlozka_pk"),
      QStringLiteral(" ORDER BY refer")};
  DevGrid->AddColumn(QStringLiteral("refer"), QStringLiteral("Kód"), 50);
  DevGrid->AddColumn(QStringLiteral("nazov"), QStringLiteral("Názov"), 200);
  DevGrid->AddColumn(QStringLiteral("miesto"), QStringLiteral("Miesto"), 150);
  DevGrid->AddColumn(QStringLiteral("datum"), QStringLiteral("Dátum otvorenia"), 90);
  DevGrid->AddColumn(QStringLiteral("mena_refer"), QStringLiteral("Mena"), 50);
  DevGrid->AddColumn(QStringLiteral("poc_stav_tm"), QStringLiteral("Počiatočný stav v TM"), 120);
  DevGrid->AddColumn(QStringLiteral("poc_stav_cm"), QStringLiteral("Počiatočný stav v CM"), 120);
  DevGrid->AddColumn(QStringLiteral("ucet_refer"), QStringLiteral("Účet pokladne"), 90);
  DevGrid->AddColumn(QStringLiteral("zlozka_pk_nazov"), QStringLiteral("Zložka"), 200);
  DevGrid->AddColumn(QStringLiteral("preddef"), QStringLiteral("Preddefinovaná"), 90);
  DevGrid->AddColumn(QStringLiteral("neponukat"), QStringLiteral("Neponúkať"), 70);
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("cislo_subjektu")), false);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_PokladnaPrehlad);
