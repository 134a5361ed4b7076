/*
 * Lists the machines with the codes of their unit and activity, and leaves out those discarded
 * before the current accounting year, as FGetFilter decides.
 */
#include "codelists/CIS_StrojePrehlad.h"

TCIS_StrojePrehlad::TCIS_StrojePrehlad() {
  // The register ksz.subjekty is joined three times, for the machine, its unit and its activity,
  // hence the aliases. The outer joins keep a machine in the list when its unit or activity is not
  // filled in.
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.stroje.cislo_subjektu, subjekty.refer AS refer, subjekty.nazov AS nazov, "
                     "ut.refer AS utvar_refer, ok.refer AS okruh_refer, ksz.stroje.majetok, ksz.stroje.vyradeny"),
      QStringLiteral("  FROM ksz.stroje"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.stroje.cislo_subjektu"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty ut ON ut.cislo_subjektu = ksz.stroje.utvar"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty ok ON ok.cislo_subjektu = ksz.stroje.okruh"),
      QStringLiteral(" ORDER BY refer")};
  DevGrid->AddColumn(QStringLiteral("refer"), QStringLiteral("Kód"), 80);
  DevGrid->AddColumn(QStringLiteral("nazov"), QStringLiteral("Názov"), 250);
  DevGrid->AddColumn(QStringLiteral("utvar_refer"), QStringLiteral("Útvar"), 70);
  DevGrid->AddColumn(QStringLiteral("okruh_refer"), QStringLiteral("Okruh"), 70);
  DevGrid->AddColumn(QStringLiteral("majetok"), QStringLiteral("V majetku"), 70);
  DevGrid->AddColumn(QStringLiteral("vyradeny"), QStringLiteral("Vyradený"), 70);
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("cislo_subjektu")), false);
}

QString TCIS_StrojePrehlad::FGetFilter() {
  // A NULL year counts as 0, not discarded. With :AKTROK: at 2024, machines with 0, NULL, 2024 or
  // 2025 stay and 2023 drops out. The text opens with AND, so it needs a condition before it.
  return QStringLiteral(" AND ((coalesce(ksz.stroje.vyradeny, 0) >= :AKTROK:) OR (coalesce(ksz.stroje.vyradeny, 0) = 0))");
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_StrojePrehlad);
