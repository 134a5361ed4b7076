/*
 * Describes the invoice type once and uses that description for the form, for the record and for
 * the list. Popis therefore carries the list captions and widths beside the table and its column.
 */
#include "codelists/CIS_TypfaForm.h"

#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

using namespace SYS_Layout;

TSYS_ZaznamPopis TCIS_TypfaForm::Popis() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.typ_faktury"))
      .Stlpce({QStringLiteral("poznamka")})
      .Zoznam(QStringLiteral("refer"), QStringLiteral("Kód"), 60)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 300)
      .Zoznam(QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 250);
}

TCIS_TypfaForm::TCIS_TypfaForm() {
  setObjectName(QStringLiteral("CIS_TypfaForm"));
  setWindowTitle(QStringLiteral("Typ faktúry"));
  ZaznamHlavicky = Popis();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(4).Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Poznámka:", Edit("poznamka"));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_TypfaForm);
KOLMAR_REGISTER_ZAZNAM_POPIS(TCIS_TypfaForm, TCIS_TypfaForm::Popis);
// Registers the description under the overview's name too, so a column added to Popis with Zoznam
// concerns the list as well as the form.
KOLMAR_REGISTER_PREHLAD(TCIS_TypfaPrehlad, TCIS_TypfaForm::Popis);
