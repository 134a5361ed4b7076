#include "codelists/CIS_SkupinaForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TCIS_SkupinaForm::TCIS_SkupinaForm() {
  setObjectName(QStringLiteral("CIS_SkupinaForm"));
  setWindowTitle(QStringLiteral("Skupina partnerov"));
  Tabulka(QStringLiteral("ksz.skupina_partnerov"), {QStringLiteral("poznamka")});
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo:", Edit("refer").Dlzka(3))
      .Row("Názov:", Edit("nazov"))
      .Row("Poznámka:", Edit("poznamka"));
  aPovinne = {
      {QStringLiteral("refer"), QStringLiteral("Číslo skupiny je povinný údaj !"), QStringLiteral("refer")},
  };
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_SkupinaForm);
