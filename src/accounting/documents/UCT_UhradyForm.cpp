/*
 * Lays out the payment record's form over a TUCT_UhradyZaznam handed to the base class, builds it
 * with FormCreate and then closes it to saves by hand.
 */
#include "accounting/documents/UCT_UhradyForm.h"

#include "accounting/documents/UCT_UhradyZaznam.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TUCT_UhradyForm::TUCT_UhradyForm() : TSYS_SubjektForm(nullptr, std::make_unique<TUCT_UhradyZaznam>()) {
  setObjectName(QStringLiteral("UCT_UhradyForm"));
  setWindowTitle(QStringLiteral("Úhrady"));
  // Only the codes and names filled from other records are marked ReadOnly. The amounts, the date
  // and the pairing symbol are not; LenZKodu below keeps a change typed there from being saved.
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo:", Edit("refer").Do(DBRefer))
      .Row("Doklad:", Edit("prv_doklad_refer").ReadOnly(), "Riadok:", Edit("prv_riadok").ReadOnly())
      .Row("Partner:", Edit("partner_refer").ReadOnly(), Edit("partner_nazov").ReadOnly())
      .Row("Hradený doklad:", Edit("parovy_refer").ReadOnly(), "Párovací znak:", Edit("parznak"))
      .Row("Dátum úhrady:", Date("datum_uhrady"), "Typ:", Edit("typ"), "Mena:", Edit("mena_refer").ReadOnly())
      .Row("Suma:", Calc("suma"), "Suma (mena):", Calc("suma_cm"), "Kurzový rozdiel:", Calc("kurz_roz"))
      .Row("Úhrada DPH:", Calc("uhrada_dph"), "Úhrada DPH (mena):", Calc("uhrada_dph_cm"));
  FormCreate();
  // Records come and go with the document lines they belong to.
  LenZKodu(QStringLiteral("Ručné nahrávanie a oprava úhrad nie je povolené !"));
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_UhradyForm);
