/*
 * Keeps the kinds of goods as a code and a name, both required, with one description shared by the
 * form, the record and the overview.
 */
#include "codelists/lists/CIS_DruhTovaruForm.h"

#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

using namespace SYS_Layout;

TSYS_ZaznamPopis TCIS_DruhTovaruForm::Popis() {
  // No Stlpce here, as refer and nazov are the only fields used; a column added to the table would
  // have to be named in the description.
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.druh_tovaru"))
      .Pole(QStringLiteral("refer"))
      .Povinny(QStringLiteral("Kód tovaru je povinný údaj !"))
      .Pole(QStringLiteral("nazov"))
      .Povinny(QStringLiteral("Názov tovaru je povinný údaj !"))
      .Zoznam(QStringLiteral("refer"), QStringLiteral("Kód"), 120)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 350);
}

TCIS_DruhTovaruForm::TCIS_DruhTovaruForm() {
  setObjectName(QStringLiteral("CIS_DruhTovaruForm"));
  setWindowTitle(QStringLiteral("Druh tovaru"));
  ZaznamHlavicky = Popis();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(30).Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_DruhTovaruForm);
// Registers the description for the record as well, under the form's class, so it must stay the
// same function the overview gets.
KOLMAR_REGISTER_ZAZNAM_POPIS(TCIS_DruhTovaruForm, TCIS_DruhTovaruForm::Popis);
KOLMAR_REGISTER_PREHLAD(TCIS_DruhTovaruPrehlad, TCIS_DruhTovaruForm::Popis);
