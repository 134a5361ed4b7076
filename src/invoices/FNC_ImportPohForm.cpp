/*
 * Sets up the import dialog for the opening balance of receivables by giving the shared import
 * form its title, explanation and choice of source program.
 */
#include "invoices/FNC_ImportPohForm.h"

#include "system/core/SYS_ComboBoxStyle.h"

namespace {
// Static because the base form is given its address, which has to stay valid after this call.
const TSYS_ComboColumn& Programy() {
  static const TSYS_ComboColumn c{
      {{QStringLiteral("1"), QStringLiteral("import z programu KOLMAR1 (jednoduché účtovníctvo)")},
       {QStringLiteral("2"), QStringLiteral("import z programu KOLMAR2 (podvojné účtovníctvo, mzdy a personalistika)")}}};
  return c;
}
} // namespace

TFNC_ImportPohForm::TFNC_ImportPohForm()
    : TFNC_ImportKolmarForm("FNC_ImportPohForm", QStringLiteral("Import počiatočného stavu pohľadávok z KOLMAR1-2"),
                            Vysvetlenie(QStringLiteral("neuhradených pohľadávok"), QStringLiteral("KOLMAR1-2")),
                            &Programy()) {}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_ImportPohForm);
