#include "codelists/CIS_TypfaForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TSYS_ZaznamPopis TCIS_TypfaForm::Popis() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.typ_faktury"))
      .Stlpce({QStringLiteral("poznamka")});
}

TCIS_TypfaForm::TCIS_TypfaForm() {
  setObjectName(QStringLiteral("CIS_TypfaForm"));
  setWindowTitle(QStringLiteral("Typ faktúry"));
  ZaznamHlavicky = Popis();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(4).Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Poznámka:", Edit("poznamka"));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_TypfaForm);
KOLMAR_REGISTER_ZAZNAM_POPIS(TCIS_TypfaForm, TCIS_TypfaForm::Popis);
