/*
 * Edits one constant symbol through a code, a name and a note. Popis names the table, the required
 * fields and the overview columns, and the constructor lays out editors bound to the same field
 * names, so a renamed field has to change in both.
 */
#include "codelists/CIS_KonsymForm.h"

#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

using namespace SYS_Layout;

TSYS_ZaznamPopis TCIS_KonsymForm::Popis() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.konstantne_symboly"))
      .Stlpce({QStringLiteral("poznamka")})
      .Pole(QStringLiteral("refer")).Povinny(QStringLiteral("Kód je povinný údaj !"))
      .Pole(QStringLiteral("nazov")).Povinny(QStringLiteral("Názov je povinný údaj !"))
      .Zoznam(QStringLiteral("refer"), QStringLiteral("Kód"), 60)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 300)
      .Zoznam(QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 250);
}

TCIS_KonsymForm::TCIS_KonsymForm() {
  setObjectName(QStringLiteral("CIS_KonsymForm"));
  setWindowTitle(QStringLiteral("Konštantné symboly"));
  // The description is in place before the editors are laid out over Hlavicka and before
  // FormCreate closes the construction.
  ZaznamHlavicky = Popis();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(4).Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Poznámka:", Edit("poznamka"));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_KonsymForm);
KOLMAR_REGISTER_PREHLAD(TCIS_KonsymPrehlad, TCIS_KonsymForm::Popis);
