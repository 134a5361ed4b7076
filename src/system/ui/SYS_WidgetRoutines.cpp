/*
 * Refills a combo box so that item index 0 is month 1.
 */
#include "system/ui/SYS_WidgetRoutines.h"

#include "system/core/SYS_DateRoutines.h"

#include <QComboBox>

void FillMesiace(QComboBox* pCombo) {
  pCombo->clear();
  for (int i = 1; i <= 12; ++i)
    pCombo->addItem(GetNazovMesiaca(i));
}
