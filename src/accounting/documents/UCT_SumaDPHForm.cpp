/*
 * Builds the form of a VAT record: the constructor gives the base class a new TUCT_SumaDPHZaznam,
 * lays out its fields, finishes the form and then bars manual entry with a message. Fields are
 * named by text, so a column renamed in the record must be renamed here too.
 */
#include "accounting/documents/UCT_SumaDPHForm.h"

#include "accounting/documents/UCT_SumaDPHZaznam.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TUCT_SumaDPHForm::TUCT_SumaDPHForm() : TSYS_SubjektForm(nullptr, std::make_unique<TUCT_SumaDPHZaznam>()) {
  setObjectName(QStringLiteral("UCT_SumaDPHForm"));
  setWindowTitle(QStringLiteral("Evidencia DPH"));
  // The side uses the DPH_Strana choices, as the record's description does, so both must keep the
  // same list.
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo:", Edit("refer").Do(DBRefer))
      .Row("Doklad:", Edit("prv_doklad_refer").ReadOnly(), "Riadok:", Calc("prv_riadok"))
      .Row("Dátum:", Date("datum"), "Daňové obdobie:", Edit("dph_mesiac"), "Rok:", Calc("dph_rok"))
      .Row("Základ:", Calc("zaklad"), "Základ (mena):", Calc("zaklad_cm"))
      .Row("DPH:", Calc("dph"), "DPH (mena):", Calc("dph_cm"))
      .Row("Upravená DPH:", Calc("upr_dph"), "Upravená DPH (mena):", Calc("upr_dph_cm"))
      .Row("Strana:", Combo("strana", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DPH_Strana)), Check("opravne", "Opravné"), Check("cerpanie", "Čerpanie zálohy"));
  FormCreate();
  // Records come and go with the document lines they belong to.
  LenZKodu(QStringLiteral("Ručné nahrávanie a oprava záznamov evidencie DPH nie je povolené !"));
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_SumaDPHForm);
