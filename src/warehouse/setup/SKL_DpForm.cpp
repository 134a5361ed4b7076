/*
 * Lays out the editing card of a movement kind over a TSKL_DpZaznam record, which supplies the
 * field description and the check of the number.
 */
#include "warehouse/setup/SKL_DpForm.h"

#include "warehouse/setup/SKL_DpZaznam.h"
#include "warehouse/SKL_Ponuky.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TSKL_DpForm::TSKL_DpForm() : TSYS_SubjektForm(nullptr, std::make_unique<TSKL_DpZaznam>()) {
  setObjectName(QStringLiteral("SKL_DpForm"));
  setWindowTitle(QStringLiteral("Druh pohybu skladu"));
  // The type is chosen from the list in SKL_Ponuky, and the record's filter for the paired kind
  // depends on that type. The pair's name is read-only, as the pair is chosen by its number.
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo:", Edit("refer").Do(DBRefer))
      .Row("Názov:", Edit("nazov").Do(DBNazov))
      .Row("Typ pohybu:", Combo("typ", SKL_Ponuky::TypyPohybov()))
      .Row("Párový pohyb:", Lookup("parovy_pohyb_refer"), Lookup("parovy_pohyb_nazov").ReadOnly())
      .Row("", Check("nakladovy", QStringLiteral("Nákladový")), "", Check("krmiva", QStringLiteral("Krmivá")))
      .Row("", Check("prevod", QStringLiteral("Prevod")), "", Check("produkcia", QStringLiteral("Produkcia")));
  // Called last, when the record and all the editors exist.
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TSKL_DpForm);
