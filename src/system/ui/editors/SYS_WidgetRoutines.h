#pragma once

class QComboBox;
class QIcon;
class QString;
class QStyle;

// The combo box's items replaced by the twelve month names in calendar order.
void FillMesiace(QComboBox* pCombo);

// The glyphs of the user buttons of functions and reports. A function shows the
// icon file sIkona of the program's Icons folder when the installation has it.
QIcon FunkciaGlyph(const QString& sIkona, const QStyle* pStyle);
QIcon ZostavaGlyph(const QStyle* pStyle);

// The program's own icon (resources/icons), which its windows carry.
QIcon ProgramIcon();
