/*
 * Adds the required code and name to the common code list description and leaves the layout to the
 * base form.
 */
#include "codelists/lists/CIS_KonsymForm.h"

#include "system/ui/overview/SYS_PrehladGridForm.h"

TSYS_ZaznamPopis TCIS_KonsymForm::Popis() {
  return PopisZoznamu(QStringLiteral("ksz.konstantne_symboly"))
      .Pole(QStringLiteral("refer")).Povinny(QStringLiteral("Kód je povinný údaj !"))
      .Pole(QStringLiteral("nazov")).Povinny(QStringLiteral("Názov je povinný údaj !"));
}

// Popis() is static, so it can be called before the base is constructed.
TCIS_KonsymForm::TCIS_KonsymForm() : TCIS_KodNazovForm("CIS_KonsymForm", "Konštantné symboly", Popis()) {}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_KonsymForm);
KOLMAR_REGISTER_PREHLAD(TCIS_KonsymPrehlad, TCIS_KonsymForm::Popis);
