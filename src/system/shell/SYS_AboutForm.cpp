/*
 * Builds the fixed-size, frameless about box in its constructor: a raised panel fills the dialog
 * and holds the logo text, the program line and the OK button. ProgramText makes the program line
 * and reads the version from SYS_Global, which must exist before the form is created.
 */
#include "system/shell/SYS_AboutForm.h"

#include "system/core/runtime/SYS_Global.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TSYS_AboutForm::TSYS_AboutForm(QWidget* pParent) : QDialog(pParent, Qt::Dialog | Qt::FramelessWindowHint) {
  setWindowTitle(QStringLiteral("O programe"));
  setFixedSize(695, 255);
  // The selector names the class, so the white background is set for the dialog and not for its
  // child widgets.
  setStyleSheet(QStringLiteral("TSYS_AboutForm { background: white; }"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(2);
  outer->addWidget(panel);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(84, 24, 84, 18);
  LogoImage = new QLabel(QStringLiteral("KOLMAR.VEXO"), panel);
  LogoImage->setObjectName(QStringLiteral("LogoImage"));
  LogoImage->setFixedHeight(54);
  LogoImage->setAlignment(Qt::AlignCenter);
  LogoImage->setStyleSheet(QStringLiteral("font: bold 34px 'Liberation Sans'; color: #1f4e8c; letter-spacing: 4px;"));
  lblProgram = new QLabel(ProgramText(), panel);
  lblProgram->setObjectName(QStringLiteral("lblProgram"));
  lblProgram->setAlignment(Qt::AlignCenter);
  lblProgram->setStyleSheet(QStringLiteral("font: bold 19px 'Liberation Serif';"));
  btnOK = new QPushButton(QStringLiteral("OK"), panel);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  // Enter presses the default button; with no window frame there is no close button in a title
  // bar.
  btnOK->setDefault(true);
  btnOK->setFixedWidth(100);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(LogoImage);
  layout->addSpacing(18);
  layout->addWidget(lblProgram);
  // The stretch takes up the spare height and so keeps OK at the bottom.
  layout->addStretch();
  layout->addWidget(btnOK, 0, Qt::AlignHCenter);
}

QString TSYS_AboutForm::ProgramText() {
  return QStringLiteral("Účtovný softvér, verzia ") + TSYS_Global::IntToVersion(SYS_Global->nExeVersion) +
         QStringLiteral(" (") + (TSYS_Global::IsApp64Bit() ? QStringLiteral("64") : QStringLiteral("32")) + QStringLiteral(" bit)");
}
