#include "accounting/posting/UCT_InternePrehlad.h"

TUCT_InternePrehlad::TUCT_InternePrehlad() {
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.interne_doklady_hlavicka.cislo_subjektu, subjekty.refer AS refer, "
                     "subjekty.nazov AS nazov, ksz.interne_doklady_hlavicka.stav, ksz.interne_doklady_hlavicka.datum, "
                     "ksz.interne_doklady_hlavicka.suma, ksz.interne_doklady_hlavicka.poznamka"),
      QStringLiteral("  FROM ksz.interne_doklady_hlavicka"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = "
                     "ksz.interne_doklady_hlavicka.cislo_subjektu"),
      QStringLiteral(" ORDER BY refer")};
  Hlavicka.AfterOpen = ZobrazDoklady;
  DevGrid->AddColumn(QStringLiteral("refer"), QStringLiteral("Doklad"), 90);
  DevGrid->AddColumn(QStringLiteral("stav"), QStringLiteral("Stav dokladu"), 90);
  DevGrid->AddColumn(QStringLiteral("nazov"), QStringLiteral("Text dokladu"), 250);
  DevGrid->AddColumn(QStringLiteral("datum"), QStringLiteral("Dátum"), 80);
  DevGrid->AddColumn(QStringLiteral("suma"), QStringLiteral("Suma"), 100);
  DevGrid->AddColumn(QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 250);
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("cislo_subjektu")), false);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_InternePrehlad);
