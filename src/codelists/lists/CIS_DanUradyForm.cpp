/*
 * Defines the tax office's record, its entry form and its overview from the single description in
 * Popis(). The constructor copies that description into the form and lays out the editors; the
 * overview gets the function through its registration.
 */
#include "codelists/lists/CIS_DanUradyForm.h"

#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

using namespace SYS_Layout;

TSYS_ZaznamPopis TCIS_DanUradyForm::Popis() {
  // Number and name are the required fields; address, postcode, town and note may stay empty. The
  // names in Stlpce must match those used for the overview columns and the editors.
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.danove_urady"))
      .Stlpce({QStringLiteral("adresa"), QStringLiteral("psc"), QStringLiteral("mesto"), QStringLiteral("poznamka")})
      .Pole(QStringLiteral("refer")).Povinny(QStringLiteral("Číslo daňového úradu je povinný údaj !"))
      .Pole(QStringLiteral("nazov")).Povinny(QStringLiteral("Názov daňového úradu je povinný údaj !"))
      .Zoznam(QStringLiteral("refer"), QStringLiteral("Číslo"), 60)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 250)
      .Zoznam(QStringLiteral("adresa"), QStringLiteral("Adresa"), 200)
      .Zoznam(QStringLiteral("psc"), QStringLiteral("PSČ"), 60)
      .Zoznam(QStringLiteral("mesto"), QStringLiteral("Mesto"), 150)
      .Zoznam(QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 200);
}

TCIS_DanUradyForm::TCIS_DanUradyForm() {
  setObjectName(QStringLiteral("CIS_DanUradyForm"));
  setWindowTitle(QStringLiteral("Daňové úrady"));
  // Set before FormCreate(), so that the form already has its description when it is set up.
  ZaznamHlavicky = Popis();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo:", Edit("refer").Dlzka(3).Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Adresa:", Edit("adresa"))
      .Row("PSČ:", Edit("psc"), "Mesto:", Edit("mesto"))
      .Row("Poznámka:", Edit("poznamka"));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_DanUradyForm);
KOLMAR_REGISTER_PREHLAD(TCIS_DanUradyPrehlad, TCIS_DanUradyForm::Popis);
