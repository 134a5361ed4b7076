/*
 * Describes the payment method record once, as a header on ksz.sposob_uhrady with a required code
 * and name, and builds the editing form on that description, which is also registered separately
 * from the form class.
 */
#include "codelists/CIS_SposUhrForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TSYS_ZaznamPopis TCIS_SposUhrForm::Popis() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.sposob_uhrady"))
      .Stlpce({QStringLiteral("poznamky")})
      .Pole(QStringLiteral("refer"))
      .Povinny(QStringLiteral("Kód spôsobu úhrady je povinný údaj !"))
      .Pole(QStringLiteral("nazov"))
      .Povinny(QStringLiteral("Názov spôsobu úhrady je povinný údaj !"));
}

TCIS_SposUhrForm::TCIS_SposUhrForm() {
  setObjectName(QStringLiteral("CIS_SposUhrForm"));
  setWindowTitle(QStringLiteral("Spôsob úhrady"));
  ZaznamHlavicky = Popis();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(2).Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Poznámky:", Edit("poznamky"));
  // Comes last, after the description is assigned and the editors are laid out on tsMain, the
  // order TCIS_ZoznamForm asks of its descendants.
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_SposUhrForm);
KOLMAR_REGISTER_ZAZNAM_POPIS(TCIS_SposUhrForm, TCIS_SposUhrForm::Popis);
