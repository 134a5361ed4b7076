/*
 * Describes and edits the units of measure. There is no record class of its own here: Popis is the
 * single description, taken by the form's constructor and also registered for the record and the
 * overview.
 */
#include "warehouse/setup/SKL_MjForm.h"

#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

using namespace SYS_Layout;

// Number, name and full name are all required, and the same three fields make up the overview. A
// change here therefore reaches the form, the record and the list together.
TSYS_ZaznamPopis TSKL_MjForm::Popis() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.skl_mj"))
      .Stlpce({QStringLiteral("plny_nazov")})
      .Pole(QStringLiteral("refer")).Povinny(QStringLiteral("Číslo je povinný údaj !"), true)
      .Pole(QStringLiteral("nazov")).Povinny(QStringLiteral("Názov je povinný údaj !"), true)
      .Pole(QStringLiteral("plny_nazov")).Povinny(QStringLiteral("Plný názov je povinný údaj !"), true)
      .Zoznam(QStringLiteral("refer"), QStringLiteral("Číslo"), 70)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 120)
      .Zoznam(QStringLiteral("plny_nazov"), QStringLiteral("Plný názov"), 300);
}

TSKL_MjForm::TSKL_MjForm() {
  setObjectName(QStringLiteral("SKL_MjForm"));
  setWindowTitle(QStringLiteral("Merné jednotky"));
  // The header's description is set before the editors are bound and before FormCreate.
  ZaznamHlavicky = Popis();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo:", Edit("refer").Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Plný názov:", Edit("plny_nazov"));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TSKL_MjForm);
KOLMAR_REGISTER_ZAZNAM_POPIS(TSKL_MjForm, TSKL_MjForm::Popis);
KOLMAR_REGISTER_PREHLAD(TSKL_MjPrehlad, TSKL_MjForm::Popis);
