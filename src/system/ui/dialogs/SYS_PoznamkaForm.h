#pragma once
#include "system/core/config/SYS_Config.h"
#include "system/ui/forms/SYS_BaseForm.h"

#include <QRect>

class QPushButton;
class QTextEdit;
class QToolBar;

// A rich-text editor with two uses: the one free-form note of the client database
// (stored as HTML in ksz.poznamky, its window place kept in kolmarx.ini), and a
// larger editor for another screen's rich-text field. Closing always keeps the text.
class TSYS_PoznamkaForm : public TSYS_BaseForm {
  Q_OBJECT
public:
  explicit TSYS_PoznamkaForm(QWidget* pParent = nullptr);

  // For the client's note: Init(true, nullptr, {}); for another screen's text:
  // Init(false, its editor, a caption).
  void Init(bool bpPoznamka, QTextEdit* opRichEdit, const QString& spTitul);
  // The client's note holds text beyond formatting and blanks.
  static bool IsPoznamka();
  // Where the note window goes on a screen of the given size, from its stored place.
  static QRect NotePlace(const TSYS_Config::TGeometry& stored, const QSize& screen);

  bool bJePoznamka = false;
  QTextEdit* oRichEdit = nullptr;
  QToolBar* Toolbar = nullptr;
  QTextEdit* RTFTextEditor = nullptr;
  QPushButton* btnOK = nullptr;

protected:
  void showEvent(QShowEvent* e) override;
  void done(int nResult) override;
  void keyPressEvent(QKeyEvent* e) override;

private:
  void BuildToolbar();
  bool SaveNote();
  bool bSaveFailed = false; // the last save failed: the next close gives the text up
};
