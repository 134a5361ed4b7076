#pragma once
#include <QStringList>

class QComboBox;
class QIcon;
class QString;
class QStyle;
class QWidget;

// The combo box's items replaced by the twelve month names in calendar order.
void FillMesiace(QComboBox* pCombo);

// The choice of what to do with a written statutory file, on every dialog of an
// e-filing export: a drop-down list "cmbEDane" on pParent with the choices of
// EDaneVolby, the Java edition chosen.
QComboBox* CreateEDaneCombo(QWidget* pParent);
// The SpustiEDane mode chosen in it; the file only without the list.
int EDaneComboMode(const QComboBox* pCombo);

// The glyphs of the user buttons of functions and reports. A function shows the
// icon file sIkona of the program's Icons folder when the installation has it.
QIcon FunkciaGlyph(const QString& sIkona, const QStyle* pStyle);
QIcon ZostavaGlyph(const QStyle* pStyle);

// The program's own icon (resources/icons), which its windows carry.
QIcon ProgramIcon();

class QCheckBox;
class QDateEdit;
class QLineEdit;

// Editors of dialogs whose values no dataset holds (the statutory exports' headers
// and review forms), made on pParent and named sMeno: a one-line text, a check box
// with its text, and a date shown as dd.mm.yyyy with a calendar to drop down.
QLineEdit* CreateTextEdit(QWidget* pParent, const char* sMeno);
QCheckBox* CreateCheckBox(QWidget* pParent, const char* sMeno, const QString& sText);
QDateEdit* CreateDateEdit(QWidget* pParent, const char* sMeno);

class QPushButton;

// A push button of a form or dialog, made on pParent, named sMeno and captioned sText.
QPushButton* CreateButton(QWidget* pParent, const char* sMeno, const QString& sText);

// A drop-down list of a dialog whose value no dataset holds, made on pParent, named
// sMeno, with the items aPolozky.
QComboBox* CreateComboBox(QWidget* pParent, const char* sMeno, const QStringList& aPolozky);
