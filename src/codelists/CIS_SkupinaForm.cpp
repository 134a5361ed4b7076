#include "codelists/CIS_SkupinaForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TCIS_SkupinaForm::TCIS_SkupinaForm() {
  setObjectName(QStringLiteral("CIS_SkupinaForm"));
  setWindowTitle(QStringLiteral("Skupina partnerov"));
  Zaznam(QStringLiteral("ksz.skupina_partnerov"), {QStringLiteral("poznamka")});
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo:", Edit("refer").Dlzka(3).Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Poznámka:", Edit("poznamka"));
  aPovinne = {
      {DBRefer, QStringLiteral("Číslo skupiny je povinný údaj !")},
  };
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_SkupinaForm);
