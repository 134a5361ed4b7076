#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// The about box: the program's name, version and bitness.
class TSYS_AboutForm : public QDialog {
  Q_OBJECT
public:
  explicit TSYS_AboutForm(QWidget* pParent = nullptr);
  // "Účtovný softvér, verzia 2.64.05 (64 bit)"
  static QString ProgramText();

  QLabel* LogoImage = nullptr;
  QLabel* lblProgram = nullptr;
  QPushButton* btnOK = nullptr;
};
