#include "codelists/CIS_DanUradyForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TCIS_DanUradyForm::TCIS_DanUradyForm() {
  setObjectName(QStringLiteral("CIS_DanUradyForm"));
  setWindowTitle(QStringLiteral("Daňové úrady"));
  Zaznam(QStringLiteral("ksz.danove_urady"),
         {QStringLiteral("adresa"), QStringLiteral("psc"), QStringLiteral("mesto"), QStringLiteral("poznamka")});
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo:", Edit("refer").Dlzka(3).Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Adresa:", Edit("adresa"))
      .Row("PSČ:", Edit("psc"), "Mesto:", Edit("mesto"))
      .Row("Poznámka:", Edit("poznamka"));
  aPovinne = {
      {DBRefer, QStringLiteral("Číslo daňového úradu je povinný údaj !")},
      {DBNazov, QStringLiteral("Názov daňového úradu je povinný údaj !")},
  };
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_DanUradyForm);
