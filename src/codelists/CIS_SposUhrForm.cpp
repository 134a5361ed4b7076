#include "codelists/CIS_SposUhrForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TCIS_SposUhrForm::TCIS_SposUhrForm() {
  setObjectName(QStringLiteral("CIS_SposUhrForm"));
  setWindowTitle(QStringLiteral("Spôsob úhrady"));
  Tabulka(QStringLiteral("ksz.sposob_uhrady"), {QStringLiteral("poznamky")});
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(2))
      .Row("Názov:", Edit("nazov"))
      .Row("Poznámky:", Edit("poznamky"));
  aPovinne = {
      {QStringLiteral("refer"), QStringLiteral("Kód spôsobu úhrady je povinný údaj !"), QStringLiteral("refer")},
      {QStringLiteral("nazov"), QStringLiteral("Názov spôsobu úhrady je povinný údaj !"), QStringLiteral("nazov")},
  };
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_SposUhrForm);
