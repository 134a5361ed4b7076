#include "support/SampleOverviews.h"

TSMP_PartnerPrehlad::TSMP_PartnerPrehlad() {
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT subjekty.refer AS refer, subjekty.nazov AS nazov, ksz.smp_partner.obec, "
                     "ksz.smp_partner.kredit, ksz.smp_partner.stav, ksz.smp_partner.cislo_subjektu"),
      QStringLiteral("  FROM ksz.smp_partner"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.smp_partner.cislo_subjektu"),
      QStringLiteral(" ORDER BY subjekty.nazov")};
  DevGrid->AddColumn(QStringLiteral("refer"), QStringLiteral("Referencia"), 90);
  DevGrid->AddColumn(QStringLiteral("nazov"), QStringLiteral("Názov"), 200);
  DevGrid->AddColumn(QStringLiteral("obec"), QStringLiteral("Obec"), 140);
  DevGrid->AddColumn(QStringLiteral("kredit"), QStringLiteral("Kredit"), 100);
  DevGrid->AddColumn(QStringLiteral("stav"), QStringLiteral("Stav"), 50);
  DevGrid->AddColumn(QStringLiteral("cislo_subjektu"), QStringLiteral("Číslo"), 70);
}

TSMP_ChybnyPrehlad::TSMP_ChybnyPrehlad() {
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT subjekty.refer AS refer, subjekty.nazov AS nazov, ksz.smp_neexistuje.cislo_subjektu"),
      QStringLiteral("  FROM ksz.smp_neexistuje"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.smp_neexistuje.cislo_subjektu"),
      QStringLiteral(" ORDER BY subjekty.refer")};
  DevGrid->AddColumn(QStringLiteral("refer"));
  DevGrid->AddColumn(QStringLiteral("cislo_subjektu"));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TSMP_PartnerPrehlad);
KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TSMP_ChybnyPrehlad);
