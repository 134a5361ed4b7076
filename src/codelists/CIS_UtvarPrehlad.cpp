/*
 * Lists the organisational units with their warehouse flag and surcharge accounts. The table and
 * the folder column handed to the base class are what it needs to find a unit's folder on
 * deletion.
 */
#include "codelists/CIS_UtvarPrehlad.h"

TCIS_UtvarPrehlad::TCIS_UtvarPrehlad()
    : TCIS_VlastnaZlozkaPrehlad(QStringLiteral("ksz.utvary_hlavicka"), QStringLiteral("zlozka_skl")) {
  // Units, debit and credit accounts all have their codes in ksz.subjekty, so it is joined once
  // for each, and the outer joins keep units that have no accounts. The flag is turned into words:
  // 'A' shows Ano, while 'N' and NULL both show Nie.
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.utvary_hlavicka.cislo_subjektu, subjekty.refer AS refer, subjekty.nazov AS nazov, "
                     "CASE WHEN ksz.utvary_hlavicka.sklad = 'A' THEN 'Ano' ELSE 'Nie' END AS sklad, "
                     "md.refer AS ucet_prirazky_md_refer, dal.refer AS ucet_prirazky_dal_refer"),
      QStringLiteral("  FROM ksz.utvary_hlavicka"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.utvary_hlavicka.cislo_subjektu"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty md ON md.cislo_subjektu = ksz.utvary_hlavicka.ucet_prirazky_md"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty dal ON dal.cislo_subjektu = ksz.utvary_hlavicka.ucet_prirazky_dal"),
      QStringLiteral(" ORDER BY refer")};
  DevGrid->AddColumn(QStringLiteral("refer"), QStringLiteral("Kód"), 70);
  DevGrid->AddColumn(QStringLiteral("nazov"), QStringLiteral("Názov"), 250);
  DevGrid->AddColumn(QStringLiteral("sklad"), QStringLiteral("Útvar skladu"), 90);
  DevGrid->AddColumn(QStringLiteral("ucet_prirazky_md_refer"), QStringLiteral("Účet prirážky MD"), 110);
  DevGrid->AddColumn(QStringLiteral("ucet_prirazky_dal_refer"), QStringLiteral("Účet prirážky DAL"), 110);
  // The record number stays in the grid as a hidden column, so each row still carries its key.
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("cislo_subjektu")), false);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_UtvarPrehlad);
