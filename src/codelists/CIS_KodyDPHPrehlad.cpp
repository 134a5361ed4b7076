/*
 * Lists the VAT codes with their side, default flags and parent code, and guards their deletion.
 * The query turns the default flags into words, while the side keeps its stored value and is
 * translated only for display. FBeforeDelete lets the base class decide first and then refuses
 * system codes.
 */
#include "codelists/CIS_KodyDPHPrehlad.h"

#include "system/core/SYS_ComboBoxStyle.h"
#include "system/core/SYS_Error.h"
#include "system/data/SYS_RecordRoutines.h"

TCIS_KodyDPHPrehlad::TCIS_KodyDPHPrehlad() {
  // Outer joins keep a code in the list even when it has no parent. A default flag other than A,
  // NULL included, reads "Nie".
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.kody_dph_hlavicka.cislo_subjektu, subjekty.refer AS refer, "
                     "ksz.kody_dph_hlavicka.popis, subjekty.nazov AS nazov, ksz.kody_dph_hlavicka.strana, "
                     "CASE WHEN ksz.kody_dph_hlavicka.preddef = 'A' THEN 'Ano' ELSE 'Nie' END AS preddef, "
                     "CASE WHEN ksz.kody_dph_hlavicka.preddef_tuz = 'A' THEN 'Ano' ELSE 'Nie' END AS preddef_tuz, "
                     "nadr.refer AS nadr_sadzba_refer, ksz.kody_dph_hlavicka.systemovy"),
      QStringLiteral("  FROM ksz.kody_dph_hlavicka"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.kody_dph_hlavicka.cislo_subjektu"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty nadr ON nadr.cislo_subjektu = ksz.kody_dph_hlavicka.nadr_sadzba"),
      QStringLiteral(" ORDER BY refer")};
  // The side shows as its text.
  Hlavicka.AfterOpen = [](TSYS_DataSet& ds) {
    // Uses the same DPH_Kod list as the form's combo box, so both show the same text for a side.
    ds.FieldByName(QStringLiteral("strana")).OnGetText = [](const TSYS_Field&, const QVariant& v) {
      return TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DPH_Kod).Text(v.toString());
    };
  };
  DevGrid->AddColumn(QStringLiteral("refer"), QStringLiteral("Kód DPH"), 70);
  DevGrid->AddColumn(QStringLiteral("popis"), QStringLiteral("Text"), 260);
  DevGrid->AddColumn(QStringLiteral("nazov"), QStringLiteral("Názov"), 200);
  DevGrid->AddColumn(QStringLiteral("strana"), QStringLiteral("Strana"), 110);
  DevGrid->AddColumn(QStringLiteral("preddef"), QStringLiteral("Preddef. samozdanenie"), 80);
  DevGrid->AddColumn(QStringLiteral("preddef_tuz"), QStringLiteral("Preddef. tuz. samozdanenie"), 80);
  DevGrid->AddColumn(QStringLiteral("nadr_sadzba_refer"), QStringLiteral("Nadr. kód"), 70);
  DevGrid->AddColumn(QStringLiteral("systemovy"), QStringLiteral("Systémový"), 60);
  // The subject number is carried in the grid as a hidden column.
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("cislo_subjektu")), false);
}

bool TCIS_KodyDPHPrehlad::FBeforeDelete(int nCislo) {
  if (!TSYS_PrehladGridForm::FBeforeDelete(nCislo))
    return false;
  // The flag is looked up by the number passed in, not taken from the grid's current row, so the
  // answer concerns the very record to be deleted.
  if (GetTriedaVarS(GetTriedaSubjektu(nCislo), nCislo, QStringLiteral("systemovy")) != QLatin1String("A"))
    return true;
  SYS_Error->SetFail(QStringLiteral("Vymazanie systémového kódu DPH nie je povolené !"));
  return false;
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_KodyDPHPrehlad);
