/*
 * Describes a customs tariff entry in one place for two users: the constructor gives the
 * description to the form, and the last line registers the function for the overview. A change in
 * Popis() therefore reaches both, but a new field also needs a row in the constructor before it
 * can be edited.
 */
#include "codelists/lists/CIS_ColnySadzobnikForm.h"

#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

using namespace SYS_Layout;

TSYS_ZaznamPopis TCIS_ColnySadzobnikForm::Popis() {
  // Povinny belongs to the field named by the Pole just before it, so each pair must stay
  // together. The validity dates and the description carry no such rule.
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.colny_sadzobnik"))
      .Stlpce({QStringLiteral("platnost_od"), QStringLiteral("platnost_do"), QStringLiteral("popis")})
      .Pole(QStringLiteral("refer")).Povinny(QStringLiteral("Kód je povinný údaj !"))
      .Pole(QStringLiteral("nazov")).Povinny(QStringLiteral("Názov je povinný údaj !"))
      .Zoznam(QStringLiteral("refer"), QStringLiteral("Kód"), 120)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 300)
      .Zoznam(QStringLiteral("platnost_od"), QStringLiteral("Platnosť od"), 80)
      .Zoznam(QStringLiteral("platnost_do"), QStringLiteral("Platnosť do"), 80)
      .Zoznam(QStringLiteral("popis"), QStringLiteral("Popis"), 300);
}

TCIS_ColnySadzobnikForm::TCIS_ColnySadzobnikForm() {
  setObjectName(QStringLiteral("CIS_ColnySadzobnikForm"));
  setWindowTitle(QStringLiteral("Colný sadzobník"));
  ZaznamHlavicky = Popis();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(30).Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Platnosť od:", Edit("platnost_od"), "do:", Edit("platnost_do"))
      .Row("Popis:", Memo("popis"));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_ColnySadzobnikForm);
KOLMAR_REGISTER_PREHLAD(TCIS_ColnySadzobnikPrehlad, TCIS_ColnySadzobnikForm::Popis);
