/*
 * Lays out the entry form of an exchange rate over a TCIS_KurzZaznam: the day, the currency
 * through its lookup, and the rate beside the read-only number of units.
 */
#include "codelists/money/CIS_KurzForm.h"

#include "codelists/money/CIS_KurzZaznam.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TCIS_KurzForm::TCIS_KurzForm() : TSYS_SubjektForm(nullptr, std::make_unique<TCIS_KurzZaznam>()) {
  setObjectName(QStringLiteral("CIS_KurzForm"));
  setWindowTitle(QStringLiteral("Kurzový lístok"));
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Dátum kurzu:", Date("datum_kurzu").Do(DBDatum))
      .Row("Mena:", Lookup("mena_refer"), Lookup("mena_nazov"))
      .Row("Počet meny:", Edit("pocet_meny").ReadOnly(), "Kurz:", Calc("kurz"));
  FormCreate();
}

// Relies on the layout in the constructor having bound DBDatum, which starts as null.
void TCIS_KurzForm::VFocus() { VSetFocus(DBDatum); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_KurzForm);
