/*
 * Edits one group of partners by number, name and note. The description made by Popis serves the
 * form and is also registered separately for the class, so a change to it affects both uses.
 */
#include "codelists/CIS_SkupinaForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

// Only the number is marked as required; the name has an editor but no such rule here.
TSYS_ZaznamPopis TCIS_SkupinaForm::Popis() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.skupina_partnerov"))
      .Stlpce({QStringLiteral("poznamka")})
      .Pole(QStringLiteral("refer"))
      .Povinny(QStringLiteral("Číslo skupiny je povinný údaj !"));
}

TCIS_SkupinaForm::TCIS_SkupinaForm() {
  setObjectName(QStringLiteral("CIS_SkupinaForm"));
  setWindowTitle(QStringLiteral("Skupina partnerov"));
  ZaznamHlavicky = Popis();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo:", Edit("refer").Dlzka(3).Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Poznámka:", Edit("poznamka"));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_SkupinaForm);
KOLMAR_REGISTER_ZAZNAM_POPIS(TCIS_SkupinaForm, TCIS_SkupinaForm::Popis);
