#include "codelists/CIS_KonsymForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TCIS_KonsymForm::TCIS_KonsymForm() {
  setObjectName(QStringLiteral("CIS_KonsymForm"));
  setWindowTitle(QStringLiteral("Konštantné symboly"));
  Tabulka(QStringLiteral("ksz.konstantne_symboly"), {QStringLiteral("poznamka")});
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(4))
      .Row("Názov:", Edit("nazov"))
      .Row("Poznámka:", Edit("poznamka"));
  aPovinne = {
      {QStringLiteral("refer"), QStringLiteral("Kód je povinný údaj !"), QStringLiteral("refer")},
      {QStringLiteral("nazov"), QStringLiteral("Názov je povinný údaj !"), QStringLiteral("nazov")},
  };
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_KonsymForm);
