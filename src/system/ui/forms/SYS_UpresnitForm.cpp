/*
 * Builds a small fixed-size dialog whose two buttons each set bDod and then close it with
 * accept(). The constructor gives the buttons no text, so the caller must do that before showing
 * it.
 */
#include "system/ui/forms/SYS_UpresnitForm.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TSYS_UpresnitForm::TSYS_UpresnitForm(QWidget* pParent)
    : TSYS_BaseForm(pParent), btnDod(new QPushButton(this)), btnEvid(new QPushButton(this)) {
  setObjectName(QStringLiteral("SYS_UpresnitForm"));
  setWindowTitle(QStringLiteral("Upresniť dátum"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(269, 129);
  btnDod->setObjectName(QStringLiteral("btnDod"));
  btnEvid->setObjectName(QStringLiteral("btnEvid"));
  auto* pLabel = new QLabel(QStringLiteral("Upresniť daňové obdobie"), this);
  pLabel->setAlignment(Qt::AlignCenter);
  auto* pButtons = new QHBoxLayout;
  pButtons->addWidget(btnDod);
  pButtons->addWidget(btnEvid);
  auto* pLayout = new QVBoxLayout(this);
  pLayout->addWidget(pLabel);
  pLayout->addLayout(pButtons);
  connect(btnDod, &QPushButton::clicked, this, [this] {
    bDod = true;
    accept();
  });
  connect(btnEvid, &QPushButton::clicked, this, [this] {
    bDod = false;
    accept();
  });
  // Needs the fixed size set above, since rect() is read here: on a 1920 by 1080 screen at the
  // origin, (959, 539) minus (134, 64) puts the top left corner at (825, 475).
  if (const QScreen* pScreen = QGuiApplication::primaryScreen())
    move(pScreen->geometry().center() - rect().center());
  FormCreate();
}
