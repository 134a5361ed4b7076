/*
 * Sets up the editor of the health insurer's summary rows, with the person shown read-only and the
 * periods as editable dates. The grid lists only the first two periods, while the panel has
 * editors for all twelve.
 */
#include "payroll/report_corrections/MZD_SuhrnnyUpravaForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The flags after the columns: Insert and Delete are not refused, a click on a title chooses the
// search field, the search starts on the surname, and the navigator hides its Insert and Delete
// buttons.
const TMZD_RiadkyUpravaForm::TPopis popisEditora{"Úprava súhrnného výkazu do ZP",
                                          {{"PRIEZVISKO", "Priezvisko"},
                                           {"MENO", "Meno"},
                                           {"RC", "RČ"},
                                           {"OD1", "Dátum od 1"},
                                           {"DO1", "Dátum do 1"},
                                           {"OD2", "Dátum od 2"},
                                           {"DO2", "Dátum do 2"}},
                                          false,
                                          true,
                                          "PRIEZVISKO",
                                          true};

} // namespace

TMZD_SuhrnnyUpravaForm::TMZD_SuhrnnyUpravaForm(TSYS_DataSet& t, QWidget* pParent)
    : TMZD_RiadkyUpravaForm(popisEditora, t, pParent) {
  setObjectName(S("MZD_SuhrnnyUpravaForm"));
  TSYS_FormLayout layout(MainPanel, t);
  layout.Row("Priezvisko:", Edit(S("PRIEZVISKO")).ReadOnly(), "Meno:", Edit(S("MENO")).ReadOnly(), "RČ:",
             Edit(S("RC")).ReadOnly());
  // Field names are made from the period's number: 3 gives OD3 and DO3 under the caption "(3)
  // Dátum od:". The table must have the fields OD1 to OD12 and DO1 to DO12.
  for (int i = 1; i <= 12; ++i)
    layout.Row(S("(%1) Dátum od:").arg(i), Date(S("OD%1").arg(i)), "do:", Date(S("DO%1").arg(i)));
}
