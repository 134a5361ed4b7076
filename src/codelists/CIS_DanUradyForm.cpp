#include "codelists/CIS_DanUradyForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TCIS_DanUradyForm::TCIS_DanUradyForm() {
  setObjectName(QStringLiteral("CIS_DanUradyForm"));
  setWindowTitle(QStringLiteral("Daňové úrady"));
  Tabulka(QStringLiteral("ksz.danove_urady"), {QStringLiteral("adresa"), QStringLiteral("psc"), QStringLiteral("mesto"), QStringLiteral("poznamka")});
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo:", Edit("refer").Dlzka(3))
      .Row("Názov:", Edit("nazov"))
      .Row("Adresa:", Edit("adresa"))
      .Row("PSČ:", Edit("psc"), "Mesto:", Edit("mesto"))
      .Row("Poznámka:", Edit("poznamka"));
  aPovinne = {
      {QStringLiteral("refer"), QStringLiteral("Číslo daňového úradu je povinný údaj !"), QStringLiteral("refer")},
      {QStringLiteral("nazov"), QStringLiteral("Názov daňového úradu je povinný údaj !"), QStringLiteral("refer")},
  };
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_DanUradyForm);
