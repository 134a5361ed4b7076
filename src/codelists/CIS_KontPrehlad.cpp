#include "codelists/CIS_KontPrehlad.h"

#include "system/core/SYS_ComboBoxStyle.h"

TCIS_KontPrehlad::TCIS_KontPrehlad() {
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.kontacia_hlavicka.cislo_subjektu, subjekty.refer AS refer, subjekty.nazov AS nazov, "
                     "ksz.kontacia_hlavicka.typ, ksz.kontacia_hlavicka.poznamka, ucet.refer AS ucet_refer, "
                     "utvar.refer AS utvar_refer, okruh.refer AS okruh_refer"),
      QStringLiteral("  FROM ksz.kontacia_hlavicka"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.kontacia_hlavicka.cislo_subjektu"),
      QStringLiteral("  LEFT OUTER JOIN ksz.kontacia_polozka pol ON pol.cislo_subjektu = ksz.kontacia_hlavicka.cislo_subjektu "
                     "AND pol.riadok = 1"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty ucet ON ucet.cislo_subjektu = pol.ucet"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty utvar ON utvar.cislo_subjektu = pol.utvar"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty okruh ON okruh.cislo_subjektu = pol.okruh"),
      QStringLiteral(" ORDER BY refer")};
  Hlavicka.AfterOpen = [](TSYS_DataSet& ds) {
    ds.FieldByName(QStringLiteral("typ")).OnGetText = [](const TSYS_Field&, const QVariant& v) {
      return SYS_ComboBoxStyle->DC_TypKontacie().Text(v.toString());
    };
  };
  DevGrid->AddColumn(QStringLiteral("refer"), QStringLiteral("Kontácia"), 90);
  DevGrid->AddColumn(QStringLiteral("nazov"), QStringLiteral("Názov"), 250);
  DevGrid->AddColumn(QStringLiteral("typ"), QStringLiteral("Typ"), 90);
  DevGrid->AddColumn(QStringLiteral("ucet_refer"), QStringLiteral("Účet"), 80);
  DevGrid->AddColumn(QStringLiteral("utvar_refer"), QStringLiteral("Útvar"), 60);
  DevGrid->AddColumn(QStringLiteral("okruh_refer"), QStringLiteral("Okruh"), 60);
  DevGrid->AddColumn(QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 250);
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("cislo_subjektu")), false);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_KontPrehlad);
