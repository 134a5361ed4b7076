/*
 * Builds a dialog that asks for a folder and for one of two older programs, and keeps both answers
 * in tblParams; it adds no checks to those of the base form.
 */
#include "accounting/closing/FNC_ImportPartnerovForm.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

namespace {
// Built at the first call and kept until the program ends, so the reference stays valid. The keys
// "1" and "2" fit the one character of PROGRAM.
const TSYS_ComboColumn& Program() {
  static const TSYS_ComboColumn c{
      {{QStringLiteral("1"), QStringLiteral("import z programu KOLMAR1 (jednoduché účtovníctvo)")},
       {QStringLiteral("2"), QStringLiteral("import z programu KOLMAR2 (podvojné účtovníctvo, mzdy a personalistika)")}}};
  return c;
}
} // namespace

TFNC_ImportPartnerovForm::TFNC_ImportPartnerovForm() {
  setObjectName(QStringLiteral("FNC_ImportPartnerovForm"));
  setWindowTitle(QStringLiteral("Import partnerov z programu KOLMAR1-2"));
  tblParams.AddField(QStringLiteral("ADRESAR"), TFieldType::String, 1000);
  tblParams.AddField(QStringLiteral("PROGRAM"), TFieldType::String, 1);
  TSYS_FormLayout(PanelClient, tblParams)
      .Row("Adresár klienta:", Edit(QStringLiteral("ADRESAR")))
      .Row(Radio(QStringLiteral("PROGRAM"), QString(), Program()));
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_ImportPartnerovForm);
