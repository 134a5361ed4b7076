/*
 * Sets up the list of VAT records: the constructor adds the grid columns, composes the query, sets
 * how amounts and the side are shown and hides the menu items for adding and deleting. Grid
 * columns find their data by field name, so each sField has to appear in the SELECT list under
 * that name or alias.
 */
#include "accounting/documents/UCT_SumaDPHPrehlad.h"

#include "system/core/SYS_ComboBoxStyle.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QAction>

TUCT_SumaDPHPrehlad::TUCT_SumaDPHPrehlad() {
  struct {
    // Field names are plain ASCII and read as Latin-1; the captions carry accents and must be read
    // as UTF-8.
    const char *sField, *sCaption;
    int nSirka;
  } aStlpce[] = {
      {"cislo_subjektu", "Číslo", 70}, {"prv_doklad_refer", "Doklad", 100}, {"prv_riadok", "Riadok", 50},
      {"datum", "Dátum", 80},          {"zaklad", "Základ", 90},            {"zaklad_cm", "Základ (mena)", 90},
      {"dph", "DPH", 90},              {"dph_cm", "DPH (mena)", 90},         {"upr_dph", "Upravená DPH", 90},
      {"upr_dph_cm", "Upravená DPH (mena)", 90}, {"dph_mesiac", "Obdobie", 60}, {"dph_rok", "Rok", 50},
      {"opravne", "Opravné", 60},      {"strana", "Strana", 60},
  };
  for (const auto& s : aStlpce)
    DevGrid->AddColumn(QString::fromLatin1(s.sField), QString::fromUtf8(s.sCaption), s.nSirka);
  // The subjects table is joined twice: subjekty is the VAT record's own entry, doklad the
  // document it belongs to. Outer joins keep a record in the list even when one of them is
  // missing.
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.suma_dph.cislo_subjektu, subjekty.refer AS refer, subjekty.nazov AS nazov, "
                     "ksz.suma_dph.prv_doklad, doklad.refer AS prv_doklad_refer, ksz.suma_dph.prv_riadok, "
                     "ksz.suma_dph.datum, ksz.suma_dph.zaklad, ksz.suma_dph.zaklad_cm, ksz.suma_dph.dph, "
                     "ksz.suma_dph.dph_cm, ksz.suma_dph.upr_dph, ksz.suma_dph.upr_dph_cm, ksz.suma_dph.dph_mesiac, "
                     "ksz.suma_dph.dph_rok, ksz.suma_dph.opravne, ksz.suma_dph.cerpanie, ksz.suma_dph.strana"),
      QStringLiteral("  FROM ksz.suma_dph"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.suma_dph.cislo_subjektu"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty doklad ON doklad.cislo_subjektu = ksz.suma_dph.prv_doklad"),
      QStringLiteral(" ORDER BY prv_doklad_refer, ksz.suma_dph.prv_riadok")};
  // Done after opening, when the fields of the result can be looked up by name.
  Hlavicka.AfterOpen = [](TSYS_DataSet& ds) {
    for (const char* s : {"zaklad", "zaklad_cm", "dph", "dph_cm", "upr_dph", "upr_dph_cm"})
      ds.FieldByName(QString::fromLatin1(s)).DisplayFormat = QStringLiteral(",0.00");
    // Changes only the displayed text: the stored code is looked up in the side choices, and the
    // field's value stays as it is.
    ds.FieldByName(QStringLiteral("strana")).OnGetText = [](const TSYS_Field&, const QVariant& v) {
      return SYS_ComboBoxStyle->DC_DPH_Strana().Text(v.toString());
    };
  };
  // The overview enables its menu by the rights; hidden these stay out of reach.
  mniNovy->setVisible(false);
  mniVymaz->setVisible(false);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_SumaDPHPrehlad);
