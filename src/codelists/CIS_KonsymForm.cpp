#include "codelists/CIS_KonsymForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TSYS_ZaznamPopis TCIS_KonsymForm::Popis() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.konstantne_symboly"))
      .Stlpce({QStringLiteral("poznamka")})
      .Pole(QStringLiteral("refer")).Povinny(QStringLiteral("Kód je povinný údaj !"))
      .Pole(QStringLiteral("nazov")).Povinny(QStringLiteral("Názov je povinný údaj !"));
}

TCIS_KonsymForm::TCIS_KonsymForm() {
  setObjectName(QStringLiteral("CIS_KonsymForm"));
  setWindowTitle(QStringLiteral("Konštantné symboly"));
  ZaznamHlavicky = Popis();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(4).Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Poznámka:", Edit("poznamka"));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_KonsymForm);
