/*
 * Sets up the row editor for the pension sheet's report table: the descriptor gives the base form
 * its title and grid columns, and the constructor lays the editors for the same seven fields on
 * MainPanel. Both name the fields by text, so a renamed field has to change in both.
 */
#include "payroll/report_corrections/MZD_DochodListForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

namespace {
// The flags left out keep their defaults: rows may be inserted and deleted, and there is no search
// edit.
const TMZD_RiadkyUpravaForm::TPopis popisEditora{"Úprava riadkov",
                                          {{"ROK", "Kal. rok"},
                                           {"ZNAK", "Znak"},
                                           {"OD", "Obdobie od"},
                                           {"DO", "do"},
                                           {"VZ", "Vymeriavací základ"},
                                           {"VZ2", "VZ počas vylúč. dôb"},
                                           {"DNI", "Kal. dni vylúč. dôb"}}};
} // namespace

TMZD_DochodListForm::TMZD_DochodListForm(TSYS_DataSet& t, QWidget* pParent) : TMZD_RiadkyUpravaForm(popisEditora, t, pParent) {
  setObjectName(QStringLiteral("MZD_DochodListForm"));
  TSYS_FormLayout(MainPanel, t)
      .Row("Kalendárny rok", Edit(QStringLiteral("ROK")), "Znak poistenia", Edit(QStringLiteral("ZNAK")))
      .Row("Obdobie od", Date(QStringLiteral("OD")), "do", Date(QStringLiteral("DO")))
      .Row("Vymeriavací základ", Calc(QStringLiteral("VZ")), "VZ počas vylúč. dôb", Calc(QStringLiteral("VZ2")))
      .Row("Kal. dni vylúč. dôb", Calc(QStringLiteral("DNI")));
}
