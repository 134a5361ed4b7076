/*
 * Lays out the cash desk form over a cash desk record, which it creates and passes to the shared
 * base form. The layout also fills the editor pointers that the base works with.
 */
#include "codelists/money/CIS_PokladnaForm.h"

#include "codelists/money/CIS_PokladnaZaznam.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TCIS_PokladnaForm::TCIS_PokladnaForm() : TCIS_PenaznyUcetForm(std::make_unique<TCIS_PokladnaZaznam>()) {
  setObjectName(QStringLiteral("CIS_PokladnaForm"));
  setWindowTitle(QStringLiteral("Pokladne"));
  // Do() stores an editor in a member. DBUcet has to be bound here because FRezim of the base
  // switches its pick on and off. The two-character code becomes part of the folder's mask.
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(2).Do(DBRefer), "Názov:", Edit("nazov").Do(DBNazov))
      .Row("Miesto:", Edit("miesto").Do(DBMiesto))
      .Row("Dátum otvorenia:", Date("datum").Do(DBDatum))
      .Row("Mena:", Lookup("mena_refer").Do(DBMena), Lookup("mena_nazov"))
      .Row("Počiatočný stav v TM:", Calc("poc_stav_tm"), "v CM:", Calc("poc_stav_cm"))
      .Row("Účet pokladne:", Lookup("ucet_refer").Do(DBUcet), Lookup("ucet_nazov"))
      .Row("Zložka:", Edit("zlozka_pk_nazov").ReadOnly())
      .Row("", Check("preddef", QStringLiteral("preddefinovaná pokladňa")))
      .Row("", Check("neponukat", QStringLiteral("neponúkať v menu")));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_PokladnaForm);
