/*
 * Sets up the import dialog for the opening balance of liabilities, passing its texts and the two
 * source programs to the shared import form.
 */
#include "invoices/FNC_ImportZavForm.h"

#include "system/core/SYS_ComboBoxStyle.h"

namespace {
// The list is built once and kept, since the constructor passes on a pointer to it.
const TSYS_ComboColumn& Programy() {
  static const TSYS_ComboColumn c{
      {{QStringLiteral("1"), QStringLiteral("Import z programu KOLMAR1 (jednoduché účtovníctvo)")},
       {QStringLiteral("2"), QStringLiteral("Import z programu KOLMAR2 (podvojné účtovníctvo, mzdy a personalistika)")}}};
  return c;
}
} // namespace

TFNC_ImportZavForm::TFNC_ImportZavForm()
    : TFNC_ImportKolmarForm("FNC_ImportZavForm", QStringLiteral("Import počiatočného stavu záväzkov z KOLMAR1-2"),
                            Vysvetlenie(QStringLiteral("neuhradených záväzkov"), QStringLiteral("KOLMAR1-2")),
                            &Programy()) {}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_ImportZavForm);
