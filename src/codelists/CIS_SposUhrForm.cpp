#include "codelists/CIS_SposUhrForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TCIS_SposUhrForm::TCIS_SposUhrForm() {
  setObjectName(QStringLiteral("CIS_SposUhrForm"));
  setWindowTitle(QStringLiteral("Spôsob úhrady"));
  Zaznam(QStringLiteral("ksz.sposob_uhrady"), {QStringLiteral("poznamky")});
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(2).Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Poznámky:", Edit("poznamky"));
  aPovinne = {
      {DBRefer, QStringLiteral("Kód spôsobu úhrady je povinný údaj !")},
      {DBNazov, QStringLiteral("Názov spôsobu úhrady je povinný údaj !")},
  };
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_SposUhrForm);
