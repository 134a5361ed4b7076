/*
 * Creates a check box owned by the overview's panel; user clicks, unlike setChecked called from
 * code, make the overview read its list again while the panel is visible.
 */
#include "system/ui/overview/SYS_FilterPolicko.h"

#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QCheckBox>

QCheckBox* FilterPolicko(TSYS_PrehladGridForm& prehlad, const QString& sText, const QString& sMeno, int x, int y) {
  auto* p = new QCheckBox(sText, prehlad.MainPanel);
  p->setObjectName(sMeno);
  p->setChecked(true);
  p->move(x, y);
  p->adjustSize();
  QObject::connect(p, &QCheckBox::clicked, &prehlad, [&prehlad] {
    if (prehlad.MainPanel->isVisible()) // the folder window shows the panel
      prehlad.FReRetrieve();
  });
  return p;
}
