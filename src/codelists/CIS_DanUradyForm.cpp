/*
 * Describes the tax office record once, in Popis(), which both the form's constructor and the
 * overview grid read. The required fields carry their messages in that description, so the
 * constructor keeps no separate list of them.
 */
#include "codelists/CIS_DanUradyForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TSYS_ZaznamPopis TCIS_DanUradyForm::Popis() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.danove_urady"))
      .Stlpce({QStringLiteral("adresa"), QStringLiteral("psc"), QStringLiteral("mesto"), QStringLiteral("poznamka")})
      .Pole(QStringLiteral("refer")).Povinny(QStringLiteral("Číslo daňového úradu je povinný údaj !"))
      .Pole(QStringLiteral("nazov")).Povinny(QStringLiteral("Názov daňového úradu je povinný údaj !"));
}

TCIS_DanUradyForm::TCIS_DanUradyForm() {
  setObjectName(QStringLiteral("CIS_DanUradyForm"));
  setWindowTitle(QStringLiteral("Daňové úrady"));
  // Set before the layout, whose editors name the fields of this description.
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
