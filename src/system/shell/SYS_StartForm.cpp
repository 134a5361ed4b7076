#include "system/shell/SYS_StartForm.h"

#include "system/core/config/SYS_StartUp.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QApplication>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
QLabel* Logo(QWidget* parent) {
  auto* l = new QLabel(QStringLiteral("KOLMAR<span style=\"color:#c0392b\">.</span>VEXO"), parent);
  l->setObjectName(QStringLiteral("Image1"));
  l->setTextFormat(Qt::RichText);
  QFont f = l->font();
  f.setPointSize(26);
  f.setBold(true);
  l->setFont(f);
  l->setStyleSheet(QStringLiteral("color:#1f4e79"));
  return l;
}
} // namespace

TSYS_StartForm::TSYS_StartForm(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog) {
  setWindowTitle(QStringLiteral("Inicializácia systému ..."));
  setWindowIcon(ProgramIcon());
  setObjectName(QStringLiteral("TSYS_StartForm"));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  setStyleSheet(QStringLiteral("TSYS_StartForm { border: 1px solid #7f9db9; }"));

  auto* label3 = new QLabel(QStringLiteral("Účtovný softvér"), this);
  label3->setObjectName(QStringLiteral("Label3"));
  QFont f3 = label3->font();
  f3.setPointSize(12);
  label3->setFont(f3);
  label3->setStyleSheet(QStringLiteral("color:#555555"));

  edtUzivatel = new QLineEdit(this);
  edtUzivatel->setObjectName(QStringLiteral("edtUzivatel"));
  edtHeslo = new QLineEdit(this);
  edtHeslo->setObjectName(QStringLiteral("edtHeslo"));
  edtHeslo->setEchoMode(QLineEdit::Password);
  auto* form = new QFormLayout;
  auto* lblUzivatel = new QLabel(QStringLiteral("Užívateľ:"), this);
  lblUzivatel->setObjectName(QStringLiteral("lblUzivatel"));
  auto* lblHeslo = new QLabel(QStringLiteral("Heslo:"), this);
  lblHeslo->setObjectName(QStringLiteral("lblHeslo"));
  form->addRow(lblUzivatel, edtUzivatel);
  form->addRow(lblHeslo, edtHeslo);

  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  btnSkonci = new QPushButton(QStringLiteral("Skonči"), this);
  btnSkonci->setObjectName(QStringLiteral("btnSkonci"));
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnSkonci, &QPushButton::clicked, this, &QDialog::reject);
  // Enter in either edit confirms the login.
  connect(edtUzivatel, &QLineEdit::returnPressed, btnOK, &QPushButton::click);
  connect(edtHeslo, &QLineEdit::returnPressed, btnOK, &QPushButton::click);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnSkonci);

  InitBar = new QProgressBar(this);
  InitBar->setObjectName(QStringLiteral("InitBar"));
  InitBar->setRange(0, 100);
  InitBar->setTextVisible(false);
  InitBar->setMaximumHeight(10);
  InitBar->hide();

  lblCopyright = new QLabel(this);
  lblCopyright->setObjectName(QStringLiteral("lblCopyright"));
  lblCopyright->setStyleSheet(QStringLiteral("color:#808080"));
  lblCopyright->setWordWrap(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(28, 22, 28, 14);
  layout->addWidget(Logo(this));
  layout->addWidget(label3);
  layout->addSpacing(14);
  layout->addLayout(form);
  layout->addSpacing(6);
  layout->addLayout(buttons);
  layout->addWidget(InitBar);
  layout->addSpacing(8);
  layout->addWidget(lblCopyright);
  setFixedWidth(420);
}

bool TSYS_StartForm::InitWindow() {
  edtUzivatel->setText(ReadLastLogin());
  lblCopyright->setText(QStringLiteral("© %1 KOLMAR.VEXO · účtovníctvo, mzdy a dane pre slovenské firmy")
                            .arg(QDate::currentDate().year()));
  return true;
}

void TSYS_StartForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (const QScreen* s = screen())
    move(s->availableGeometry().center() - rect().center());
  if (edtUzivatel->isEnabled())
    edtHeslo->setFocus();
}

void TSYS_StartForm::ShowStarting() {
  btnOK->hide();
  btnSkonci->hide();
  edtUzivatel->setEnabled(false);
  edtHeslo->setEnabled(false);
  InitBar->show();
  show();
  repaint();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TSYS_StartForm::SetProgress(int nPos) {
  InitBar->setValue(nPos);
  InitBar->repaint();
}
