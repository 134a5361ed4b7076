/*
 * Shows the progress of a long operation in a status bar, looking the panel up anew on each call
 * instead of keeping a pointer to it. BeginProgress sets the range, SetPosition moves the bar, and
 * EndProgress restores the idle look that NewPanel gives a fresh panel.
 */
#include "system/ui/dialogs/SYS_StatusProgress.h"

#include <QLayout>
#include <QProgressBar>
#include <QSizeGrip>

namespace {

// The panels of a status bar from left to right, as its layout places them.
void CollectPanels(const QLayout* pLayout, QList<QWidget*>& aPanels) {
  for (int i = 0; i < pLayout->count(); ++i) {
    QLayoutItem* pItem = pLayout->itemAt(i);
    // The size grip is passed over, as counting it could shift the index Panel relies on. Nested
    // layouts are walked in place, which keeps the order.
    if (QWidget* w = pItem->widget(); w && !qobject_cast<QSizeGrip*>(w))
      aPanels.append(w);
    else if (const QLayout* pInner = pItem->layout())
      CollectPanels(pInner, aPanels);
  }
}

} // namespace

QProgressBar* TSYS_StatusProgress::Panel() const {
  // The QPointer turns null once the status bar is destroyed.
  if (!pStatusBar || !pStatusBar->layout())
    return nullptr;
  QList<QWidget*> aPanels;
  CollectPanels(pStatusBar->layout(), aPanels);
  return aPanels.size() > 3 ? qobject_cast<QProgressBar*>(aPanels[3]) : nullptr;
}

void TSYS_StatusProgress::BeginProgress(int nMax) {
  if (QProgressBar* pPanel = Panel()) {
    pPanel->setMaximum(nMax);
    pPanel->setValue(0);
    pPanel->setTextVisible(true);
    // Paints at once, without waiting for the event loop.
    pStatusBar->repaint();
  }
}

void TSYS_StatusProgress::SetPosition(int nPos) {
  if (QProgressBar* pPanel = Panel()) {
    pPanel->setValue(nPos);
    pStatusBar->repaint();
  }
}

void TSYS_StatusProgress::EndProgress() {
  if (QProgressBar* pPanel = Panel()) {
    pPanel->setValue(0);
    pPanel->setMaximum(100);
    pPanel->setTextVisible(false);
    pStatusBar->repaint();
  }
}

QProgressBar* TSYS_StatusProgress::NewPanel(QWidget* parent) {
  auto* pPanel = new QProgressBar(parent);
  pPanel->setRange(0, 100);
  pPanel->setValue(0);
  pPanel->setTextVisible(false);
  QPalette pal = pPanel->palette();
  pal.setColor(QPalette::Highlight, QColor(255, 169, 83));
  pPanel->setPalette(pal);
  return pPanel;
}
