/*
 * Builds the entry window of a posting rule around a new record and registers it as a form class;
 * the rule's three links each take two lookups, one for the code and one for the name.
 */
#include "warehouse/setup/SKL_UctpohForm.h"

#include "warehouse/setup/SKL_UctpohZaznam.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TSKL_UctpohForm::TSKL_UctpohForm() : TSYS_SubjektForm(nullptr, std::make_unique<TSKL_UctpohZaznam>()) {
  setObjectName(QStringLiteral("SKL_UctpohForm"));
  setWindowTitle(QStringLiteral("Účtovanie pohybov skladu"));
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo:", Edit("refer").Do(DBRefer))
      .Row("Skupina mat.:", Lookup("skp_mat_refer"), Lookup("skp_mat_nazov"))
      .Row("Druh pohybu:", Lookup("sk_dp_refer"), Lookup("sk_dp_nazov"))
      .Row("Účet:", Lookup("ucet_refer"), Lookup("ucet_nazov"));
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TSKL_UctpohForm);
