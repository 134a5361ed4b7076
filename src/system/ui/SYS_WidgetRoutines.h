#pragma once

class QComboBox;

// The combo box's items replaced by the twelve month names in calendar order.
void FillMesiace(QComboBox* pCombo);
