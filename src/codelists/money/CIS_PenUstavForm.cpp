/*
 * Holds the description and the entry form of the banks and registers the form with its overview.
 * There is no separate record class: the rules sit in the description, which the form and the
 * overview share.
 */
#include "codelists/money/CIS_PenUstavForm.h"

#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

using namespace SYS_Layout;

TSYS_ZaznamPopis TCIS_PenUstavForm::Popis() {
  // Code and name come from the shared header and need only their required rule here; swift and
  // poznamka are columns of the bank table itself and may stay empty as far as this description
  // goes.
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.penazne_ustavy"))
      .Stlpce({QStringLiteral("swift"), QStringLiteral("poznamka")})
      .Pole(QStringLiteral("refer")).Povinny(QStringLiteral("Kód peňažného ústavu je povinný údaj !"), true)
      .Pole(QStringLiteral("nazov")).Povinny(QStringLiteral("Názov peňažného ústavu je povinný údaj !"), true)
      .Zoznam(QStringLiteral("refer"), QStringLiteral("Kód"), 60)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 250)
      .Zoznam(QStringLiteral("swift"), QStringLiteral("SWIFT"), 100)
      .Zoznam(QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 200);
}

TCIS_PenUstavForm::TCIS_PenUstavForm() {
  setObjectName(QStringLiteral("CIS_PenUstavForm"));
  setWindowTitle(QStringLiteral("Peňažné ústavy"));
  // Takes the place of the record object that other forms pass to the base constructor, and is set
  // before the layout and FormCreate.
  ZaznamHlavicky = Popis();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("SWIFT:", Edit("swift"))
      .Row("Poznámka:", Edit("poznamka"));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_PenUstavForm);
KOLMAR_REGISTER_PREHLAD(TCIS_PenUstavPrehlad, TCIS_PenUstavForm::Popis);
