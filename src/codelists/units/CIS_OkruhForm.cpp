/*
 * Builds the edit form for rows of ksz.okruh_cinnosti and registers it together with its record
 * description and an overview. One description, Popis(), feeds all three, so a field, a
 * required-value message or a list column changed there changes everywhere.
 */
#include "codelists/units/CIS_OkruhForm.h"

#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

using namespace SYS_Layout;

TSYS_ZaznamPopis TCIS_OkruhForm::Popis() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.okruh_cinnosti"))
      .Stlpce({QStringLiteral("poznamka")})
      .Pole(QStringLiteral("refer"))
      .Povinny(QStringLiteral("Kód je povinný údaj !"))
      .Pole(QStringLiteral("nazov"))
      .Povinny(QStringLiteral("Názov je povinný údaj !"))
      .Zoznam(QStringLiteral("refer"), QStringLiteral("Kód"), 70)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 300)
      .Zoznam(QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 250);
}

TCIS_OkruhForm::TCIS_OkruhForm() {
  setObjectName(QStringLiteral("CIS_OkruhForm"));
  setWindowTitle(QStringLiteral("Okruhy činnosti"));
  // No record object goes to the base here, so the description is assigned directly, before the
  // editors are bound to Hlavicka and FormCreate() runs.
  ZaznamHlavicky = Popis();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Poznámka:", Edit("poznamka"));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_OkruhForm);
KOLMAR_REGISTER_ZAZNAM_POPIS(TCIS_OkruhForm, TCIS_OkruhForm::Popis);
KOLMAR_REGISTER_PREHLAD(TCIS_OkruhPrehlad, TCIS_OkruhForm::Popis);
