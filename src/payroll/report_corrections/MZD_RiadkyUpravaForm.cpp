/*
 * Turns a TPopis into a working row editor: title, grid columns, search edit and navigator buttons
 * are set from it before the table is attached. The descriptor is copied into popis because
 * NavigatorBeforeAction still needs it after construction. Hiding the Insert and Delete buttons
 * and refusing these actions are separate flags.
 */
#include "payroll/report_corrections/MZD_RiadkyUpravaForm.h"

#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/WLookupEdit.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>

TMZD_RiadkyUpravaForm::TMZD_RiadkyUpravaForm(const TPopis& p, TSYS_DataSet& t, QWidget* pParent)
    : TSYS_RiadkyForm(pParent), popis(p) {
  setWindowTitle(QString::fromUtf8(p.sNazov));
  bTitulHlada = p.bTitulHlada;
  for (const auto& [sPole, sNadpis] : p.aStlpce)
    Grid->AddColumn(QLatin1String(sPole), QString::fromUtf8(sNadpis), 100);
  if (p.sHladaj)
    HladajEdit->SetDataField(QLatin1String(p.sHladaj));
  else
    for (QLabel* l : Panel->findChildren<QLabel*>())
      if (l->buddy() == HladajEdit) {
        // The search edit's caption is found as the label whose buddy it is, and both are hidden
        // together.
        l->hide();
        HladajEdit->hide();
      }
  // The navigator's buttons in the order of TNavAction: Insert and Delete are the
  // fifth and the sixth.
  if (p.bPohybUlozZrus)
    for (int i : {4, 5})
      Navigator->actions().value(i)->setVisible(false);
  SetDataSet(&t);
}

// The base form decides first, and its refusal stands; the edit-only rule can only refuse more.
bool TMZD_RiadkyUpravaForm::NavigatorBeforeAction(TNavAction nAction) {
  if (!TSYS_RiadkyForm::NavigatorBeforeAction(nAction))
    return false;
  return !(popis.bLenUprava && (nAction == TNavAction::Insert || nAction == TNavAction::Delete));
}
