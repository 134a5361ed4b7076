#pragma once
#include <QString>

class QCheckBox;
class TSYS_PrehladGridForm;

// A ticked box sText named sMeno at (x, y) of the overview's panel above its list,
// for a condition of its FGetFilter: a click reads the list again once the folder
// window shows the panel.
QCheckBox* FilterPolicko(TSYS_PrehladGridForm& prehlad, const QString& sText, const QString& sMeno, int x, int y);
