/*
 * Lays out the editing card of a VAT rate over a TSKL_SadzbyZaznam record, whose check demands a
 * rate and a starting date.
 */
#include "warehouse/setup/SKL_SadzbyForm.h"

#include "warehouse/setup/SKL_SadzbyZaznam.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TSKL_SadzbyForm::TSKL_SadzbyForm() : TSYS_SubjektForm(nullptr, std::make_unique<TSKL_SadzbyZaznam>()) {
  setObjectName(QStringLiteral("SKL_SadzbyForm"));
  setWindowTitle(QStringLiteral("Číselník sadzieb DPH"));
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Sadzba:", Edit("percento"))
      .Row("Platnosť od:", Date("platnost_od"))
      .Row("Platnosť do:", Date("platnost_do"));
  // Called last, once the editors for the rate and its validity dates are in place.
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TSKL_SadzbyForm);
