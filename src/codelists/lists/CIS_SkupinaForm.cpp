/*
 * Defines the partner groups' record, form and overview around one description, which the
 * constructor and both registrations at the end take from Popis().
 */
#include "codelists/lists/CIS_SkupinaForm.h"

#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

using namespace SYS_Layout;

TSYS_ZaznamPopis TCIS_SkupinaForm::Popis() {
  // Only the number is required. The name appears in the overview but has no Povinny, so a group
  // without one can be saved.
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.skupina_partnerov"))
      .Stlpce({QStringLiteral("poznamka")})
      .Pole(QStringLiteral("refer"))
      .Povinny(QStringLiteral("Číslo skupiny je povinný údaj !"))
      .Zoznam(QStringLiteral("refer"), QStringLiteral("Číslo"), 60)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 300)
      .Zoznam(QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 250);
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
KOLMAR_REGISTER_PREHLAD(TCIS_SkupinaPrehlad, TCIS_SkupinaForm::Popis);
