#pragma once
#include <QStyle>

class QLabel;
class QString;
class QToolButton;
class QWidget;
class TSYS_SubjektForm;

// The window of a record form: the top panel with its buttons, the pages above the
// room for a related list, the status bar with the mode label and the tab strip,
// the menu, and the window's layout stored per folder. The widgets stay members of
// the form, where descendants and callers reach them.
class TSYS_SubjektWindow {
public:
  explicit TSYS_SubjektWindow(TSYS_SubjektForm& form) : F(form) {}

  // Panel, pages and status bar in the form's layout, at the designed size.
  void Build();
  // The menu bar; the buttons it clicks exist already.
  void BuildMenu();
  // A 27 by 27 glyph button on the top panel, disabled, without tab stop.
  QToolButton* AddButton(int nLeft, const QString& sHint, QStyle::StandardPixmap nIcon);
  // A text on the top panel, at least nWidth wide and wider for a longer text: the
  // texts stand in the order added, right of the buttons and the user buttons.
  QLabel* AddLabel(const QString& sName, const QString& sText, int nWidth);
  // The user buttons right of the last button, the texts right of them; again
  // whenever a button is added or the user buttons change.
  void PlaceToolbar();
  // The folder's stored window layout, or the designed size centred on the screen.
  void LoadLayout();
  // Stores the window's layout in the folder's row.
  void SaveLayout();

private:
  void BuildToolbar();
  void BuildPages();
  void BuildStatusBar();

  TSYS_SubjektForm& F;
  QWidget* pLabels = nullptr; // the texts of the top panel, in a row
};
