/*
 * Defines the payment methods' record, form and overview, with Popis() as the one description
 * behind the constructor and the registrations. Code and name are required, the notes are not.
 */
#include "codelists/lists/CIS_SposUhrForm.h"

#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

using namespace SYS_Layout;

TSYS_ZaznamPopis TCIS_SposUhrForm::Popis() {
  // The notes column is poznamky here, not poznamka as in the common code list form, so that
  // form's layout would not fit this table. The name must agree in Stlpce, Zoznam and the editor.
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.sposob_uhrady"))
      .Stlpce({QStringLiteral("poznamky")})
      .Pole(QStringLiteral("refer"))
      .Povinny(QStringLiteral("Kód spôsobu úhrady je povinný údaj !"))
      .Pole(QStringLiteral("nazov"))
      .Povinny(QStringLiteral("Názov spôsobu úhrady je povinný údaj !"))
      .Zoznam(QStringLiteral("refer"), QStringLiteral("Kód"), 60)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 300)
      .Zoznam(QStringLiteral("poznamky"), QStringLiteral("Poznámky"), 250);
}

TCIS_SposUhrForm::TCIS_SposUhrForm() {
  setObjectName(QStringLiteral("CIS_SposUhrForm"));
  setWindowTitle(QStringLiteral("Spôsob úhrady"));
  ZaznamHlavicky = Popis();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(2).Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Poznámky:", Edit("poznamky"));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_SposUhrForm);
KOLMAR_REGISTER_ZAZNAM_POPIS(TCIS_SposUhrForm, TCIS_SposUhrForm::Popis);
// The function itself is passed, not its result, so the overview needs no instance of the form to
// get the description.
KOLMAR_REGISTER_PREHLAD(TCIS_SposUhrPrehlad, TCIS_SposUhrForm::Popis);
